// The options window.
#pragma once

class CGump;

// Not yet linked to a parent.
CGump* NewOptionsGump();

// What its scroll bar reports.
void ScrollOptionsLine(CGump& options, bool down, CGump& scrollBar);

void SetOptionsScrollPos(CGump& options, int offset, int range, CGump& scrollBar);

// Draws the page of the open options window anew.
void RedrawOptionsPage();
