// The party's chat window.
#pragma once

#include "app/core/live_object.h"

class CGump;

extern Weak<CGump> gPartyChatGump;

// The party's member list and its chat, opened or brought to the front.
extern Weak<CGump> gPartyGump;
void OpenPartyGump();
void OpenPartyChatGump();
