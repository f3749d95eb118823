// The saved layout of a character's windows.
#pragma once

// Forgets the windows that still wait to be reopened.
void ClearPendingDesktop();

// While windows that the server must open are still being asked for.
inline bool gDesktopRestoreActive = false;

// Set by LoadDesktop before it reads, and cleared once a record has placed the game area in a window.
inline bool gWindowPlacementPending = false;

namespace CGumpManager {

void SaveDesktop();
void LoadDesktop();
void UpdatePendingDesktop();

} // namespace CGumpManager
