// The game area: the window through which the world is seen, steered and clicked.
#pragma once

#include "shared/base/gumps.h"

class CMapGump : public CGump {
public:
    // Puts itself in front of the top-level windows.
    CMapGump();
};

// Takes the highlight off whatever has it.
void ClearHighlightedObject();
