// The radar: a small map of the player's surroundings.
#pragma once

#include "app/core/geometry.h"

class CGump;

// The type is one of the two radar GumpTypes. Not yet linked to a parent.
CGump* NewRadarGump(Point at, int type);

// On every update of the windows.
void RefreshAndBlinkRadar(CGump& radar);

// Does nothing while no radar is open.
void RenderRadar();
