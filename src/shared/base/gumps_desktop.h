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
enum class PendingDesktopKind { Paperdoll = 0, Container = 3, SkillGump = 4, Spellbook = 5 };
struct PendingDesktopPlace {
    Point at;
    bool minimised = false;
    Size size{}; // of a window that was resized; empty for none
};

// The first saved place of that kind, which is then used up; none once all are.
std::optional<PendingDesktopPlace> TakePendingDesktopPlace(PendingDesktopKind kind);

// What the loader keeps for the windows that the server opens. The table holds at most kMaxPendingDesktop entries;
// later ones are dropped.
constexpr size_t kMaxPendingDesktop = 50;
struct PendingDesktopEntry {
    PendingDesktopKind kind = PendingDesktopKind::Paperdoll;
    Serial serial = 0;
    PendingDesktopPlace place;
    uint8_t spellbookState = 0;
};
void StartPendingDesktop();
void AddPendingDesktop(const PendingDesktopEntry& entry);
size_t CountPendingDesktop();

// A container or spellbook that the server is asked again for until its window arrives.
void AddDesktopReopen(Serial serial);
size_t CountDesktopReopens();
void StartDesktopReopenClock();

namespace CGumpManager {

void SaveDesktop();
void LoadDesktop();
void UpdatePendingDesktop();

// Gives a window that the server has opened the place it was saved at. The spellbook window, when there is one, takes
// it in place of the gump.
void ApplyPendingDesktop(Serial serial, CGump* pGump, CGump* pSpellbook);

} // namespace CGumpManager
