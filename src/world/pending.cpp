// Declared for their callers, and not built yet.

#include "world/multis.h"

bool IsPlacementPreviewActive()
{
    return false;
}
void PlacePreviewAt(Point) {}
void ClearPreviewItems() {}

void MzoraDanager::startup() {}
void CreateMultiTarget() {}
MultiComponentList::~MultiComponentList() = default;
void MzoraDanager::PlaceMulti(CDynamicObj&, Location, int) {}
