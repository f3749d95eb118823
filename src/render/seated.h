// People who sit. There are no frames for it, so a standing or riding figure is bent onto the seat.
#pragma once

#include "app/core/geometry.h"
#include "app/core/types.h"

class CMobile;

// Also chooses the seat that the functions below use.
bool IsMobileSeated(const CMobile& mobile);

void CalcSeatedBounds(CMobile& mobile);
void CalcSeatedBoundsPlayer(CMobile& player);

void DrawSeatedMobile(CMobile& mobile, const Rect& clip);
void DrawSeatedPlayer(CMobile& player, const Rect& clip);

// The figure's pixel at a world-screen point, 0 where it has none.
Pixel SeatedPixelTest(const CMobile& mobile, Point at);
