// Darkness and light sources. After a rectangle of the world is painted, a light pass darkens it wherever no light
// falls, and converts it to 5:6:5 when that is configured.
#pragma once

#include "app/core/geometry.h"
#include "app/core/types.h"

#include <optional>

class CObj;

// 0 is full daylight.
inline int gGlobalLightLevel = 0;
inline int gPersonalLightLevel = 0;

// A light id of this or more is no light.
constexpr int kLightIdCount = 100;

namespace thelightthingie {

void startup();
void shutdown();

} // namespace thelightthingie

// How much a light lightens at each point of its rectangle, row by row: signed bytes, normally 0..31.
struct LightMask {
    Bytes values;
    Size size;
};

// None for an id outside the light file, or whose mask the file does not hold whole.
std::optional<LightMask> GetLightMask(int lightId);

// What the passes darken by where no light falls, 0..31.
int DarknessLevel();

// The area is in game-area pixels.
void DrawLightsColored(const Rect& area);
void DrawLights(const Rect& area);

// Marks dirty what the object's light falls on.
void InvalidateObjectLight(const CObj& source);
