// The saved layout of a character's windows.
#pragma once

#include "app/core/geometry.h"
#include "app/core/types.h"

#include <optional>

class CGump;

// Forgets the windows that still wait to be reopened.
void ClearPendingDesktop();

// Clear while saved containers and spellbooks wait to be reopened by the server.
inline bool gDesktopRestoreDone = true;

// While windows that the server must open are still being asked for.
inline bool gDesktopRestoreActive = false;

// Set by LoadDesktop before it reads, and cleared once a record has placed the game area in a window.
inline bool gWindowPlacementPending = false;

// The windows that the server opens take their saved places from the desktop, in the order they were saved.
enum class PendingDesktopKind { Paperdoll = 0, SkillGump = 4 };
struct PendingDesktopPlace {
    Point at;
    bool minimised = false;
    Size size{}; // of a window that was resized; empty for none
};

// The first saved place of that kind, which is then used up; none once all are.
std::optional<PendingDesktopPlace> TakePendingDesktopPlace(PendingDesktopKind kind);

namespace CGumpManager {

void SaveDesktop();
void LoadDesktop();
void UpdatePendingDesktop();

// Gives a window that the server has opened the place it was saved at. The spellbook window, when there is one, takes
// it in place of the gump.
void ApplyPendingDesktop(Serial serial, CGump* pGump, CGump* pSpellbook);

} // namespace CGumpManager
