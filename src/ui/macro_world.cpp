// The macros' actions on the world around the player: every name on screen, the next mobile as the target, and
// taking a weapon from a hand or putting it back.

#include "ui/macros.h"

#include "app/game_state.h"
#include "net/builders.h"
#include "net/client_sock.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "shared/base/objects.h"
#include "text/text_manager.h"
#include "windows/character/target_gump.h"
#include "world/corpse.h"
#include "world/player.h"

#include <array>

namespace {

constexpr int kMessageFont = 3;
constexpr int kArmCooldown = 22;
// The hand numbers index gDisarmedItems directly, which is why that array has three slots and slot
// 0 stays unused.
constexpr int kLeftHand = 1;
constexpr int kRightHand = 2;

// The item last taken from each hand, to be put back; 0 for none.
std::array<Serial, 3> gDisarmedItems{};

void SystemLine(std::string_view text)
{
    TextManager::ShowSystemMessage(0, kMessageFont, text);
}

bool OnScreen(const CDrawItem& item)
{
    // Any overlap with the game view counts, touching edges included. With gViewLeft at 100 and a
    // width of 800, an item whose right edge is at 100 passes and one at 99 fails; on the other
    // side a left edge at 900 still passes.
    const Rect& at = item.bounds;
    return at.right >= gViewLeft && at.left <= gViewLeft + gGameplayWindowPixelWidth && at.bottom >= gViewTop &&
           at.top <= gViewTop + gGameplayWindowPixelHeight;
}

void HoldItem(const CDynamicObj& item)
{
    // The drag globals describe one item together, so all of them are written at once; a value
    // left from an earlier drag would otherwise be mixed with this item.
    gDragItemSerial = item.serial;
    gDragItemGraphic = item.graphic();
    gDragItemHue = item.hue;
    gDragItemAmount = item.amount;
    gDragItemStatusFlags = item.statusFlags;
    gDragItemContainer = 0;
    gDragItemWearer = 0;
}

} // namespace

void SendAllNames()
{
    // One packet goes out for each match, so a crowded screen sends many in a single call.
    for (CMobile* pMobile : gMobiles) {
        if ((pMobile->statusFlags & StatusFlag::Hidden) == 0 && pMobile->graphic() != 0 && !pMobile->IsPlayer() &&
            OnScreen(*pMobile))
            SendPacket(BuildSingleClick(pMobile->serial));
    }
    // Corpses are kept among the dynamic objects, so the loop over mobiles does not meet them.
    for (CDynamicObj* pObject : gDynamicObjects) {
        if (pObject->IsCorpse() && OnScreen(*pObject))
            SendPacket(BuildSingleClick(pObject->serial));
    }
}

void TargetNextMobile()
{
    CMobile* pNext = gMobiles.first();
    if (gTargetNextSerial != 0) {
        // The walk wraps round: in a list A, B, C, the choice after A is B and the choice after C
        // is A. If the last one is gone, the walk starts from the head and takes the mobile behind
        // it, or the head itself when it stands alone.
        if (const CMobile* pLast = FindMobile(gTargetNextSerial))
            pNext = gMobiles.next(*pLast) ? gMobiles.next(*pLast) : gMobiles.first();
        else if (pNext)
            pNext = gMobiles.next(*pNext) ? gMobiles.next(*pNext) : pNext;
    }
    // Only an empty list leads here, and the remembered serial is then left as it was.
    if (!pNext) {
        SystemLine("There are no mobiles on screen to select.");
        return;
    }
    gTargetNextSerial = pNext->serial;
    OpenTargetGump(*pNext);
}

void ArmDisarm(int hand)
{
    if (gActionCooldown > 0) {
        SystemLine("You must wait to perform another action.");
        return;
    }
    // The wait begins before the checks below, so a call that ends in one of their messages also
    // uses up the 22 ticks.
    gActionCooldown = kArmCooldown;
    if ((hand != kLeftHand && hand != kRightHand) || !pPlayerObject) {
        SystemLine("You must select the right or left arm in the macro options.");
        return;
    }
    const int layer = hand == kLeftHand ? Layer::OffHand : Layer::MainHand;
    // A reference to this hand's own slot, so the assignment below is kept for the next call and
    // the other hand's item is untouched.
    Serial& remembered = gDisarmedItems[hand];
    // What the hand holds decides the direction: a held item goes to the backpack, and an empty
    // hand gets its remembered item back.
    if (CDynamicObj* pHeld = pPlayerObject->worn(layer)) {
        const CDynamicObj* pBackpack = pPlayerObject->worn(Layer::Backpack);
        if (!pBackpack)
            return;
        // The item has to be picked up before it can be dropped or worn, so the order of the two
        // packets matters.
        HoldItem(*pHeld);
        SendPacket(BuildPickUpItem(pHeld->serial, 0));
        SendPacket(BuildDropItem(pHeld->serial, {-1, -1, 0}, pBackpack->serial));
        remembered = pHeld->serial;
    } else if (remembered == 0) {
        SystemLine("You must first disarm a weapon in order to arm one.");
    } else if (const CDynamicObj* pItem = CObjectManager::FindObject(remembered)) {
        // The slot is not cleared on rearming; it keeps this serial until the next disarm of the
        // same hand. If the item can no longer be found, nothing is sent and no message appears.
        HoldItem(*pItem);
        SendPacket(BuildPickUpItem(pItem->serial, 0));
        SendPacket(BuildWearItem(pItem->serial, static_cast<uint8_t>(layer), pPlayerObject->serial));
    }
}
