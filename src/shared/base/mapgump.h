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

// Makes the frame pieces round the game area again, after it has moved or changed its size.
void RecreateGameAreaEdges();
