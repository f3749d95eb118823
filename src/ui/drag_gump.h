// The item in the player's hand.
#pragma once

extern int gDragItemGraphic;
extern int gDragItemGraphicInc;
