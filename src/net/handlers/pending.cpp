// Packets that the client accepts and does not act on yet.

#include "net/handlers/commerce.h"
#include "net/handlers/general.h"
#include "net/handlers/targets.h"

// targets.h

// commerce.h
void HandleSecureTrade(Packet) {}

// general.h
void HandleGeneralCommand(Packet) {}
