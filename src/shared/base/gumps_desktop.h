// The saved layout of a character's windows.
#pragma once

#include "app/core/types.h"

class CGump;

// Forgets the windows that still wait to be reopened.
void ClearPendingDesktop();

// Clear while saved containers and spellbooks wait to be reopened by the server.
inline bool gDesktopRestoreDone = true;

// While windows that the server must open are still being asked for.
inline bool gDesktopRestoreActive = false;

// Set by LoadDesktop before it reads, and cleared once a record has placed the game area in a window.
inline bool gWindowPlacementPending = false;

namespace CGumpManager {

void SaveDesktop();
void LoadDesktop();
void UpdatePendingDesktop();

// Gives a window that the server has opened the place it was saved at. The spellbook window, when there is one, takes
// it in place of the gump.
void ApplyPendingDesktop(Serial serial, CGump* pGump, CGump* pSpellbook);

} // namespace CGumpManager
