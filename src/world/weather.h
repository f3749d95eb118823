// Rain, storm and snow.
#pragma once

#include "app/core/geometry.h"

namespace WeatherManager {

void startup();
void shutdown();
void Update();

// As the weather packet asks: a type, how many particles, and the temperature.
void SetWeather(int type, int count, int temperature);

// Chooses the weather anew for where the player now is.
void Refresh();

// The view has scrolled by so many pixels; the particles keep their place in the world.
void ShiftParticles(Point by);

} // namespace WeatherManager
