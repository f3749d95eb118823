// Target cursors, menus and the windows that the server designs.
#pragma once

#include "app/core/geometry.h"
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

// The way from one point to another in 256ths of a turn, 0 to 255: 0 toward -y, 64 toward +x.
int CalcArrowDirection(Point from, Point to);

class CDrawItem;

// While the target cursor is up.
inline bool gTargeting = false;

// Gets what the player picks.
inline void (*gTargetCallback)(CDrawItem* pTarget) = nullptr;

// What the pending target asks for, as the target cursor packet gives it.
namespace TargetCursorType {
enum : uint8_t { Object = 0, Location = 1 };
} // namespace TargetCursorType
namespace TargetCursorFlag {
enum : uint8_t { Neutral = 0, Harmful = 1, Beneficial = 2 };
} // namespace TargetCursorFlag
inline uint8_t gTargetType = TargetCursorType::Object;
inline uint8_t gTargetFlag = TargetCursorFlag::Neutral;

void SendTargetCancel();

// The pending request, echoed in the answer with its type and flag above.
inline uint32_t gTargetCursorId = 0;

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

// Answers the server's target cursor with what was clicked; a null target changes nothing.
void SendTargetObject(CDrawItem* pTarget);
