// What the town asks of a player, reached as a player reaches it, by a spoken word: the notice board's window, the
// two menus, the queries, the target cursors and a house to place, each answered and the answer heard.
#include "net/handlers/targets.h"
#include "platform/keys.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/multcli.h"
#include "shared/base/objects.h"
#include "standin/host.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/screen_points.h"
#include "support/town_login.h"
#include "support/town_scenario.h"
#include "ui/generic_gump.h"
#include "ui/toggle_control_gump.h"
#include "windows/menus/obj_picker_gump.h"
#include "windows/menus/string_picker_gump.h"
#include "windows/menus/string_query_gump.h"
#include "world/mobile.h"
#include "world/multis.h"
#include "world/player.h"

#include <gtest/gtest.h>

namespace {

namespace Key = platform::Key;

// The ids by which Answered and Last pick out the client's replies.
constexpr uint8_t kTarget = 0x6C;
constexpr uint8_t kMenuChoice = 0x7D;
constexpr uint8_t kTextEntryReply = 0xAC;
constexpr uint8_t kGumpReply = 0xB1;

class TownRequests : public TownScenario {
protected:
    // Forgetting what the login sent lets the tests count replies from zero.
    void SetUp() override
    {
        LogInToTown(*client);
        server->Forget();
    }

    // Goes through the keyboard, as a player's words do: nothing is said until Enter is pressed.
    void Say(std::u16string_view words)
    {
        client->Type(words);
        client->Press(Key::Enter);
    }

    // The first top-level window that is a T or derived from it, or null if there is none. A wait
    // can therefore test for null, and a test can also check that a window has closed.
    template <class T>
    static T* Shown()
    {
        for (CGump* pGump : TopLevelGumps()) {
            if (auto* pWindow = dynamic_cast<T*>(pGump))
                return pWindow;
        }
        return nullptr;
    }

    // The pointer is moved first, so that it is over the spot when the button goes down. The Pass
    // lets the click take effect before the caller looks at the result, as the notice board's test
    // does with the page.
    void ClickAt(Point at)
    {
        client->MoveMouse(at);
        client->Click(at);
        client->Pass();
    }

    // Waits for exactly one reply. Call Forget between two requests answered with the same id: the
    // old reply would otherwise satisfy the wait before the new one is sent.
    bool Answered(uint8_t id)
    {
        return client->RunUntil([&] { return server->Count(id) == 1; });
    }
};

} // namespace

TEST_F(TownRequests, TheNoticeBoardTurnsItsPagesAndHearsTheReply)
{
    Say(u"Show me the notice board");
    ASSERT_TRUE(client->RunUntil([] { return Shown<GenericGump>() != nullptr; }));
    const Point corner = Shown<GenericGump>()->screenPosition();
    client->RunFrame();
    SaveScreenToGallery("town_notice");
    ClickAt(corner + Point{306, 268}); // Next
    EXPECT_EQ(Shown<GenericGump>()->currentPage, 2);
    // Okay stands on the second page where Next stood on the first. Turning the page must send
    // nothing, or there would be two replies and the wait below would fail.
    ClickAt(corner + Point{306, 268}); // Okay
    ASSERT_TRUE(Answered(kGumpReply));
    EXPECT_EQ(server->Last(kGumpReply).u32(11), 7u);
    EXPECT_EQ(Shown<GenericGump>(), nullptr);
}

TEST_F(TownRequests, TheMenusAndTheQueriesAreAnswered)
{
    Say(u"pictures");
    ASSERT_TRUE(client->RunUntil([] { return Shown<CObjPickerGump>() != nullptr; }));
    client->MoveMouse({CObjPickerGump::kRow.left + 5, 69});
    client->RunFrame();
    SaveScreenToGallery("town_picture_menu");
    // The pictures stand side by side, so the widths of the first two lead to the left edge of the
    // third, and 5 more pixels lead into it. The reply counts choices from one, hence the 3 below.
    const int third = CObjPickerGump::kRow.left + GetItemArt(300).width() + GetItemArt(305).width() + 5;
    client->MoveMouse({third, 69});
    client->DoubleClick({third, 69});
    ASSERT_TRUE(Answered(kMenuChoice));
    EXPECT_EQ(server->Last(kMenuChoice).u16(7), 3);
    server->Forget();

    Say(u"menu");
    ASSERT_TRUE(client->RunUntil([] { return Shown<CStringPickerGump>() != nullptr; }));
    CStringPickerGump* pMenu = Shown<CStringPickerGump>();
    // Ticks the second entry, which the reply gives as 2. This click alone sends nothing: the
    // button at the foot, found from the window's bottom edge, does.
    ClickAt(pMenu->boxes[1]->screenPosition() + Point{4, 4});
    client->RunFrame();
    SaveScreenToGallery("town_text_menu");
    ClickAt(pMenu->screenPosition() + Point{168, pMenu->size.height - 36});
    ASSERT_TRUE(Answered(kMenuChoice));
    EXPECT_EQ(server->Last(kMenuChoice).u16(7), 2);
    server->Forget();

    Say(u"number");
    ASSERT_TRUE(client->RunUntil([] { return Shown<CStringQueryGump>() != nullptr; }));
    // No click is needed first, as the query takes the typing as soon as it is shown. The reply
    // carries the digits as text, from byte 12.
    client->Type(u"42");
    client->RunFrame();
    SaveScreenToGallery("town_number_query");
    client->Press(Key::Enter);
    ASSERT_TRUE(Answered(kTextEntryReply));
    EXPECT_EQ(server->Last(kTextEntryReply).text(12), "42");
}

