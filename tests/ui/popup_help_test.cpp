/*
 * Checks when the help window opens, is replaced and closes, as seen through helpTextGump. The
 * fixture needs a window that passes for the map, both help settings on and the pointer at (200,
 * 200), around which the help is centred.
 */
#include "ui/popup_help_gump.h"

#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "ui/gump_fixture.h"

namespace {

using CGumpManager::helpTextGump;

class PopupHelp : public GumpFixture {
    void SetUp() override
    {
        struct GameArea : CGump {
            bool IsMapGump() const override { return true; }
        };
        Start();
        OpenTopLevel<GameArea>();
        gPopupHelpConfigured = gPopupHelpEnabled = true;
        MoveTo({200, 200});
    }
};

TEST_F(PopupHelp, OpensAroundThePointerAndClosesWhenItLeaves)
{
    ShowPopupHelp(u"A lantern");
    const Weak<CGump> first = helpTextGump;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->screenRect(), (Rect{120, 150, 280, 250}));

    ShowPopupHelp(u"A key");
    // The old window outlives a second call until gPopupHelpPersistant is false; then the call
    // replaces it.
    EXPECT_TRUE(first);
    gPopupHelpPersistant = false;
    ShowPopupHelp(u"A key");
    EXPECT_FALSE(first);

    MoveTo({121, 151});
    EXPECT_TRUE(helpTextGump);
    MoveTo({120, 151});
    EXPECT_FALSE(helpTextGump);
}

TEST_F(PopupHelp, WhenStickyStaysUntilARightClickAndReturnsToWhereItWasDragged)
{
    gPopupHelpSticky = true;
    ShowPopupHelp(u"A lantern");
    helpTextGump->HandleLButtonDown({2, 2});
    helpTextGump->HandleMouseDrag({302, 202});
    helpTextGump->HandleLButtonUp({2, 2});
    RightClick({10, 10});
    ASSERT_TRUE(helpTextGump);
    RightClick({350, 250});
    EXPECT_FALSE(helpTextGump);

    ShowPopupHelp(u"A key");
    // The drag grabbed the window at (2, 2) and let go at (302, 202), so its corner was left at
    // (300, 200).
    EXPECT_EQ(helpTextGump->position, (Point{300, 200}));
}

} // namespace
