// The choice of a game server from the list that the login server sent.
#pragma once

#include "shared/base/gumps.h"

#include <string_view>

inline Weak<CGump> gShardMapGump;

// Makes the screen; null when it cannot be made.
CGump* CreateShardMapGump();

// The older list: a plain list box of the gump art, under a caption.
CGump* CreateServerChoiceList(int art, std::string_view caption);

// One line of the server list of either screen; the id is what choosing it sends.
void AddServerChoice(CGump& screen, std::string_view text, int id, Hue hue);
void RedrawServerChoices(CGump& screen);
