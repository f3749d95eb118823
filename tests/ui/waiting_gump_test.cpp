/*
 * Checks where the waiting box and its button lie and when Enter closes the box. Positions follow
 * from the gameplay window's size, which the first test switches between 640 x 480 and 800 x 600
 * along with gInGame. The boxes are top-level windows that stay open until Enter or a delete ends
 * them.
 */
#include "ui/waiting_gump.h"

#include "app/game_state.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_manager.h"
#include "support/gallery.h"
#include "ui/gump_fixture.h"

namespace {

class WaitingBoxes : public GumpFixture {
    void SetUp() override { StartOnSampleData(); }
};

// The sample art's corners are 44 pixels square and its buttons 64 x 20.
TEST_F(WaitingBoxes, AreCentredWithTheirButtonAtTheFoot)
{
    struct Case {
        const char* pName;
        WaitingBoxOptions options;
        Rect box;
        bool inGame = false; // on an 800 x 600 game area
    };
    // Odd remainders round up: (640 - 203) / 2 = 218.5 gives 219 and (480 - 121) / 2 = 179.5 gives
    // 180. The large box divides evenly, (640 - 356) / 2 = 142.
    const Case kCases[] = {
        {"waiting_box_small", {}, Rect::At({219, 180}, {203, 121})},
        {"waiting_box_large", {.busy = true, .large = true}, Rect::At({142, 134}, {356, 212})},
        {"waiting_box_in_game", {}, Rect::At({299, 240}, {203, 121}), true},
    };
    for (const Case& test : kCases) {
        gInGame = test.inGame;
        GraphicManager::setGameplayWindowPixelWidthAndHeight(test.inGame ? 800 : 640, test.inGame ? 600 : 480);
        auto& box =
            OpenTopLevel<CWaitingGump>("Verifying Account... please wait while the shard answers.", test.options);
        EXPECT_EQ(box.screenRect(), test.box) << test.pName;
        const CGump* pButton = box.firstChild();
        ASSERT_NE(pButton, nullptr);
        EXPECT_EQ(pButton->screenRect(),
                  Rect::At({test.box.left + (test.box.width() - 64) / 2, test.box.bottom - 40}, {64, 20}))
            << test.pName;
        DrawFrame();
        SaveScreenToGallery(test.pName);
        delete &box;
    }
    // The last case leaves the in-game state and the larger window size behind, and both are
    // global.
    gInGame = false;
    GraphicManager::setGameplayWindowPixelWidthAndHeight(640, 480);
}

// The steps that the player may not cancel hide the button: Enter must not close their box either.
TEST_F(WaitingBoxes, EnterActsAsTheButtonOnlyWhileItShows)
{
    // A weak handle shows whether the key press destroyed the box. This one survives, so the test
    // deletes it at the end.
    const Weak<CGump> waiting = &OpenTopLevel<CWaitingGump>("Connecting... ", WaitingBoxOptions{.busy = true});
    static_cast<CWaitingGump*>(waiting.get())->HideButton();
    waiting->HandleKeyPress(GumpKey::Enter);
    ASSERT_TRUE(waiting);
    EXPECT_FALSE(static_cast<CWaitingGump*>(waiting.get())->buttonShown());

    const Weak<CGump> told = &OpenTopLevel<CWaitingGump>("Connection lost", WaitingBoxOptions{});
    told->HandleKeyPress(GumpKey::Enter);
    EXPECT_FALSE(told);
    delete waiting.get();
}

} // namespace
