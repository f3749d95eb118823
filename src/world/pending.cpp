// Declared for their callers, and not built yet.

#include "world/multis.h"
#include "world/path_manager.h"
#include "world/regions.h"
#include "world/seasons.h"
#include "world/walking.h"
#include "world/weather.h"

bool IsPlacementPreviewActive()
{
    return false;
}
void PlacePreviewAt(Point) {}
void ClearPreviewItems() {}

void MzoraDanager::startup() {}
void CreateMultiTarget() {}
void RegionManager::startup() {}
void WeatherManager::startup() {}
void WeatherManager::shutdown() {}
void WeatherManager::Update() {}
void PathManager::startup() {}
void PathManager::shutdown() {}
void StepAlongPath() {}
void UpdateLocalWalk() {}
void ResetWalkQueue() {}

bool StartPathWalk(Location, int, int)
{
    return false;
}
void StopPathWalk() {}
MultiComponentList::~MultiComponentList() = default;
void MzoraDanager::PlaceMulti(CDynamicObj&, Location, int) {}
int SeasonMapLand(int landId)
{
    return landId;
}
Graphic SeasonMapStatic(Graphic graphic)
{
    return graphic;
}
void RequestWalk(int, Pace, bool) {}
