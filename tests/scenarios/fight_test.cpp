// The paperdoll, the status window and the health bars, and a fight with the stand-in's sparring partner, played
// with the mouse and the keyboard against the stand-in's host.
#include "app/game_state.h"
#include "net/handlers/status.h"
#include "net/login_lists.h"
#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli_login.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "standin/host.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/screen_points.h"
#include "windows/character/paperdoll_gump.h"
#include "windows/character/status_gump.h"
#include "windows/character/target_gump.h"
#include "windows/pregame/login_gump.h"
#include "windows/pregame/shard_map_gump.h"
#include "world/player.h"

#include "support/town_scenario.h"

#include <gtest/gtest.h>

namespace {

constexpr Serial kPartner = standin::Arena::kPartner;
constexpr uint8_t kTabKey = 0x09;
constexpr uint8_t kWarModeRequest = 0x72;
constexpr uint8_t kAttackRequest = 0x05;
constexpr uint8_t kStatusRequest = 0x34;
// In the paperdoll's own coordinates: the sums give (214, 245). Callers must pass it through
// GumpToScreenCoords before they click.
constexpr Point kStatusButton{185 + 29, 233 + 12};
// The constructor's hook halves this in integer arithmetic: 25 / 2 moves the host's clock on by 12
// each time it runs.
constexpr uint32_t kPass = 25;
constexpr Hue kGhostHue = 6;

class Fight : public TownScenario {
protected:
    // The hook reads standInClock each time it runs, so a test can start the host's clock halfway
    // through.
    Fight()
    {
        client->OnEveryPass([this] {
            if (standInClock)
                host->Advance(kPass / 2);
        });
    }

    // Goes through the same windows as a person would. Each wait is needed because the next key
    // press acts on what the previous reply brought up. It returns nothing because gtest's ASSERT
    // macros work only in void functions.
    void LogIn()
    {
        ASSERT_TRUE(ConnectToLoginServer());
        VerifyAccount("fighter", "", gNextLoginKey);
        ASSERT_TRUE(client->RunUntil([] { return !gGameServers.empty(); }));
        ASSERT_TRUE(gShardMapGump);
        client->Press(13);
        ASSERT_TRUE(client->RunUntil([] { return !gCharacterListNames[0].empty(); }));
        client->Press(13);
        // The partner is waited for as well as the player, since the tests use
        // FindMobile(kPartner) straight away.
        ASSERT_TRUE(client->RunUntil([] { return gInGame && FindMobile(kPartner); }));
        client->RunFrame();
        // Drops what the login itself sent, so that exact counts, such as one status request, take
        // in only what the test causes.
        server->Forget();
    }

    // With a null object or no point to be found it records a failure and returns (0, 0). EXPECT
    // is used because the function returns a value.
    static Point PointOn(const CDrawItem* pObject)
    {
        const std::optional<Point> on = pObject ? ScreenPointOn(*pObject) : std::nullopt;
        EXPECT_TRUE(on.has_value());
        return on.value_or(Point{});
    }

    void DoubleClickOn(const CDrawItem* pObject)
    {
        const Point on = PointOn(pObject);
        client->MoveMouse(on);
        client->DoubleClick(on);
        client->Pass();
    }

    void ClickAt(Point at)
    {
        client->MoveMouse(at);
        client->Click(at);
        client->Pass();
    }

    // Returns null, with a failure recorded, if the window never opens, so callers check the
    // result. The cast relies on IsPaperdollGump having picked the window.
    CPaperdollGump* OpenOwnPaperdoll()
    {
        DoubleClickOn(pPlayerObject);
        EXPECT_TRUE(client->RunUntil([] { return FindTopLevelGump(&CGump::IsPaperdollGump, pPlayerObject); }));
        client->RunFrame();
        return static_cast<CPaperdollGump*>(FindTopLevelGump(&CGump::IsPaperdollGump, pPlayerObject));
    }

