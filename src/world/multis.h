// Multis, the houses and boats that are made of many items, and the preview by which one is placed.
#pragma once

#include "app/core/geometry.h"

namespace MzoraDanager {

void startup();

} // namespace MzoraDanager

// Makes gMultiTarget.
void CreateMultiTarget();

// While a multi or a list of objects is being placed.
bool IsPlacementPreviewActive();

// Puts the preview's items into the draw list, for the one frame that is being drawn.
void PlacePreviewAt(Point tile);
void ClearPreviewItems();
