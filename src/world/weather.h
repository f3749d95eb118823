// Rain, storm and snow.
#pragma once

namespace WeatherManager {

void startup();
void shutdown();
void Update();

} // namespace WeatherManager
