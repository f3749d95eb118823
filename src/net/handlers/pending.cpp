// Packets that the client accepts and does not act on yet.

#include "net/handlers/targets.h"

// targets.h
void HandleMapPlot(Packet) {}
void HandleOpenMapGump(Packet) {}
void HandleQuestArrow(Packet) {}
