// The general command, a family of small messages that includes those of the party.
#pragma once

#include "net/packet.h"

void HandleGeneralCommand(Packet packet);
