// Target cursors, menus and the windows that the server designs.
#pragma once

#include "net/packet.h"

void HandleMapPlot(Packet packet);
void HandleTargetCursor(Packet packet);
void HandleItemListMenu(Packet packet);
void HandleOpenMapGump(Packet packet);
void HandleMultiPlacement(Packet packet);
void HandleTextEntryGump(Packet packet);
void HandleGenericGump(Packet packet);
void HandleTargetObjectList(Packet packet);
void HandleQuestArrow(Packet packet);

class CDrawItem;

// While the target cursor is up.
inline bool gTargeting = false;

// Gets what the player picks.
inline void (*gTargetCallback)(CDrawItem* pTarget) = nullptr;

void SendTargetCancel();
