// The saved layout of a character's windows.
#pragma once

#include "app/core/geometry.h"

#include <optional>

// Forgets the windows that still wait to be reopened.
void ClearPendingDesktop();

// While windows that the server must open are still being asked for.
inline bool gDesktopRestoreActive = false;

// Set by LoadDesktop before it reads, and cleared once a record has placed the game area in a window.
inline bool gWindowPlacementPending = false;

// The windows that the server opens take their saved places from the desktop, in the order they were saved.
enum class PendingDesktopKind { Paperdoll = 0 };
struct PendingDesktopPlace {
    Point at;
    bool minimised = false;
};

// The first saved place of that kind, which is then used up; none once all are.
std::optional<PendingDesktopPlace> TakePendingDesktopPlace(PendingDesktopKind kind);

namespace CGumpManager {

void SaveDesktop();
void LoadDesktop();
void UpdatePendingDesktop();

} // namespace CGumpManager
