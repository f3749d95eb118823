// An item with a graphic: as it stands, a static of the map or a piece of a multi; the base of all that the server
// sends.
#pragma once

#include "world/draw_item.h"
#include "world/object_list.h"

#include <string>
#include <string_view>
#include <vector>

class CBarkGump;
class CGump;

constexpr Graphic kGraphicMask = 0x3FFF;

// Stands for an item that has no picture of its own; it is never drawn.
constexpr Graphic kBlankGraphic = 1;

class CObj : public CDrawItem {
public:
    explicit CObj(Graphic itemGraphic = 0);
    ~CObj() override;

    void DrawClip(const Rect& clip) override;
    void CalcScreenRect() override;
    bool IsHidden() const override;
    bool HitTest(Point at) const override;

    // As if its tile flags said that it is translucent.
    void DrawSeeThrough(const Rect& clip) const;

    bool IsPaintedWhenHidden() const override;
    void AddToDrawList() override;
    bool IsObj() const override { return true; }
    bool IsDynamic() const override { return false; }
    uint32_t GetTileFlags() const override;
    int GetTopZ() const override;
    void RemoveFromWorld() override;

    virtual bool IsCorpse() const { return false; }
    virtual bool IsEquipped() const { return false; }
    virtual bool IsMovable() const { return false; }
    virtual bool IsMap() const { return false; }
    virtual bool IsSpellbook() const { return false; }
    bool IsMultiComponent() const { return multiComponent_; }
    void SetMultiComponent() { multiComponent_ = true; }
    virtual int GetHeight() const;
    virtual int GetLightId() const;

    // The number of the item's picture in the art file (0 for none), and that picture's record (empty for none).
    virtual int GetArtNumber() const;
    Bytes GetArtImage() const;

    bool IsDrawnDoubled() const;
    bool HasPileArt() const;
    bool IsLightSource() const;

    // What the censoring options hide and recolour.
    bool IsFlesh() const;
    bool IsBlood() const;

    // For a mobile, its body.
    Graphic graphic() const { return graphic_; }
    void SetGraphic(int number) { graphic_ = number & kGraphicMask; }

    // What tile data and art are looked up by.
    int shownGraphic() const { return graphic_ + frameOffset; }

    // With its article, or in the plural for a stack.
    std::string GetName() const;
    bool IsStack() const;

    // On the ground. An object that is placed somewhere already is taken from there first.
    void PlaceInWorld(Location at);

    // Of the view centre, with no regard to the seam.
    virtual bool IsWithinRange(int tiles) const;

    // Near enough to the player, and with nothing impassable in between.
    bool IsAccessible() const;

    // The object itself, or the outermost container or wearer that holds it.
    virtual const CObj& Outermost() const { return *this; }

    // Overhead texts. Persistent ones are spared by all four.
    void AddBark(std::string_view text, Hue textHue, int font, CGump* pAttachedTo = nullptr, bool persistent = false);
    void ReplaceBarks(std::string_view text, Hue textHue, int font, bool persistent = false);
    void TrimBarks();
    void ClearBarks();

    // Newest first.
    std::vector<CBarkGump*> barks() const;

    int8_t frameOffset = 0;
    uint16_t amount = 0; // for a corpse, its body
    Hue hue = 0;
    uint8_t facing = 0;   // for a light source, its light index
    bool inWorld = false; // on the ground, in a container or worn
    bool inLightList = false;
    bool inSight = true;                // false while a party member out of range stays known
    mutable bool foliageHidden = false; // the last decision whether this foliage stands in front of the player
    CBarkGump* pBarks = nullptr;        // the newest overhead text, which links to the older ones

    ListLinks<CObj> worldLinks;
    ListLinks<CObj> lightLinks;
    ListLinks<CObj> animatedLinks;
    ListLinks<CObj> foliageLinks;
    ListLinks<CObj> multiLinks;

protected:
    int DrawPriority() const override;
    void JoinLightList();

    // What the player adds to being placed on the ground.
    virtual void HandlePlaced() {}

private:
    uint32_t GetGraphicFlags() const;
    void DeleteBarksDownTo(int count);
    void DeleteAllBarks();

    Graphic graphic_;
    bool multiComponent_ = false;
};

// A see-through item of the placement preview. It lives while one frame is drawn.
class CMultiPreviewObj : public CObj {
public:
    CMultiPreviewObj(Graphic itemGraphic, Location at);
    ~CMultiPreviewObj() override;

    void DrawClip(const Rect& clip) override;

    ListLinks<CMultiPreviewObj> previewLinks;
};

// Everything that is on the ground, oldest first.
extern ObjectList<CObj, &CObj::worldLinks> gWorldObjects;

extern ObjectList<CObj, &CObj::lightLinks> gLightList;
extern ObjectList<CObj, &CObj::animatedLinks> gAnimatedList;
extern ObjectList<CObj, &CObj::foliageLinks> gFoliageList;
extern ObjectList<CObj, &CObj::multiLinks> gMultiCompList;
extern ObjectList<CMultiPreviewObj, &CMultiPreviewObj::previewLinks> gPreviewList;

inline CObj* AsObj(CDrawItem* pItem)
{
    return pItem && pItem->IsObj() ? static_cast<CObj*>(pItem) : nullptr;
}

inline const CObj* AsObj(const CDrawItem* pItem)
{
    return pItem && pItem->IsObj() ? static_cast<const CObj*>(pItem) : nullptr;
}

// The tile data's name with its article, or in the plural without one.
std::string GetTileName(int graphic, bool plural);

bool IsContainerGraphic(int graphic);
bool IsMapGraphic(int graphic);
bool HasPileArtGraphic(int graphic);

// What the censoring options hide and recolour.
bool IsFleshGraphic(int graphic);
bool IsBloodGraphic(int graphic);
bool IsScrollGraphic(int graphic);
