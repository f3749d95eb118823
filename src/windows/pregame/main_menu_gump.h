// The first screen, from which the player goes on to log in.
#pragma once

#include "shared/base/gumps.h"

extern Weak<CGump> gMainMenuGump;

// Makes the menu, keeps it in gMainMenuGump and puts it in front.
void OpenMainMenu();
