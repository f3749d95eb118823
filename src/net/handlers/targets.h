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

// The pending request, echoed in the answer.
inline uint32_t gTargetCursorId = 0;
inline uint8_t gTargetFlag = 0;
inline uint8_t gTargetType = 0;

// What the player last picked for the server, for the macros' "last target".
enum class LastTargetKind { None, Object, Land, Static };
inline LastTargetKind gLastTargetKind = LastTargetKind::None;
struct LastTargetPoint {
    int x = 0;
    int y = 0;
    int z = 0;
    uint16_t graphic = 0;
};
inline LastTargetPoint gLastTargetPoint;

// Answers the server's target cursor with what was clicked, or with nothing when the target is null.
void SendTargetObject(CDrawItem* pTarget);
