// Declared for their callers, and not built yet.

#include "world/multis.h"
#include "world/regions.h"

bool IsPlacementPreviewActive()
{
    return false;
}
void PlacePreviewAt(Point) {}
void ClearPreviewItems() {}

void MzoraDanager::startup() {}
void CreateMultiTarget() {}
void RegionManager::startup() {}
MultiComponentList::~MultiComponentList() = default;
void MzoraDanager::PlaceMulti(CDynamicObj&, Location, int) {}
