// The party's chat window.
#pragma once

#include "app/core/live_object.h"

class CGump;

extern Weak<CGump> gPartyChatGump;