TEST_F(TownRequests, TargetsAreAnsweredWithAResidentWithGroundAndAHouseIsPlacedWithItsPreview)
{
    Say(u"target");
    ASSERT_TRUE(client->RunUntil([] { return gTargeting; }));
    // The first resident whom the player can point at.
    const CMobile* pResident = nullptr;
    std::optional<Point> onResident;
    // A resident may be unknown to the client or have no spot to point at, and is then passed
    // over. The loop stops as soon as a point is found, so pResident is still the one it belongs
    // to. If none is found, the assertion below ends the test before pResident is used.
    for (size_t i = 0; i < host->town().residentCount() && !onResident; ++i) {
        pResident = FindMobile(host->town().resident(i).serial);
        onResident = pResident ? ScreenPointOn(*pResident) : std::nullopt;
    }
    ASSERT_TRUE(onResident);
    ClickAt(*onResident);
    ASSERT_TRUE(Answered(kTarget));
    EXPECT_EQ(server->Last(kTarget).u32(7), pResident->serial);
    server->Forget();

    // A reference to the player's own position, from which the tiles below are counted.
    const Location& at = pPlayerObject->position;
    Say(u"ground");
    ASSERT_TRUE(client->RunUntil([] { return gTargeting; }));
    const std::optional<Point> onLand = ScreenPointOnLand({at.x + 2, at.y + 1, 0});
    ASSERT_TRUE(onLand);
    ClickAt(*onLand);
    ASSERT_TRUE(Answered(kTarget));
    // Ground is told from an object by the 1 in this byte, and the tile's x follows at byte 11:
    // two more than the player's.
    EXPECT_EQ(server->Last(kTarget).u8(1), 1);
    EXPECT_EQ(server->Last(kTarget).u16(11), at.x + 2);
    server->Forget();

    Say(u"house");
    ASSERT_TRUE(client->RunUntil([] { return IsPlacementPreviewActive(); }));
    const std::optional<Point> site = ScreenPointOnLand({at.x + 3, at.y + 3, 0});
    ASSERT_TRUE(site);
    // The preview is drawn where the pointer is, so the pointer has to be on the site before the
    // frame that is saved.
    client->MoveMouse(*site);
    client->RunFrame();
    SaveScreenToGallery("town_house_preview");
    ClickAt(*site);
    ASSERT_TRUE(Answered(kTarget));
    EXPECT_EQ(server->Last(kTarget).u32(2), 0x53u);
    EXPECT_FALSE(IsPlacementPreviewActive());
    server->Forget();

    // Asked again, the house follows the pointer from tile to tile, and Escape takes it away with the cursor.
    Say(u"house");
    ASSERT_TRUE(client->RunUntil([] { return IsPlacementPreviewActive(); }));
    // The two tiles differ in both x and y, so a preview that followed only one direction would be
    // noticed.
    for (const Point tile : {Point{at.x + 2, at.y + 3}, Point{at.x + 3, at.y + 2}}) {
        const std::optional<Point> over = ScreenPointOnLand({tile.x, tile.y, 0});
        ASSERT_TRUE(over);
        client->MoveMouse(*over);
        // A frame has to run between moving the pointer and reading the cell where the house was
        // last put.
        client->RunFrame();
        EXPECT_EQ(gMultiTarget->lastCell().tile(), tile);
    }
    client->Press(Key::Escape);
    // Escape sends a reply too, so the server is not left waiting. Where the ground's x stood, it
    // has 0xFFFF.
    ASSERT_TRUE(Answered(kTarget));
    EXPECT_EQ(server->Last(kTarget).u16(11), 0xFFFF) << "a cancel";
    EXPECT_FALSE(gTargeting);
    EXPECT_FALSE(IsPlacementPreviewActive()) << "the house does not stay on the pointer";
}
