// The conference chat window.
#pragma once

#include "app/core/geometry.h"

class CGump;

// The size of the pane of conference names, which the inner resize handle changes.
Size GetChatPaneSize(const CGump& chat);

#include "app/core/live_object.h"

// The open chat window; null when there is none.
extern Weak<CGump> gChatGump;
