// Darkness and light sources. After a rectangle of the world is painted, a light pass darkens it wherever no light
// falls, and converts it to 5:6:5 when that is configured.
#pragma once

#include "app/core/geometry.h"

class CObj;

// 0 is full daylight.
inline int gGlobalLightLevel = 0;
inline int gPersonalLightLevel = 0;

namespace thelightthingie {

void startup();
void shutdown();

} // namespace thelightthingie

// The area is in game-area pixels.
void DrawLightsColored(const Rect& area);
void DrawLights(const Rect& area);

// Marks dirty what the object's light falls on.
void InvalidateObjectLight(const CObj& source);
