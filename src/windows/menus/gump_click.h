// The press that the server's menus share: the window comes to the front, the point is kept for a drag, and the
// click tracker counts the press toward a double click.
#pragma once

#include "shared/base/gumps.h"
#include "ui/click_tracker.h"

// False when bringing the window to the front has deleted it.
bool GumpClickDown(CGump& window, ClickTracker& click, Point at);
