// The conference chat window.
#pragma once

#include "app/core/geometry.h"

class CGump;

// The size of the pane of conference names, which the inner resize handle changes.
Size GetChatPaneSize(const CGump& chat);
