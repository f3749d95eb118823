// The mouse: where the pointer is, which window holds it, the cursor's shape, and the cursor that the client draws
// itself. The position is polled, so hovering and dragging are worked out on every update; windows time their own
// double clicks. All points are on the screen.
#pragma once

#include "app/core/geometry.h"

#include <mutex>

class CGump;

// What can be asked for. These are the war-mode shapes; the manager takes the peace-mode twin by itself.
namespace CursorType {
enum : int {
    Automatic = 0, // a walking arrow over the game area, the pointer elsewhere
    Pointer = 17,
    Target = 19,
    Busy = 20,
};
} // namespace CursorType

// Always entered in this order.
extern std::recursive_mutex gDisplayLock;
extern std::recursive_mutex gCursorPositionLock;
extern std::recursive_mutex gCursorTypeLock;
extern std::recursive_mutex gCursorSizeLock;

namespace MouseManager {

constexpr int kNoDirection = -1;

void startup();
void shutdown();

// Once the data cache is ready.
void LoadCursors();

// Null lets go of the mouse.
void SetCapture(CGump* pGump);
CGump* GetCapture();

// Only if that gump holds it.
void ReleaseCapture(const CGump* pGump);

// Only if a right press took it.
void ReleaseRButtonCapture();

void SetCursor(int type);
int GetCursor();
bool GetCursorChanged();
void BeginBusy();
void EndBusy();
void UpdateCursorShape();
Size GetCursorSize();

Point GetPosition();

// From the middle of the game area to the pointer: 0 is up the screen, 2 to the right. Unless `anywhere`, a pointer
// outside the game area has kNoDirection.
int GetWalkDirection(bool anywhere);

// Near enough to walk rather than run.
bool IsNearCenter();

// The tile of the land under a point, or -1, -1.
Point GetTileAt(Point at);

void OnMouseMove(Point at);
void OnLButtonDown(Point at);
void OnLButtonUp(Point at);
void OnRButtonDown(Point at);
void OnRButtonUp(Point at);
CGump* GetRButtonTarget(Point at);

// From the game tick.
void Update();
void UpdateHelpHovering();

void SetCursorEnabled(bool enabled);

// Between frames: moves the cursor on the screen surface.
void DrawCursor(bool lockDisplay = true);

// Around the presentation of a frame: puts the cursor into the back buffer, and takes it out again.
void PollCursor();
void EndPaint();

} // namespace MouseManager
