// Declared for their callers, and not built yet.

#include "world/multis.h"
#include "world/regions.h"
#include "world/seasons.h"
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
void WeatherManager::SetWeather(int, int, int) {}
void WeatherManager::Refresh() {}
void WeatherManager::ShiftParticles(Point) {}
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
