// Dressing by mouse against the stand-in's host: an item dragged from the backpack onto the player's paperdoll is
// asked to be worn, and one dragged off the paperdoll into the backpack is put there, with the bytes the stand-in
// received read back.
#include "app/game_state.h"
#include "net/login_lists.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli_login.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "standin/host.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/screen_points.h"
#include "support/town_login.h"
#include "support/town_scenario.h"
#include "windows/character/paperdoll_gump.h"
#include "windows/items/container_gump.h"
#include "windows/pregame/login_gump.h"
#include "windows/pregame/shard_map_gump.h"
#include "world/container.h"
#include "world/player.h"

#include <gtest/gtest.h>

namespace {

// Two tests drag things with the mouse between the backpack, the paperdoll and the world, and
// check which request goes out and with which serials. The fixture opens both windows, then
// searches them for pixels that hit the wanted thing and are not covered by another window.
// Picking up and dropping send their requests at once, so those are counted right after the mouse
// action. The item itself moves only when the server answers, which is why the first test then
// runs the client until the object model has changed.
constexpr uint8_t kPickUp = 0x07;
constexpr uint8_t kDrop = 0x08;
constexpr uint8_t kWearRequest = 0x13;
constexpr Graphic kHat = 503;
constexpr int kHatLayer = 6;

class PaperdollDrag : public TownScenario {
protected:
    // The paperdoll by a double click on the player, then the backpack, whose window may lie over it.
    void OpenPaperdollAndBackpack()
    {
        // A fatal failure inside a helper leaves only that helper. The wrapper ends this one too,
        // before it goes on to use the player's worn items.
        ASSERT_NO_FATAL_FAILURE(OpenPaperdoll());
        CDynamicObj* pBackpack = pPlayerObject->worn(Layer::Backpack);
        ASSERT_NE(pBackpack, nullptr);
        CObjectManager::UseItem(*pBackpack);
        // Both the window and the hat in it are awaited, because the hat test reads the hat's
        // serial straight away.
        ASSERT_TRUE(client->RunUntil([] { return BackpackWindow() && ItemInBackpack(kHat); }));
        client->RunFrame();
    }

    static CPaperdollGump* Paperdoll()
    {
        // Asked for by its owner as well, so that somebody else's open paperdoll is not taken for
        // the player's.
        return static_cast<CPaperdollGump*>(FindTopLevelGump(&CGump::IsPaperdollGump, pPlayerObject));
    }

    static CDynamicObj* ItemInBackpack(Graphic graphic)
    {
        const CContainerObj* pBackpack = AsContainer(pPlayerObject->worn(Layer::Backpack));
        if (!pBackpack)
            return nullptr;
        // Looks only at what lies directly in the backpack, not inside bags within it, and the
        // first item of that graphic wins.
        for (CDynamicObj* pItem : pBackpack->contents) {
            if (pItem->graphic() == graphic)
                return pItem;
        }
        return nullptr;
    }

    // The first point of the window that answers the test and is not covered by another window.
    template <class Test>
    static std::optional<Point> PointOf(const CGump& window, const Test& test)
    {
        // Scans by rows from the top left. The test is given window coordinates, but the result is
        // in screen coordinates, ready for the mouse: a hit at 3, 2 in a window standing at 100,
        // 50 gives 103, 52.
        for (int y = 0; y < window.size.height; ++y) {
            for (int x = 0; x < window.size.width; ++x) {
                const Point onScreen = window.GumpToScreenCoords({x, y});
                if (test(Point{x, y}) && CGumpManager::GetGumpAt(onScreen, nullptr, Barks::None) == &window)
                    return onScreen;
            }
        }
        return std::nullopt;
    }
};

} // namespace

