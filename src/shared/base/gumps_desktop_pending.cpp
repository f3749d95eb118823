// The windows that the saved desktop waits for: places kept for the windows that the server opens, and the containers
// and spellbooks that it is asked again and again to open until their windows arrive.

#include "shared/base/gumps_desktop.h"

#include "app/game_state.h"
#include "net/builders.h"
#include "net/client_sock.h"
#include "shared/base/gumps.h"
#include "shared/base/multcli_tick.h"
#include "shared/base/objects.h"
#include "windows/items/spellbook_gump.h"
#include "world/dynamic_obj.h"
#include "world/player.h"

#include <algorithm>
#include <vector>

namespace {

// A request that the server did not answer is made again after this many seconds.
constexpr int64_t kReopenInterval = 3;

// Saved places, matched by serial or by kind. ApplyPendingDesktop reads an entry and leaves it in
// the table, while TakePendingDesktopPlace removes the one it returns.
std::vector<PendingDesktopEntry> gPending;
std::vector<Serial> gReopens;
// Becomes true only when the backpack's window arrives while its serial is in gReopens. Until then
// UpdatePendingDesktop drops no serial for lying outside the player.
bool gBackpackOpened = false;
int64_t gLastReopenAttempt = 0;

Serial PlayersBackpack()
{
    const CDynamicObj* pBackpack = pPlayerObject ? pPlayerObject->worn(Layer::Backpack) : nullptr;
    return pBackpack ? pBackpack->serial : 0;
}

bool LiesInsidePlayer(const CDynamicObj* pObject)
{
    return pObject && pPlayerObject && pObject->IsInContainer(*pPlayerObject);
}

// The saved size is not applied here. It reaches only callers of TakePendingDesktopPlace, inside
// the returned place.
void PlaceWindow(CGump& window, const PendingDesktopEntry& entry)
{
    window.position = entry.place.at;
    window.minimised = entry.place.minimised;
}

} // namespace

void StartPendingDesktop()
{
    gPending.clear();
}

void AddPendingDesktop(const PendingDesktopEntry& entry)
{
    if (gPending.size() < kMaxPendingDesktop)
        gPending.push_back(entry);
}

size_t CountPendingDesktop()
{
    return gPending.size();
}

std::optional<PendingDesktopPlace> TakePendingDesktopPlace(PendingDesktopKind kind)
{
    const auto found =
        std::find_if(gPending.begin(), gPending.end(), [kind](const PendingDesktopEntry& e) { return e.kind == kind; });
    if (found == gPending.end())
        return std::nullopt;
    // Copied before the erase, which makes the iterator invalid.
    const PendingDesktopPlace place = found->place;
    gPending.erase(found);
    if (gPending.empty())
        gDesktopRestoreActive = false;
    return place;
}

void AddDesktopReopen(Serial serial)
{
    gReopens.push_back(serial);
    // Each added serial starts the wait again, so the backpack must also be seen to open anew
    // before a serial can be dropped.
    gDesktopRestoreDone = false;
    gBackpackOpened = false;
}

size_t CountDesktopReopens()
{
    return gReopens.size();
}

void StartDesktopReopenClock()
{
    // Puts the first request a full interval away. With an old attempt time it would go out at the
    // next update.
    gLastReopenAttempt = gWallClock;
}

void ClearPendingDesktop()
{
    // Only the requests are forgotten. The saved places in gPending stay until StartPendingDesktop
    // empties them.
    gReopens.clear();
    gDesktopRestoreDone = true;
}

void CGumpManager::UpdatePendingDesktop()
{
    // After an attempt at second 100, calls at 101 and 102 return here and the one at 103 goes on.
    if (gWallClock - gLastReopenAttempt < kReopenInterval)
        return;
    gLastReopenAttempt = gWallClock;
    if (!gInGame) {
        ClearPendingDesktop();
        return;
    }
    const Serial backpack = PlayersBackpack();
    // Each round makes at most one request or one removal, which is why the erase can be followed
    // by a plain return. A requested serial stays listed, so it is asked for again until
    // ApplyPendingDesktop removes it. Serials outside the player are passed over while the
    // backpack is unopened.
    for (auto serial = gReopens.begin(); serial != gReopens.end(); ++serial) {
        const CDynamicObj* pObject = CObjectManager::FindObject(*serial);
        const bool inside = LiesInsidePlayer(pObject);
        if (*serial != backpack && gBackpackOpened && !inside) {
            // Not in the opened backpack, so it is no longer the player's: it is not asked for again.
            gReopens.erase(serial);
            return;
        }
        if (inside) {
            SendPacket(BuildDoubleClick(*serial));
            return;
        }
    }
}

void CGumpManager::ApplyPendingDesktop(Serial serial, CGump* pGump, CGump* pSpellbook)
{
    const auto node = std::find(gReopens.begin(), gReopens.end(), serial);
    // A window that was not asked for keeps its own place, even if the table has an entry for it.
    if (node == gReopens.end())
        return;
    gReopens.erase(node);
    if (serial == PlayersBackpack())
        gBackpackOpened = true;
    if (gReopens.empty())
        gDesktopRestoreDone = true;
    // The loop does not stop at a match, so of several entries with one serial the last decides
    // the place.
    for (const PendingDesktopEntry& entry : gPending) {
        if (entry.serial != serial)
            continue;
        if (pSpellbook) {
            PlaceWindow(*pSpellbook, entry);
            if (pSpellbook->IsSpellbookGump())
                static_cast<CSpellbookGump*>(pSpellbook)->OpenAtPage(entry.spellbookState);
        } else if (pGump) {
            PlaceWindow(*pGump, entry);
        }
    }
}