    // Null while the mobile has no status window, which lets tests poll it inside RunUntil.
    static CStatusGump* StatusOf(const CDrawItem* pMobile)
    {
        return static_cast<CStatusGump*>(FindTopLevelGump(&CGump::IsStatusGump, pMobile));
    }

    // The pixels of a frame of the screen, in the window's own coordinates.
    static Pixel ScreenPixelAt(const CGump& gump, Point at) { return ScreenPixels().at(gump.GumpToScreenCoords(at)); }

    bool standInClock = false;
};

} // namespace

TEST_F(Fight, ThePaperdollOpensTheStatusWindowWhichShowsThePlayersNumbers)
{
    LogIn();
    CPaperdollGump* pPaperdoll = OpenOwnPaperdoll();
    ASSERT_NE(pPaperdoll, nullptr);
    EXPECT_EQ(pPaperdoll->title, "Zorlan Player");
    EXPECT_EQ(pPaperdoll->screenPosition(), (Point{gScreenWidth - 248, 0}));
    SaveScreenToGallery("paperdoll_own");

    ClickAt(pPaperdoll->GumpToScreenCoords(kStatusButton));
    // The window can be there before its numbers, so the wait is for the gold to arrive and not
    // just for the window.
    ASSERT_TRUE(client->RunUntil([] { return StatusOf(pPlayerObject) && StatusOf(pPlayerObject)->info.gold == 1250; }));
    const CStatusGump& status = *StatusOf(pPlayerObject);
    EXPECT_FALSE(status.minimised) << "the player's own opens in full";
    EXPECT_EQ(status.info.name, "Zorlan Player");
    EXPECT_EQ(status.info.strength, 45);
    EXPECT_EQ(status.info.hits, 100);
    EXPECT_EQ(pPlayerObject->strength, 45);
    client->RunFrame();
    SaveScreenToGallery("status_full");

    // The window's minimise corner turns it into the player's bar, whose gauges are full.
    ClickAt(status.GumpToScreenCoords({250, 124}));
    client->Run(200);
    const CStatusGump* pBar = StatusOf(pPlayerObject);
    ASSERT_TRUE(pBar);
    EXPECT_TRUE(pBar->minimised);
    // The three gauges lie 13 rows apart and start at x 34. Column 108 is the last of a gauge's
    // 109, so a match there means the gauge is filled to its end. For y 12, window pixel (142, 17)
    // must equal art pixel (108, 5).
    for (const int y : {12, 25, 38}) {
        EXPECT_EQ(ScreenPixelAt(*pBar, {34 + 108, y + 5}), GetGumpArtPixel(2054, {108, 5})) << y;
        // Without this the comparison above would also pass if both pixels were blank.
        EXPECT_NE(ScreenPixelAt(*pBar, {34 + 108, y + 5}), 0) << y;
    }
    SaveScreenToGallery("status_bar_player");
}

TEST_F(Fight, TheSparringPartnersPaperdollHasOnlyTheStatusButtonWhichOpensItsBar)
{
    LogIn();
    DoubleClickOn(FindMobile(kPartner));
    ASSERT_TRUE(client->RunUntil([] { return FindTopLevelGump(&CGump::IsPaperdollGump, FindMobile(kPartner)); }));
    auto* pPaperdoll = static_cast<CPaperdollGump*>(FindTopLevelGump(&CGump::IsPaperdollGump, FindMobile(kPartner)));
    int buttons = 0;
    for (const CGump* pChild : pPaperdoll->children())
        buttons += pChild->IsButtonGump();
    EXPECT_EQ(buttons, 1);
    client->RunFrame();
    SaveScreenToGallery("paperdoll_other");

    ClickAt(pPaperdoll->GumpToScreenCoords(kStatusButton));
    ASSERT_TRUE(client->RunUntil([] { return StatusOf(FindMobile(kPartner)); }));
    EXPECT_TRUE(StatusOf(FindMobile(kPartner))->minimised) << "another's status is its bar";
    EXPECT_EQ(server->Count(kStatusRequest), 1u);
    // The reply to the status request must be in before the hits are changed below; arriving
    // later, it could overwrite them.
    ASSERT_TRUE(client->RunUntil([] { return StatusOf(FindMobile(kPartner))->info.maxHits == 50; }));

    // Half the hits fill half the gauge's 109 pixels.
    server->Send(standin::Make(0xA1).u32(kPartner).u16(100).u16(50));
    client->Run(300);
    const CStatusGump& bar = *StatusOf(FindMobile(kPartner));
    EXPECT_EQ(bar.info.hits, 50);
    // 50 of 100 hits on 109 pixels is 54.5, cut to 54. Columns 0 to 53 are therefore filled and
    // show art 2054, while column 54 is the first to show the empty gauge, art 2053.
    EXPECT_EQ(ScreenPixelAt(bar, {34 + 53, 38 + 5}), GetGumpArtPixel(2054, {53, 5}));
    EXPECT_EQ(ScreenPixelAt(bar, {34 + 54, 38 + 5}), GetGumpArtPixel(2053, {54, 5}));
    SaveScreenToGallery("status_bar_other");
}

