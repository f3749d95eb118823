/*
 * Drives the shared button actions through simulated presses, drags and waits: repeating quantity
 * buttons, forwarded ids, minimising to an icon and back, resizing by an outline, and the
 * journal's buttons and scrolling. Most tests open windows, send input at screen coordinates and
 * then read the state left in the window. The places of minimised icons are kept in two global
 * lists, gIconSlotX and gIconSlotY, so what one window takes or gives back decides where the next
 * icon goes. Tests that change screen or arrangement settings put them back before going on.
 */
#include "render/back_buffer.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "ui/button_actions.h"
#include "ui/gump_fixture.h"
#include "ui/resize_gump.h"
#include "ui/text_scroll.h"

namespace {

constexpr ButtonArt kArt{.normal = 10, .pressed = 11};

class ButtonActions : public GumpFixture {
protected:
    void SetUp() override
    {
        PutArt(10, {20, 20}, 10);
        PutArt(11, {20, 20}, 11);
        PutArt(2094, {24, 16}, 0x2094); // the resize handle
        Start();
    }

    void TearDown() override
    {
        GumpFixture::TearDown();
        // The lists of places are global and outlive a window. A place left over from one test
        // would shift the icons expected at (16, 16) in the next.
        gIconSlotX.clear();
        gIconSlotY.clear();
    }
};

// Adds up what its quantity button would have done.
struct Bill : PlainWindow {
    Bill() : PlainWindow({100, 100, 300, 300}) {}
    static void Increase(CGump& window)
    {
        // The cast holds because this action is given just to a button whose window is a Bill.
        auto& bill = static_cast<Bill&>(window);
        bill.steps.push_back(NextQuantityStep(bill));
    }
    std::vector<int> steps;
};

TEST_F(ButtonActions, HoldingAQuantityButtonStepsFasterUntilItIsLetGo)
{
    auto& bill = OpenTopLevel<Bill>();
    // The window's corner is at (100, 100), so this 20 x 20 button covers 110 to 129 both ways,
    // and a press at (115, 115) lands on it.
    AddButton(bill, {.at = {10, 10}, .art = kArt, .action = Bill::Increase, .mode = ButtonMode::Repeat});
    Press({115, 115});
    // Running to at least 110 steps goes past the point where the hold count stops, which is
    // checked below as 100.
    while (bill.steps.size() < 110)
        Wait(33);
    // The step grows with the number of repeats: the first 9 are by 1, the next 10 by 2, the next
    // 30 by 5, and from the 50th on by 10.
    std::vector<int> expected(9, 1);
    expected.insert(expected.end(), 10, 2);
    expected.insert(expected.end(), 30, 5);
    expected.insert(expected.end(), bill.steps.size() - expected.size(), 10);
    EXPECT_EQ(bill.steps, expected);
    EXPECT_EQ(bill.holdCount, 100);

    Release({5, 5}); // anywhere
    EXPECT_EQ(bill.holdCount, 0);
    Press({115, 115});
    // Letting go cleared the count, so a new press starts at 1 again and does not carry on at 10.
    EXPECT_EQ(bill.steps.back(), 1);
    Release({115, 115});
}

struct Forwarded : PlainWindow {
    Forwarded() : PlainWindow({100, 100, 300, 300}) {}
    // Stores the hold count as it is at the moment of the call, so the test can see that it was
    // already zero when the id arrived.
    void HandleButtonPress(int id) override { ids.push_back({id, holdCount}); }
    std::vector<std::pair<int, int>> ids;
};

TEST_F(ButtonActions, AForwardedPressCarriesTheButtonsId)
{
    auto& window = OpenTopLevel<Forwarded>();
    AddButtons(window, std::vector<ButtonLayout>{
                           {.at = {10, 10}, .art = kArt, .action = ForwardButtonPress, .id = 4},
                           {.at = {40, 10}, .art = kArt, .action = ForwardButtonPress, .id = 9},
                           {.at = {70, 10}, .art = kArt}, // no id of its own
                       });
    // A value other than zero, so that the reset by the next press shows.
    window.holdCount = 7;
    // This is the second button, which covers x from 140 to 159, so id 9 is recorded first.
    Press({145, 115});
    EXPECT_EQ(window.holdCount, 0); // zeroed by the press
    Release({145, 115});
    Click({115, 115});
    Click({110, 110}); // the transparent corner of the art misses
    EXPECT_EQ(window.ids, (std::vector<std::pair<int, int>>{{9, 0}, {4, 0}}));
    Click({175, 115});
    EXPECT_EQ(window.lastButtonId, 4); // a button without an id leaves the last one standing
}

TEST_F(ButtonActions, MinimisedWindowsFillTheIconGridColumnByColumn)
{
    std::vector<CGump*> windows;
    // The grid has 6 columns of 6 places, 36 in all, so the 37th window is the one left without a
    // place.
    for (int i = 0; i < 37; ++i)
        windows.push_back(&OpenTopLevel<PlainWindow>(Rect{200, 200, 300, 300}));
    for (CGump* pWindow : windows)
        MinimizeGump(*pWindow);

    // Places are 64 apart downwards and 96 across, starting at (16, 16). Window i stands at x = 16
    // + 96 * (i / 6) and y = 16 + 64 * (i % 6): for 35 that is 16 + 480 = 496 and 16 + 320 = 336.
    EXPECT_EQ(windows[0]->position, (Point{16, 16}));
    EXPECT_EQ(windows[1]->position, (Point{16, 80}));
    EXPECT_EQ(windows[2]->position, (Point{16, 144}));
    EXPECT_EQ(windows[5]->position, (Point{16, 336}));
    EXPECT_EQ(windows[6]->position, (Point{112, 16}));
    EXPECT_EQ(windows[35]->position, (Point{496, 336}));
    EXPECT_EQ(windows[36]->position, (Point{0, 0})); // the 37th finds none
    EXPECT_EQ(windows[36]->iconSlot, (Point{0, 0}));
    EXPECT_EQ(IconSlotCount(), 36u);
    EXPECT_GE(gIconSlotX.capacity(), 36u);
    EXPECT_EQ(gIconSlotX.capacity() % kIconSlotGrowth, 0u);
    EXPECT_TRUE(windows[0]->minimised);
    EXPECT_EQ(windows[0]->restorePosition, (Point{200, 200}));

    // Deleting a minimised window gives its place back, so the count falls from 36 to 35. The
    // pointer is then taken out of the list because it no longer points to a window.
    delete windows[1];
    windows.erase(windows.begin() + 1);
    EXPECT_EQ(IconSlotCount(), 35u);
    delete windows.back(); // held no place
    EXPECT_EQ(IconSlotCount(), 35u);
}

TEST_F(ButtonActions, ARestoredWindowGoesBackToWhereItsIconLastStood)
{
    CGump& window = OpenTopLevel<PlainWindow>(Rect{200, 200, 300, 300});
    MinimizeGump(window);
    window.position = {300, 40}; // the player moved the icon
    MinimizeGump(window);        // an icon stays as it is
    EXPECT_EQ(window.position, (Point{300, 40}));
    // Restoring does two things: it puts the window back at its full-size position and remembers
    // (300, 40), where the icon stood, for the next time it is minimised.
    RestoreGump(window);
    EXPECT_FALSE(window.minimised);
    EXPECT_EQ(window.position, (Point{200, 200}));
    window.position = {250, 210};
    RestoreGump(window); // and so does a full window
    EXPECT_EQ(window.position, (Point{250, 210}));
    window.position = {200, 200};
    EXPECT_EQ(IconSlotCount(), 1u); // still its own

    MinimizeGump(window);
    EXPECT_EQ(window.position, (Point{300, 40}));
    EXPECT_EQ(IconSlotCount(), 1u); // no new place
    // The grid place stays the one first given, even though the icon itself stands elsewhere.
    EXPECT_EQ(window.iconSlot, (Point{16, 16}));
    RestoreGump(window);

    // Another window minimised meanwhile does not take the restored one's place, so their icons never meet.
    CGump& next = OpenTopLevel<PlainWindow>(Rect{200, 200, 300, 300});
    // The first window is full size at this point but still owns (16, 16), so the new one gets the
    // next place down.
    MinimizeGump(next);
    EXPECT_EQ(next.position, (Point{16, 80}));
    window.position = {500, 300};
    MinimizeGump(window);
    window.position = {16, 16}; // moved back onto its place
    RestoreGump(window);
    delete &window;
    // Just the place of the second window is left. Had the deleted window given its place back
    // twice, or not at all, the lists would differ and later icons would overlap or leave gaps.
    EXPECT_EQ((std::vector{gIconSlotX, gIconSlotY}), (std::vector<std::vector<int>>{{16}, {80}})); // given back once
    CGump& last = OpenTopLevel<PlainWindow>(Rect{200, 200, 300, 300});
    MinimizeGump(last);
    EXPECT_EQ(last.position, (Point{16, 16}));
    delete &next;
    delete &last;

    // With arranging off, a window that has no remembered icon position goes to (0, 0). The
    // setting is global, so it is switched back on below.
    gAutoArrangeMinimized = false;
    CGump& other = OpenTopLevel<PlainWindow>(Rect{200, 200, 300, 300});
    MinimizeGump(other);
    EXPECT_EQ(other.position, (Point{0, 0}));
    gAutoArrangeMinimized = true;

    gScreenWidth = 128; // too narrow for a grid
    CGump& third = OpenTopLevel<PlainWindow>(Rect{20, 20, 30, 30});
    MinimizeGump(third);
    EXPECT_EQ(third.iconSlot, (Point{0, 0}));
    gScreenWidth = 640;

    CGump& status = OpenTopLevel<PlainWindow>(Rect{200, 200, 300, 300});
    // Frame 2 is filled with a value other than zero, so that the clearing by the first call can
    // be seen. The second call finds the window already minimised and must leave the frame alone,
    // or it would wipe the icon drawn there.
    status.CreateFrame(2, {100, 100}, "status frame2").Clear(0x1111);
    MinimizeGumpClearFrame(status);
    EXPECT_EQ(status.frame(2).at({50, 50}), 0);
    EXPECT_TRUE(status.minimised);
    status.frames[2].Clear(0x2222); // the icon drawn since stays
    MinimizeGumpClearFrame(status);
    EXPECT_EQ(status.frame(2).at({50, 50}), 0x2222);
}

// A window with a minimise button and an icon of 30 x 30.
struct Minimisable : PlainWindow {
    Minimisable() : PlainWindow({200, 200, 300, 300})
    {
        CreateFrame(kIconFrame, {30, 30}, "icon frame1").Clear(0x2222);
        // Matches the size of the icon frame, so an icon at (16, 16) reaches to 45 and the clicks
        // at (20, 20) below fall on it.
        minimisedSize = {30, 30};
        AddButton(*this, {.at = {5, 5}, .art = kArt, .action = MinimizeGump});
    }
};

TEST_F(ButtonActions, TheMinimiseButtonMakesAnIconThatADoubleClickRestores)
{
    auto& first = OpenTopLevel<Minimisable>();
    auto& second = OpenTopLevel<Minimisable>();
    // Both windows lie at the same spot, so the click goes to the one opened last. Once that is an
    // icon, the same click reaches the first window.
    Click({210, 210}); // the front one
    EXPECT_TRUE(second.minimised);
    EXPECT_EQ(second.position, (Point{16, 16}));
    Click({210, 210});
    EXPECT_EQ(first.position, (Point{16, 80}));

    Click({20, 20});
    EXPECT_TRUE(second.minimised); // a single click leaves the icon
    // Lets the single click lapse. Without the wait it would pair with the next click and restore
    // the window one click too early.
    Wait(600);
    Click({20, 20});
    Click({20, 20});
    EXPECT_FALSE(second.minimised);
    EXPECT_EQ(second.position, (Point{200, 200}));
    EXPECT_TRUE(first.minimised);
}

struct Resized : PlainWindow {
    explicit Resized(const Rect& area) : PlainWindow(area) {}
    // Records the request and leaves the window's size alone, so the test sees just what the
    // handle asked for.
    void Resize(Size extent, int argument) override { got = {extent, argument}; }
    std::pair<Size, int> got;
};

TEST_F(ButtonActions, ResizeHandlesKeepTheirWindowsWithinLimits)
{
    struct Case {
        GumpAction start;
        Point dragTo; // in the outline's coordinates, which start at the window's corner
        Size size;
    };
    // The window stands at (100, 60) and is 150 x 300.
    const Case kCases[] = {
        {StartTextWindowResize, {400, 10}, {150, 220}}, // only the height, at least 220
        {StartTextWindowResize, {10, 900}, {150, 400}}, // down to 480 - 60 - 20
        {StartBBMsgGumpResize, {10, 10}, {150, 260}},    {StartSkillGumpResize, {10, 300}, {150, 300}},
        {StartGMChatGumpResize, {10, 10}, {94, 98}},     // 93 made even
        {StartChatWindowResize, {900, 900}, {540, 420}}, // to the screen's corner
        {StartHTMLGumpResize, {301, 201}, {302, 201}},
    };
    for (const Case& each : kCases) {
        auto& window = OpenTopLevel<Resized>(Rect{100, 60, 250, 360});
        each.start(window);
        // Starting a resize opens an outline as the front window. The drag and the release go to
        // that outline, and the release passes the size on to the window and brings it back to the
        // front.
        ASSERT_NE(gFrontGump, &window);
        CGump* pOutline = gFrontGump;
        EXPECT_EQ(pOutline->position, window.position);
        pOutline->HandleMouseDrag(each.dragTo);
        pOutline->HandleLButtonUp(each.dragTo);
        EXPECT_EQ(gFrontGump, &window);
        EXPECT_EQ(window.got.first, each.size) << each.dragTo.x << ", " << each.dragTo.y;
        EXPECT_EQ(window.got.second, 0);
        delete &window;
    }

    // The pane of conference names (no chat window yet: a pane of no size) has its own limits and argument.
    auto& chat = OpenTopLevel<Resized>(Rect{100, 60, 250, 360});
    StartChatPaneResize(chat);
    EXPECT_EQ(static_cast<CResizeGump*>(gFrontGump)->outline(), (Size{40, 80})); // 5 x 4 grown to 39 made even
    gFrontGump->HandleMouseDrag({500, 500});
    gFrontGump->HandleLButtonUp({500, 500});
    // The drag to (500, 500) is cut to the pane's own limits. The argument 1 tells a pane resize
    // from a resize of the whole window, which passes 0.
    EXPECT_EQ(chat.got, std::pair(Size{90, 292}, 1));
}

TEST_F(ButtonActions, TheJournalsButtonsStandAboveItsResizeHandle)
{
    // The handle is 16 high; the other buttons have no art here.
    CGump& journal = OpenTopLevel<PlainWindow>(Rect{10, 10, 298, 310});
    AddJournalButtons(journal);
    std::vector<std::pair<Point, ButtonMode>> placed;
    // Positions are relative to the journal, and the comparison depends on the order of the
    // children too. The cast requires that each child is a button.
    for (CGump* pChild : journal.childrenBackToFront())
        placed.push_back({pChild->position, static_cast<CButtonGump*>(pChild)->mode});
    const std::vector<std::pair<Point, ButtonMode>> expected = {
        {{249, 56}, ButtonMode::Repeat}, {{249, 232}, ButtonMode::Repeat}, {{233, 232}, ButtonMode::Toggle},
        {{137, 281}, ButtonMode::Click}, {{137, 0}, ButtonMode::Click},
    };
    EXPECT_EQ(placed, expected);
}

TEST(TextScroll, TheJournalsArrowsStopAtBothEnds)
{
    constexpr int kHeights[] = {18, 36, 18};
    struct Case {
        TextScrollPosition from;
        bool down;
        TextScrollPosition to;
    };
    const Case kCases[] = {
        {{0, 0}, true, {0, 6}},   {{0, 12}, true, {1, 0}},  {{0, 14}, true, {1, 2}},
        {{2, 12}, true, {2, 17}}, {{2, 17}, true, {2, 17}}, {{1, 4}, false, {0, 16}},
        {{0, 4}, false, {0, 0}},  {{1, 10}, false, {1, 4}}, {{-1, 0}, true, {-1, 0}},
    };
    for (const Case& each : kCases) {
        // Works on a copy because the scroll functions change the position they are given.
        TextScrollPosition position = each.from;
        (each.down ? ScrollTextDown : ScrollTextUp)(position, std::span<const int>(kHeights), 6);
        EXPECT_EQ(std::pair(position.firstLine, position.offset), std::pair(each.to.firstLine, each.to.offset))
            << each.from.firstLine << " " << each.from.offset << (each.down ? " down" : " up");
    }
}

} // namespace
