// How far the player has come on the way into the world, and as whom.
#pragma once

#include "app/core/types.h"

// From the end of the login until the return to the main menu.
inline bool gInGame = false;

// From the server's confirmation of the login, a little before gInGame.
inline bool gWorldEntered = false;

inline Serial gPlayerSerial = 0;

inline const char* gClientVersion = "2.0.0 GQ Alpha 1";
