// Declared for their callers, and not built yet.

#include "world/multis.h"
#include "world/path_manager.h"
#include "world/regions.h"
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
