// Combat: the attack target and its highlight, war mode, following and grouping notices, and death.

#include "net/handlers/status.h"

#include "app/game_state.h"
#include "audio/music_manager.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "shared/base/objects.h"
#include "text/text_manager.h"
#include "windows/character/target_gump.h"
#include "world/player.h"

namespace {

// Applies the server's fight, follow, group and death notices to global state and to the player's
// object. Handlers that read fields take them all through one bounded offset and test it for
// overrun before changing anything, so a short packet has no effect. The player's attackTarget and
// gAttackTargetSerial are separate: one pair of handlers sets and clears the first, while the
// highlight handler alone moves the second and redraws what it marks.
constexpr Hue kNoticeHue = 0;
constexpr int kDeathSong = 42;
constexpr uint8_t kResurrection = 1;
constexpr Serial kRemovedFromGroup = 1;

// A serial that finds no object is passed over, so the caller may pass a target that has since
// gone.
void Redraw(Serial serial)
{
    if (CDynamicObj* pObject = CObjectManager::FindObject(serial))
        pObject->Invalidate();
}

// Those over world objects and the system lines alike.
void DeleteAllOverheadTexts()
{
    for (CGump* pGump : TopLevelGumps()) {
        if (pGump->IsBarkGump())
            delete pGump;
    }
}

} // namespace

void HandleCombatNotice(Packet packet)
{
    PacketOffset at;
    PacketSkip(packet, at, 5);
    const Serial opponent = PacketGetLong(packet, at);
    if (!at.overran())
        gCombatOpponentSerial = opponent;
}

void HandleAttackTargetSet(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    // An unknown serial is stored as 0, so attackTarget names only an object that was there when
    // the packet came.
    if (!at.overran() && pPlayerObject)
        pPlayerObject->attackTarget = CObjectManager::FindObject(serial) ? serial : 0;
}

void HandleAttackTargetClear(Packet /*packet*/)
{
    if (pPlayerObject)
        pPlayerObject->attackTarget = 0;
}

void HandleAttackHighlight(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    if (at.overran())
        return;
    // The global changes before either object is invalidated, so a repaint of the old target no
    // longer finds itself marked. A serial of 0 just ends the highlight.
    const Serial old = std::exchange(gAttackTargetSerial, serial);
    Redraw(old);
    if (serial == 0)
        return;
    if (CDynamicObj* pObject = CObjectManager::FindObject(serial)) {
        pObject->Invalidate();
        if (CMobile* pMobile = AsMobile(pObject))
            OpenAttackTargetGump(*pMobile);
    }
}

void HandleWarMode(Packet packet)
{
    PacketOffset at;
    const bool war = PacketGetByte(packet, at) != 0;
    const uint8_t style = PacketGetByte(packet, at);
    const uint8_t value1 = PacketGetByte(packet, at);
    const uint8_t value2 = PacketGetByte(packet, at);
    if (at.overran())
        return;
    gFightingStyle = style;
    gFightingStyleValue1 = value1;
    gFightingStyleValue2 = value2;
    SetWarMode(war);
}

void HandleFollow(Packet packet)
{
    PacketOffset at;
    const Serial follower = PacketGetLong(packet, at);
    const Serial followed = PacketGetLong(packet, at);
    if (at.overran())
        return;
    if (follower == 0 || followed == 0) {
        if (pPlayerObject)
            pPlayerObject->AddBark("No longer following.", kNoticeHue, kSystemFont);
        gFollowing = false;
    }
    // With two nonzero serials and a followed object that is not known here, no text appears and
    // gFollowing keeps its value.
    if (CDynamicObj* pFollowed = followed ? CObjectManager::FindObject(followed) : nullptr) {
        pFollowed->AddBark("Now following.", kNoticeHue, kSystemFont);
        gFollowing = true;
    }
}

void HandleGroupNotice(Packet packet)
{
    PacketOffset at;
    const Serial first = PacketGetLong(packet, at);
    const Serial second = PacketGetLong(packet, at);
    if (at.overran())
        return;
    // By example, as first and second: 0 and 0 is an illegal group, 0 and 1 a removal. Any other
    // pair is a grouping, announced only when first is the player and second is found.
    if (first != 0 || second > kRemovedFromGroup) {
        CDynamicObj* pOther = CObjectManager::FindObject(second);
        if (first == gPlayerSerial && pOther)
            pOther->AddBark("Now grouped.", kNoticeHue, kSystemFont);
    } else if (pPlayerObject) {
        pPlayerObject->AddBark(second == kRemovedFromGroup ? "Removed from group." : "Illegal group.", kNoticeHue,
                               kSystemFont);
    }
}

void HandleDeathStatus(Packet packet)
{
    PacketOffset at;
    const uint8_t action = PacketGetByte(packet, at);
    if (at.overran())
        return;
    CGumpManager::CloseGumpsOnDeath();
    // Only the value 1 is a resurrection; any other action runs the death steps below.
    if (action == kResurrection) {
        delete gModalGump.get();
        return;
    }
    delete gDragGump.get();
    delete gModalGump.get();
    gDeathFadeStep = 1;
    DeleteAllOverheadTexts();
    MusicManager::PlaySong(kDeathSong, true, true);
    // This only asks for peace; the warMode flag itself is not touched here.
    if (pPlayerObject && pPlayerObject->warMode)
        RequestWarMode(WarRequest::Peace);
}
