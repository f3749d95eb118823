// The options window.
#pragma once

#include "app/core/types.h"

class CGump;

// Not yet linked to a parent.
CGump* NewOptionsGump();

// What its scroll bar reports.
void ScrollOptionsLine(CGump& options, bool down, CGump& scrollBar);

void SetOptionsScrollPos(CGump& options, int offset, int range, CGump& scrollBar);

// Draws the page of the open options window anew.
void RedrawOptionsPage();

// Puts a hue into the first (0) or second (1) colour field of the open options window.
void StoreOptionsColourField(int field, Hue hue);