TEST_F(Fight, HoldingTabIsWarAndWithoutHoldingItTabToggles)
{
    LogIn();
    client->KeyDown(kTabKey);
    ASSERT_TRUE(client->RunUntil([] { return pPlayerObject->warMode; }));
    // A second key-down with no release between, as a held key gives. The count of two below shows
    // that it sends no request of its own: one is for war, one for peace.
    client->KeyDown(kTabKey, {}, true);
    client->KeyUp(kTabKey);
    ASSERT_TRUE(client->RunUntil([] { return !pPlayerObject->warMode; }));
    EXPECT_EQ(server->Count(kWarModeRequest), 2u);

    gHoldTabForCombat = false;
    client->Press(kTabKey);
    ASSERT_TRUE(client->RunUntil([] { return pPlayerObject->warMode; }));
    // Press includes the release, so this gives a wrongly handled release time to show itself.
    client->Run(200);
    EXPECT_TRUE(pPlayerObject->warMode) << "letting go changes nothing";
    client->Press(kTabKey);
    ASSERT_TRUE(client->RunUntil([] { return !pPlayerObject->warMode; }));
    // The setting is a global and outlives the test body, so it is put back.
    gHoldTabForCombat = true;
}

TEST_F(Fight, ADoubleClickAttacksAndTheTargetBarFollowsTheFightUntilThePlayerDiesAGhostAndRises)
{
    LogIn();
    // War mode has to come first: in peace the same double click opens the partner's paperdoll.
    // Tab stays down until the player is dead, which keeps war mode on for the whole fight.
    client->KeyDown(kTabKey);
    ASSERT_TRUE(client->RunUntil([] { return pPlayerObject->warMode; }));

    DoubleClickOn(FindMobile(kPartner));
    ASSERT_TRUE(client->RunUntil([] { return gAttackTargetGump.get() != nullptr; }));
    // Byte 0 is the packet's id, so the serial starts at byte 1.
    EXPECT_EQ(server->Last(kAttackRequest).u32(1), kPartner);
    EXPECT_EQ(gAttackTargetSerial, kPartner);
    // Used only while the fight is on. After the player's death the window is looked up by its
    // type instead.
    CTargetGump& bar = *gAttackTargetGump;
    EXPECT_EQ(bar.serial, kPartner);
    client->RunFrame();
    const Point anchor = FindMobile(kPartner)->GetScreenAnchor();
    // The anchor is turned from view to screen coordinates, then half the bar's width is taken
    // off. With the game area and view both at (0, 0), an anchor at (400, 300) and a bar 100 wide,
    // the bar stands at (350, 310).
    EXPECT_EQ(bar.screenPosition(),
              (Point{gGameAreaX + anchor.x - bar.size.width / 2 - gViewLeft, gGameAreaY + anchor.y - gViewTop + 10}))
        << "centred below the feet";

    // The partner steps north: the bar goes with it.
    const standin::Place moved{1044, 1043, 0};
    server->Send(standin::UpdateMobile(kPartner, 400, moved, 0, 3));
    ASSERT_TRUE(client->RunUntil([] { return FindMobile(kPartner)->position == Location{1044, 1043, 0}; }));
    // Lets the step be walked out, so that the anchor is read from a mobile at rest.
    client->Run(1'000);
    const Point stepped = FindMobile(kPartner)->GetScreenAnchor();
    EXPECT_EQ(bar.screenPosition(),
              (Point{gGameAreaX + stepped.x - bar.size.width / 2 - gViewLeft, gGameAreaY + stepped.y - gViewTop + 10}));

    // The blows come on the stand-in's clock. The bar takes the partner's hits.
    standInClock = true;
    ASSERT_TRUE(client->RunUntil([&] { return bar.hits == 40; }));
    EXPECT_EQ(bar.maxHits, 50);
    EXPECT_EQ(pPlayerObject->hits, 88);
    client->RunFrame();
    SaveScreenToGallery("target_bar");

    // The partner falls and comes back; the fight goes on until the player falls.
    ASSERT_TRUE(client->RunUntil([] { return FindMobile(kPartner) == nullptr; }, 20'000));
    ASSERT_TRUE(client->RunUntil([] { return FindMobile(kPartner) != nullptr; }, 20'000));
    // Gives death a paperdoll to close; without one open, the check for null further down would
    // prove nothing.
    ASSERT_NE(OpenOwnPaperdoll(), nullptr);
    DoubleClickOn(FindMobile(kPartner));
    ASSERT_TRUE(client->RunUntil([] { return gDeathFadeStep != 0; }, 30'000));
    EXPECT_EQ(FindTopLevelGump(&CGump::IsPaperdollGump), nullptr) << "death closes the windows";
    EXPECT_EQ(FindTopLevelGump(&CGump::IsTargetGump), nullptr);
    // The fade can begin before the player's body has changed, so the ghost is waited for
    // separately.
    ASSERT_TRUE(client->RunUntil([] { return pPlayerObject->IsGhost(); }));
    client->KeyUp(kTabKey);
    client->Run(1'500);
    SaveScreenToGallery("death_fade");
    ASSERT_TRUE(client->RunUntil([] { return gDeathFadeStep == 0; }));
    client->RunFrame();
    SaveScreenToGallery("death_ghost");
    EXPECT_FALSE(pPlayerObject->warMode);
    EXPECT_EQ(pPlayerObject->hue, kGhostHue) << "pale, not a man without his clothes";

    // The stand-in brings the player back after a while.
    ASSERT_TRUE(client->RunUntil([] { return !pPlayerObject->IsGhost(); }, 30'000));
    EXPECT_EQ(pPlayerObject->hits, 100);
}

TEST_F(Fight, DraggingTheSparringPartnerOutOfTheWorldLeavesItsBarWhereItIsDropped)
{
    LogIn();
    const Point from = PointOn(FindMobile(kPartner));
    const Point to{120, 400};
    client->MoveMouse(from);
    client->Drag(from, to);
    ASSERT_TRUE(client->RunUntil([] { return StatusOf(FindMobile(kPartner)) != nullptr; }));
    const CStatusGump& bar = *StatusOf(FindMobile(kPartner));
    EXPECT_TRUE(bar.minimised);
    // The bar's left side is the drop point less half its width: a width of 140 would put it at
    // 120 - 70 = 50. Adding back the same integer half keeps an odd width from upsetting the
    // comparison.
    EXPECT_EQ(bar.screenPosition().x + bar.minimisedSize.width / 2, to.x) << "held at its middle";
    EXPECT_EQ(bar.screenPosition().y + bar.minimisedSize.height / 2, to.y);
    ASSERT_TRUE(client->RunUntil([&] { return bar.info.name == "Bram"; }));
    // Dragging out the bar asks for the status once, just as the paperdoll's button does.
    EXPECT_EQ(server->Count(kStatusRequest), 1u);
}
