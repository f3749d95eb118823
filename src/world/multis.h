// Multis, the houses and boats that are made of many items, and the preview by which one is placed.
#pragma once

#include "app/core/geometry.h"
#include "world/location.h"

class CDynamicObj;

namespace MzoraDanager {

void startup();

// Builds the multi if it is new, and places it with its components.
void PlaceMulti(CDynamicObj& multi, Location at, int multiId);

} // namespace MzoraDanager

// Makes gMultiTarget.
void CreateMultiTarget();

// While a multi or a list of objects is being placed.
bool IsPlacementPreviewActive();

// Puts the preview's items into the draw list, for the one frame that is being drawn.
void PlacePreviewAt(Point tile);
void ClearPreviewItems();

// The components of one multi, which go when it goes.
class MultiComponentList {
public:
    ~MultiComponentList();

    // How many tiles the farthest component lies from the multi's position.
    int radius() const { return radius_; }

    // From now on the list never releases its components.
    void SetKeepComponents() { keepComponents_ = true; }

private:
    int radius_ = 0;
    bool keepComponents_ = false;
};
