// Where the pointer is, and which shape the cursor takes there.
#include "shared/base/mouse.h"

#include "app/game_state.h"
#include "render/back_buffer.h"
#include "render/graphic_manager.h"
#include "shared/base/mouse_cursor.h"
#include "world/player.h"

// Recursive because a thread may take a lock that it already holds: the snapshot for drawing holds
// the position, type and size locks while it calls getters that lock the first two again.
std::recursive_mutex gDisplayLock;
std::recursive_mutex gCursorPositionLock;
std::recursive_mutex gCursorTypeLock;
std::recursive_mutex gCursorSizeLock;

namespace {

// The arrows for walking follow those for running.
constexpr int kNearArrowOffset = 8;

// Of 9 dx^2 + 16 dy^2: an ellipse with radii of about 213 and 160 pixels.
constexpr int64_t kNearCentreLimit = 409600;

// The image is placed from the pointer and not the other way round, so a new hotspot never shifts the pointer.
Point gPointer;
// Held as a war-mode type or Automatic; gCurrentType is the resolved shape, with the peace-mode
// offset already added.
int gRequestedType = CursorType::Automatic;
int gCurrentType = MouseManager::kNoCursorType;
int gBusyCount = 0;
bool gCursorChanged = true;

Point PointerInGameArea()
{
    return MouseManager::GetPosition() - Point{gGameAreaX, gGameAreaY};
}

Point PointerFromCentre()
{
    return PointerInGameArea() - Point{gGameplayWindowPixelWidth / 2, gGameplayWindowPixelHeight / 2};
}

// For dx above 0. The tests run from up to down and each relies on the ones before it. With dx =
// 100, dy below -200 gives 0, below -50 gives 1, below 50 gives 2, below 200 gives 3, and the rest
// 4.
int DirectionToTheRight(int dx, int dy)
{
    if (dy < -2 * dx)
        return 0;
    if (2 * dy < -dx)
        return 1;
    if (2 * dy < dx)
        return 2;
    return dy >= 2 * dx ? 4 : 3;
}

// For dx of 0 or less, from down to up. With dx = -100, dy above 200 gives 4, above 50 gives 5,
// above -50 gives 6, above -200 gives 7, and the rest 0. The exact centre also gives 0.
int DirectionToTheLeft(int dx, int dy)
{
    if (dy > -2 * dx)
        return 4;
    if (2 * dy > -dx)
        return 5;
    if (2 * dy > dx)
        return 6;
    return dy <= 2 * dx ? 0 : 7;
}

int AutomaticType()
{
    const int direction = MouseManager::GetWalkDirection(false);
    if (direction == MouseManager::kNoDirection)
        return CursorType::Pointer;
    return MouseManager::IsNearCenter() ? direction + kNearArrowOffset : direction;
}

} // namespace

void MouseManager::ResetCursorShape()
{
    gPointer = {};
    gRequestedType = CursorType::Automatic;
    gCurrentType = kNoCursorType;
    gBusyCount = 0;
    gCursorChanged = true;
}

void MouseManager::SetCursor(int type)
{
    if (!gInGame)
        type = CursorType::Pointer;
    // A request for Busy counts as one BeginBusy, so later requests stay Busy until EndBusy brings
    // the count to zero. BeginBusy and EndBusy only count; the requested type changes at the next
    // SetCursor.
    if (type == CursorType::Busy)
        gBusyCount = std::max(gBusyCount, 1);
    if (gBusyCount > 0)
        type = CursorType::Busy;
    if (std::exchange(gRequestedType, type) != type)
        gCursorChanged = true;
}

int MouseManager::GetCursor()
{
    return gRequestedType;
}

bool MouseManager::GetCursorChanged()
{
    return gCursorChanged;
}

void MouseManager::ClearCursorChanged()
{
    gCursorChanged = false;
}

void MouseManager::BeginBusy()
{
    ++gBusyCount;
}

void MouseManager::EndBusy()
{
    // An EndBusy without its BeginBusy leaves the count at zero, so it cannot cancel a later one.
    gBusyCount = std::max(gBusyCount - 1, 0);
}

bool MouseManager::IsPeaceMode()
{
    return !pPlayerObject || !pPlayerObject->warMode;
}

void MouseManager::UpdateCursorShape()
{
    // Worked out before the type lock is taken, since it reads the position under its own lock,
    // and the position lock comes before the type lock in the fixed order.
    const int automatic = AutomaticType();
    const std::lock_guard lock(gCursorTypeLock);
    int type = gRequestedType == CursorType::Automatic ? automatic : gRequestedType;
    if (IsPeaceMode())
        type += kPeaceTypeOffset;
    // A type outside the table leaves the former shape in place.
    if (type >= kNoCursorType && type < kCursorTypeCount && std::exchange(gCurrentType, type) != type)
        gCursorChanged = true;
}

int MouseManager::CurrentCursorType()
{
    const std::lock_guard lock(gCursorTypeLock);
    return gCurrentType;
}

Size MouseManager::GetCursorSize()
{
    const int type = CurrentCursorType();
    const std::lock_guard lock(gCursorSizeLock);
    return CursorImage(type, false).size();
}

Point MouseManager::GetPosition()
{
    const std::lock_guard lock(gCursorPositionLock);
    return gPointer;
}

void MouseManager::SetPointer(Point at)
{
    const std::lock_guard lock(gCursorPositionLock);
    if (std::exchange(gPointer, at) != at)
        gCursorChanged = true;
}

void MouseManager::OnMouseMove(Point at)
{
    SetPointer(at);
    UpdateCursorShape();
}

int MouseManager::GetWalkDirection(bool anywhere)
{
    if (!anywhere && !GameAreaRect().contains(PointerInGameArea()))
        return kNoDirection;
    const auto [dx, dy] = PointerFromCentre();
    return dx > 0 ? DirectionToTheRight(dx, dy) : DirectionToTheLeft(dx, dy);
}

bool MouseManager::IsNearCenter()
{
    const auto [dx, dy] = PointerFromCentre();
    // The arithmetic is done in 64 bits so that the squares cannot overflow. Straight to the side,
    // 213 pixels give 408321 and are near, while 214 give 412164 and are not.
    return int64_t{9} * dx * dx + int64_t{16} * dy * dy <= kNearCentreLimit;
}
