// Multis, the houses and boats that are made of many items, and the preview by which one is placed. The server sends
// a multi as one item; its components come from the multi file and stay in the world while they are in range.
#pragma once

#include "app/core/geometry.h"
#include "app/core/live_object.h"
#include "world/location.h"

#include <memory>
#include <string>
#include <vector>

class CDynamicObj;
class CObj;

namespace MzoraDanager {

void startup();

// Answers 0, and changes nothing, for a multi that the file has no records of.
int BuildMulti(int multiId, CDynamicObj& multi);

// Builds the multi if it is new, and places it with its components.
void PlaceMulti(CDynamicObj& multi, Location at, int multiId);

} // namespace MzoraDanager

// The components of one multi, which go when it goes unless they are kept.
class MultiComponentList {
public:
    static constexpr int kNoMulti = -1;

    explicit MultiComponentList(int id) : multiId(id) {}
    ~MultiComponentList();

    // Each component at its offset from the position.
    void Place(Location at);

    // Both let the components go, unless they are kept. Release does nothing at all then.
    void Release();
    void Clear();

    // From now on the list never releases its components.
    void SetKeepComponents() { keepComponents_ = true; }

    void Add(CObj& component, Location offset);

    // How many tiles the farthest component lies from the multi's position.
    int radius() const { return radius_; }
    size_t size() const { return nodes_.size(); }
    CObj* component(size_t index) const { return nodes_[index].component.get(); }

    int multiId = kNoMulti;
    bool placed = false;

private:
    struct Node {
        Weak<CObj> component;
        Location offset;
    };

    std::vector<Node> nodes_;
    int radius_ = 0;
    bool keepComponents_ = false;
};

// One item of a placement preview, relative to the tile under the pointer.
struct PreviewComponent {
    int16_t dx = 0;
    int16_t dy = 0;
    int16_t dz = 0;
    uint16_t graphic = 0;
    uint16_t extra = 0;
    uint32_t flags = 0;
};

struct PlacementPreviewList {
    std::string name; // "multi" or "objlist"
    std::vector<PreviewComponent> components;
};

// What an object-list placement gives for each of its items.
struct PlacementEntry {
    int graphic = 0;
    int extra = 0;
    int x = 0;
    int y = 0;
    int z = 0;
};

// The preview of a house or of a list of objects that the player is placing.
class CMultiTarget {
public:
    // Answers 0 for a multi that has no records.
    int LoadMulti(int multiId, int dx, int dy, int dz);
    void LoadObjectList(const std::vector<PlacementEntry>& entries, int dx, int dy, int dz);

    // Puts the preview's items around the tile into the world, for the frame that is being drawn.
    void PlaceAt(Point tile);

    // The placement is over.
    void Clear();

    const PlacementPreviewList* list() const { return list_.get(); }
    bool active() const { return active_ && list_; }
    Location lastCell() const { return lastCell_; }

private:
    std::unique_ptr<PlacementPreviewList> list_;
    Location lastCell_{-1, -1, 0};
    bool active_ = false;
};

inline CMultiTarget* gMultiTarget = nullptr;

// Makes gMultiTarget.
void CreateMultiTarget();

// While a multi or a list of objects is being placed.
bool IsPlacementPreviewActive();

// Puts the preview's items into the draw list, for the one frame that is being drawn.
void PlacePreviewAt(Point tile);
void ClearPreviewItems();

// The height that something put on the tile stands at: the top of the highest thing there.
int GetHighestZ(Point tile);
