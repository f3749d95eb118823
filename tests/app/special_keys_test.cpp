/*
 * Tests which window gets a key from HandleSpecialKey. Two overlapping windows write down the
 * codes they receive, and each test changes the focus, the visibility or the game state and
 * compares both lists. A key that shows up in neither list was dropped or used by the dispatcher
 * itself.
 */
#include "app/game_state.h"
#include "net/handlers/targets.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "ui/gump_fixture.h"
#include "ui/input_window.h"

namespace {

class KeyWindow : public PlainWindow {
public:
    using PlainWindow::PlainWindow;
    void HandleKeyPress(int code) override { keys.push_back(code); }

    std::vector<int> keys;
};

class SpecialKeys : public GumpFixture {
protected:
    void SetUp() override
    {
        Start();
        pBack = &OpenTopLevel<KeyWindow>(Rect{0, 0, 100, 100});
        // Opened last, so this is the front window.
        pFront = &OpenTopLevel<KeyWindow>(Rect{50, 50, 150, 150});
    }

    // Hands each key to the dispatcher, and answers what each window got.
    std::pair<std::vector<int>, std::vector<int>> Dispatch(std::initializer_list<int> keys)
    {
        // Emptied first, so each answer holds the keys of one call only.
        pBack->keys.clear();
        pFront->keys.clear();
        for (const int key : keys)
            HandleSpecialKey(key);
        return {pBack->keys, pFront->keys};
    }

    KeyWindow* pBack = nullptr;
    KeyWindow* pFront = nullptr;
};

using Keys = std::vector<int>;
constexpr int kLetter = 'x';
constexpr int kPageUp = GumpKey::PageUp;

} // namespace

TEST_F(SpecialKeys, TheFocusWindowTakesEveryKey)
{
    ASSERT_EQ(gFrontGump, pFront);
    for (const bool inGame : {false, true}) {
        gInGame = inGame;
        // The focus is put on the back window, so a key that went by front order would show up in
        // the wrong list.
        CGumpManager::SetFocus(pBack);
        EXPECT_EQ(Dispatch({GumpKey::Tab, GumpKey::Escape, GumpKey::Enter, kLetter, kPageUp}),
                  std::pair(Keys{GumpKey::Tab, GumpKey::Escape, GumpKey::Enter, kLetter, kPageUp}, Keys{}));
    }
}

TEST_F(SpecialKeys, WithoutAFocusOnlyEnterAndEscapeReachTheFrontScreenAndOnlyBeforeTheWorld)
{
    ASSERT_EQ(gFocusGump, nullptr);
    const std::initializer_list<int> keys = {GumpKey::Tab, GumpKey::Escape, GumpKey::Enter, kLetter, kPageUp};
    EXPECT_EQ(Dispatch(keys), std::pair(Keys{}, Keys{GumpKey::Escape, GumpKey::Enter}));
    pFront->visible = false; // a hidden window is passed over
    EXPECT_EQ(Dispatch(keys), std::pair(Keys{GumpKey::Escape, GumpKey::Enter}, Keys{}));
    gInGame = true;
    EXPECT_EQ(Dispatch(keys), std::pair(Keys{}, Keys{}));
}

TEST_F(SpecialKeys, EscapeFirstAnswersAPromptAndThenTakesDownTheTargetCursor)
{
    gInGame = true;
    gInputWindow = std::make_unique<CInputWindow>();
    CGumpManager::SetFocus(pFront);
    gPromptPending = true;
    gTargeting = true;
    // With both a prompt and a target cursor up, Escape is used up and only Tab reaches the focus
    // window. The flags are then cleared by hand, one at a time, until Escape gets through.
    EXPECT_EQ(Dispatch({GumpKey::Escape, GumpKey::Tab}), std::pair(Keys{}, Keys{GumpKey::Tab}));
    gPromptPending = false;
    EXPECT_EQ(Dispatch({GumpKey::Escape, GumpKey::Tab}), std::pair(Keys{}, Keys{GumpKey::Tab}));
    gTargeting = false;
    EXPECT_EQ(Dispatch({GumpKey::Escape}), std::pair(Keys{}, Keys{GumpKey::Escape}));
    gInputWindow.reset();
}
