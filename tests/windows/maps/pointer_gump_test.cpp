/*
 * Feeds quest arrow packets to their handler and checks the one arrow window that results: its
 * art, place, visibility and blinking, and what a click on it sends. The handler sets the target,
 * and the tests call Update() before they look at the art. Directions are measured from the
 * player, whom the fixture places at (1046, 1046), or 0416 in the packets. The direction
 * arithmetic is also tested alone, without a window.
 */
#include "windows/maps/map_windows_fixture.h"

#include "app/game_state.h"
#include "net/handlers/targets.h"
#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "support/gallery.h"
#include "windows/maps/pointer_gump.h"
#include "world/location.h"
#include "world/player.h"

#include <utility>

namespace {

// The art number rises by one for each 32 units of angle: 4501 at 0, 4503 at 64, 4505 at 128, 4507
// at 192, then round to 4500 at 224. An angle of 197 is 5 past west and still shows the west
// arrow.
TEST(QuestArrow, TheWayIsTakenInTurnsOf256FromNorthAndPicksOneOfEightArrows)
{
    struct Case {
        Point to;
        int angle;
        int art;
    };
    const Case cases[] = {
        {{10, 0}, 64, 4503},   // east in tiles
        {{0, -10}, 0, 4501},   // north
        {{0, 10}, 128, 4505},  // south
        {{-10, 0}, 192, 4507}, // west
        {{-10, -10}, 224, 4500}, {{-10, -1}, 197, 4507}, {{10, 10}, 96, 4504},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(CalcArrowDirection({0, 0}, test.to), test.angle) << test.to.x << ", " << test.to.y;
        EXPECT_EQ(ArrowArtFor({0, 0}, test.to), test.art) << test.to.x << ", " << test.to.y;
    }
}

class QuestPointer : public MapWindows {
protected:
    void SetUp() override
    {
        MapWindows::SetUp();
        pPlayerObject = new CPlayerMobile(1, Body::Man);
        pPlayerObject->position = {1046, 1046, 0};
    }

    void TearDown() override
    {
        // The windows go first, while the player they measure from still exists. The exchange then
        // leaves the global null for the next test.
        MapWindows::TearDown();
        delete std::exchange(pPlayerObject, nullptr);
    }

    static CGump* Pointer() { return FindTopLevelGump(&CGump::IsPointerGump); }

    // True when every pixel of the frame equals the plain art, so another arrow or the same one in
    // a hue gives false. The frame's own size sets the range that is compared.
    static bool ShowsArt(const CGump& pointer, GumpArt art)
    {
        const PixelView picture = pointer.frame();
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.at({x, y}) != GetGumpArtPixel(art, {x, y}))
                    return false;
            }
        }
        return true;
    }
};

TEST_F(QuestPointer, ATargetToTheEastShowsTheEastArrowAndAHiddenArrowKeepsItsPlace)
{
    Handle(HandleQuestArrow, "BA 01 0424 0416"); // (1060, 1046)
    CGump* pPointer = Pointer();
    ASSERT_NE(pPointer, nullptr);
    pPointer->Update();
    EXPECT_TRUE(ShowsArt(*pPointer, 4503));
    EXPECT_TRUE(pPointer->visible);
    SaveToGallery("quest_arrow", pPointer->frame());

    const Point place = pPointer->position;
    // A first byte of 00 hides the arrow, and the coordinates sent with it do not move it.
    Handle(HandleQuestArrow, "BA 00 0010 0010");
    EXPECT_FALSE(pPointer->visible);
    EXPECT_EQ(pPointer->position, place);
    Handle(HandleQuestArrow, "BA 01 0416 0400"); // due north
    EXPECT_EQ(Pointer(), pPointer) << "one arrow, kept";
    pPointer->Update();
    EXPECT_TRUE(pPointer->visible);
    EXPECT_TRUE(ShowsArt(*pPointer, 4501));
    // The arrow survives this call, so a teardown that relied on it alone would leave the window
    // behind.
    CGumpManager::CloseAllGumps();
    EXPECT_EQ(Pointer(), pPointer) << "closing all windows keeps it";
}

TEST_F(QuestPointer, EveryEleventhUpdateBlinksInItsHue)
{
    Handle(HandleQuestArrow, "BA 01 0424 0416");
    CGump* pPointer = Pointer();
    int blinks = 0;
    for (int update = 0; update < 33; ++update) {
        pPointer->Update();
        // A blink is any update after which the picture differs from the plain east arrow. In 33
        // updates, one in eleven makes 3.
        blinks += !ShowsArt(*pPointer, 4503);
    }
    EXPECT_EQ(blinks, 3);
}

TEST_F(QuestPointer, AFarTargetLeavesTheArrowInTheGameAreasCornerPointingToIt)
{
    auto* pGameArea = new CMapGump;
    pGameArea->AddToParent(nullptr);
    // Puts the player's tile 320 pixels right of and 240 below the view's corner. The old view is
    // kept and restored at the end, because these globals outlive the test.
    const Point onPlayer = Location{1046, 1046}.topCorner() - Point{320, 240};
    const Point view{std::exchange(gViewLeft, onPlayer.x), std::exchange(gViewTop, onPlayer.y)};
    Handle(HandleQuestArrow, "BA 01 0500 0416"); // 234 tiles east: far off to the lower right
    CGump* pPointer = Pointer();
    pPointer->Update();
    // East in tiles runs to the lower right on the screen, so the arrow is held with its lower
    // right corner on that of the game area.
    const Point farCorner{gGameAreaX + gGameplayWindowPixelWidth, gGameAreaY + gGameplayWindowPixelHeight};
    const Point arrowEnd = pPointer->position + Point{pPointer->size.width, pPointer->size.height};
    EXPECT_EQ(arrowEnd, farCorner);
    EXPECT_TRUE(ShowsArt(*pPointer, 4503));

    // 0300 is 768, which is 278 tiles north. North runs to the upper right, so the arrow touches
    // the right and top edges while its art still follows the tile direction.
    Handle(HandleQuestArrow, "BA 01 0416 0300"); // far north: off the upper right
    pPointer->Update();
    EXPECT_EQ(pPointer->position, (Point{farCorner.x - pPointer->size.width, gGameAreaY}));
    EXPECT_TRUE(ShowsArt(*pPointer, 4501));
    delete pGameArea;
    gViewLeft = view.x;
    gViewTop = view.y;
}

TEST_F(QuestPointer, EachButtonOnTheArrowTellsTheServerWhichAndLeavesItShown)
{
    Handle(HandleQuestArrow, "BA 01 0424 0416");
    CGump* pPointer = Pointer();
    pPointer->Update();
    gInGame = true;
    const Point middle = pPointer->position + Point{pPointer->size.width / 2, pPointer->size.height / 2};
    // HitTest takes a point relative to the window, while Click takes one on the screen. The check
    // guards the clicks below, which would miss an arrow that is clear at its middle.
    ASSERT_TRUE(pPointer->HitTest(middle - pPointer->position)) << "the arrow is solid in its middle";
    Click(middle);
    RightClick(middle);
    // The last byte tells the buttons apart: 00 for the left and 01 for the right.
    EXPECT_EQ(Sent(), HexPackets({"BF 0006 0007 00", "BF 0006 0007 01"}));
    EXPECT_TRUE(pPointer->visible);
    gInGame = false;
}

} // namespace
