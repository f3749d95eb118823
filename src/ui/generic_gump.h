// The window that the server lays out.
#pragma once

#include <cstdint>

class CGump;

// If the window has that id, closes it as that button would.
void CloseGenericGumpWithId(CGump& window, uint32_t gumpId, uint32_t buttonId);
