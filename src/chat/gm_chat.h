// The game master's chat window.
#pragma once

#include "app/core/geometry.h"

// Where the window was when the desktop was saved; no place is remembered while area.left is -1.
struct GMChatPlace {
    Rect area{-1, 0, 0, 0};
    bool minimised = false;
};
inline GMChatPlace gGMChatPlace;

// Raises the window, or opens it at its remembered place when the GM link has a socket.
void OpenGMChatGump();
