// The choice of one of the account's characters on the game server.
#pragma once

#include "shared/base/gumps.h"

#include <string_view>

inline Weak<CGump> gLoginGump;

// Makes the screen, without inserting it; null when it cannot be made.
CGump* CreateLoginGump();

// Names fill the rows from the first; each row remembers the server's slot of its character. An empty name adds
// nothing.
void AddCharacter(CGump& screen, std::string_view name, std::string_view password, int serverSlot);
void ClearCharacters(CGump& screen);
// The row of the screen, not the server's slot.
void RemoveCharacter(CGump& screen, int row);
bool HoldsCharacter(const CGump& screen);
