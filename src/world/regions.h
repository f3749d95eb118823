// The named regions of the map.
#pragma once

namespace RegionManager {

void startup();

} // namespace RegionManager
