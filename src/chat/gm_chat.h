// The game master's chat window.
#pragma once

// Raises the window, or opens it at its remembered place when the GM link has a socket.
void OpenGMChatGump();