TEST_F(PaperdollDrag, AHatFromTheBackpackIsWornByDroppingItOnThePaperdollAndGoesBackByDraggingItOff)
{
    LogIn();
    OpenPaperdollAndBackpack();
    CPaperdollGump* pPaperdoll = Paperdoll();
    CContainerGump* pWindow = BackpackWindow();
    ASSERT_TRUE(pPaperdoll && pWindow);
    // Serials are kept instead of pointers, and the hat is looked up again after each move, so the
    // test does not depend on the same object surviving the trip.
    const Serial hat = ItemInBackpack(kHat)->serial;
    const Serial backpack = pPlayerObject->worn(Layer::Backpack)->serial;
    ASSERT_EQ(pPlayerObject->worn(kHatLayer), nullptr);

    // Onto the doll: any of its pixels will do, the layer comes from the item.
    const std::optional<Point> onHat =
        PointOf(*pWindow, [&](Point at) { return pWindow->GetItemAt(at) == CObjectManager::FindObject(hat); });
    // Both points are found before the drag begins, while no dragged picture follows the pointer
    // and can get in the way of the search.
    const std::optional<Point> onDoll = PointOf(*pPaperdoll, [&](Point at) { return pPaperdoll->HitTest(at); });
    ASSERT_TRUE(onHat && onDoll);
    server->Forget();
    PickUp(*onHat);
    ASSERT_TRUE(gDragGump);
    ASSERT_EQ(server->Count(kPickUp), 1u);
    DropAt(*onDoll);
    ASSERT_EQ(server->Count(kWearRequest), 1u);
    const standin::Received wear = server->Last(kWearRequest);
    // The item's serial takes bytes 1 to 4, the layer is at 5, and the wearer's serial starts at
    // 6.
    EXPECT_EQ(wear.u32(1), hat);
    EXPECT_EQ(wear.u8(5), kHatLayer);
    EXPECT_EQ(wear.u32(6), pPlayerObject->serial);
    // Letting go over the doll must send the request to wear in place of an ordinary drop, not in
    // addition to it.
    EXPECT_EQ(server->Count(kDrop), 0u);
    EXPECT_FALSE(gDragGump);
    ASSERT_TRUE(client->RunUntil([&] {
        const CDynamicObj* pWorn = pPlayerObject->worn(kHatLayer);
        return pWorn && pWorn->serial == hat;
    }));
    client->RunFrame();

    // Off the doll by its picture, and into the backpack where nothing lies.
    const std::optional<Point> onWornHat =
        PointOf(*pPaperdoll, [&](Point at) { return pPaperdoll->GetLayerAt(at, false) == kHatLayer; });
    // Searched only now, after the hat has left the bag, so the place it left counts as empty too.
    const std::optional<Point> inBag = PointOf(*pWindow, [&](Point at) { return !pWindow->GetItemAt(at); });
    ASSERT_TRUE(onWornHat && inBag);
    server->Forget();
    PickUp(*onWornHat);
    ASSERT_TRUE(gDragGump);
    ASSERT_EQ(server->Count(kPickUp), 1u);
    EXPECT_EQ(server->Last(kPickUp).u32(1), hat);
    DropAt(*inBag);
    ASSERT_EQ(server->Count(kDrop), 1u);
    const standin::Received drop = server->Last(kDrop);
    EXPECT_EQ(drop.u32(1), hat);
    // Naming the backpack as the container is what makes this a drop into the bag.
    EXPECT_EQ(drop.u32(10), backpack);
    EXPECT_EQ(server->Count(kWearRequest), 0u);
    ASSERT_TRUE(client->RunUntil([&] {
        const CDynamicObj* pMoved = CObjectManager::FindObject(hat);
        // The lookup may find nothing while the hat is on its way, so the pointer is tested before
        // its container is compared.
        return pMoved && pMoved->pContainer == FindContainer(backpack);
    }));
    EXPECT_EQ(pPlayerObject->worn(kHatLayer), nullptr);
}

TEST_F(PaperdollDrag, TheMailbagDroppedOnAResidentGivesThemTheGreetingCard)
{
    constexpr uint8_t kMessengerContact = 0xBB;
    constexpr Point kOnMailbag{85, 8};
    LogIn();
    OpenPaperdollAndBackpack();
    CPaperdollGump* pPaperdoll = Paperdoll();
    ASSERT_TRUE(pPaperdoll);
    // The backpack opened last and may cover the mailbag, whose point is fixed and not searched
    // for.
    pPaperdoll->BringToFront();
    client->RunFrame();

    // A resident in sight, where no window lies over them.
    const CMobile* pResident = nullptr;
    std::optional<Point> onResident;
    // The loop's condition is tested before the next resident is looked at, so onResident still
    // holds the point of the one that was chosen.
    for (size_t i = 0; i < host->town().residentCount() && !pResident; ++i) {
        const CMobile* pMobile = FindMobile(host->town().resident(i).serial);
        onResident = pMobile ? ScreenPointOn(*pMobile) : std::nullopt;
        const CGump* pUnder = onResident ? CGumpManager::GetGumpAt(*onResident, nullptr, Barks::None) : nullptr;
        // The topmost gump at the point must be the map itself; with anything else there, the drop
        // would reach that window and not the resident.
        if (pUnder && pUnder->IsMapGump())
            pResident = pMobile;
    }
    ASSERT_TRUE(pResident);
    server->Forget();
    PickUp(pPaperdoll->GumpToScreenCoords(kOnMailbag));
    // The card has a drag gump of its own on the paperdoll, separate from the gDragGump that
    // carries items.
    ASSERT_TRUE(pPaperdoll->mailbagDragGump) << "the card follows the pointer";
    DropAt(*onResident);
    EXPECT_FALSE(pPaperdoll->mailbagDragGump);
    ASSERT_EQ(server->Count(kMessengerContact), 1u);
    const standin::Received contact = server->Last(kMessengerContact);
    EXPECT_EQ(contact.u32(1), pResident->serial);
    EXPECT_EQ(contact.u32(5), pResident->serial);
}
