// People who sit. There are no frames for it, so a standing or riding figure is bent onto the seat. One shared state,
// the seat that the last test found and the figure that was last composed, serves the functions below.
#pragma once

#include "app/core/geometry.h"
#include "app/core/types.h"

#include <optional>

class CMobile;

// Builds the four pixel maps, once.
void InitSeatTables();

// The seat table's row of a graphic, if it is a seat.
std::optional<int> SeatRowIndex(int graphic);

// Also chooses the seat that the functions below use.
bool IsMobileSeated(const CMobile& mobile);

// The facing that the seat lets a figure take, nearest to its own.
int ChooseSeatFacing(size_t seat, int facing);

// Adds one frame's runs to the composed picture, hued; bit 15 of the hue hues only the greys.
void ComposeSeatedLayer(Hue hue, Bytes palette, Bytes runs, bool mirrored);

// Bends the composed picture onto the seat, and paints the seat's arm or back over it.
void BlitSeatedFrame(CMobile& mobile);

// The composed picture's pixel at a world-screen point, 0 where it has none.
Pixel SeatedFramePixelAt(Point at);

void CalcSeatedBounds(CMobile& mobile);
void CalcSeatedBoundsPlayer(CMobile& player);

void DrawSeatedMobile(CMobile& mobile, const Rect& clip);
void DrawSeatedPlayer(CMobile& player, const Rect& clip);

// The figure's pixel at a world-screen point, 0 where it has none.
Pixel SeatedPixelTest(const CMobile& mobile, Point at);
