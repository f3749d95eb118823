/*
 * Drives the drop-down list, its framed kind, the scrolling choice list, the choice panel and the
 * yes/no box with scripted mouse input, and checks their size, scrolling, choosing and closing.
 * The art is made of pieces in one flat colour, so a pixel read back from a drawn frame tells
 * which piece lies there. Most tests put a list over a field in a window that records what it is
 * told, and a choice shows up there as a change of the field. Several lists delete themselves on
 * closing, so a weak reference is taken while the list lives and looked at afterwards.
 */
#include "app/character_folder.h"
#include "net/client_sock.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "ui/choice_list_gump.h"
#include "ui/gump_fixture.h"
#include "ui/list_box_control_gump.h"
#include "ui/thumb_gump.h"
#include "ui/waiting_gump.h"
#include "ui/yes_no_gump.h"

namespace {

// The strip of a drop-down list: a top and a bottom piece of 8 rows, 120 wide, and middles of 14 rows, 100 wide.
constexpr GumpArt kStrip = 2485;
constexpr GumpArt kUpMark = 2435;
constexpr GumpArt kDownMark = 2437;
constexpr GumpArt kFrame = 3000;
constexpr int kStripEnd = 8;
constexpr int kRow = 14;

// Stands for the screen that owns a list. It keeps the changed gumps in the order they were
// reported, with repeats, so a test can check who was reported, how often and in which order.
struct Window : PlainWindow {
    Window() : PlainWindow({0, 0, 640, 480}) {}
    void HandleChildChanged(CGump& child) override { changed.push_back(&child); }
    void HandleChildClosed() override { ++closed; }

    std::vector<CGump*> changed;
    int closed = 0;
};

class Lists : public GumpFixture {
protected:
    void SetUp() override
    {
        // The last argument is the fill colour: 1 for the strip's two ends and 2 for its middles.
        // The marks, buttons and boxes below are filled with their own art number, so that a pixel
        // can be compared with the number directly.
        PutArt(kStrip, {120, kStripEnd}, 1);
        for (GumpArt middle = kStrip + 1; middle <= kStrip + 3; ++middle)
            PutArt(middle, {100, kRow}, 2);
        PutArt(kStrip + 4, {120, kStripEnd}, 1);
        PutArt(kUpMark, {10, 10}, kUpMark);
        PutArt(kDownMark, {10, 10}, kDownMark);
        for (const GumpArt art : {250, 251, 252, 253, 254, 255, 256, 257})
            PutArt(art, {19, 19}, art);
        for (const GumpArt mark : {2360, 2361, 2362})
            PutArt(mark, {10, 10}, mark);
        PutArt(2070, {180, 108}, 2070);
        for (GumpArt art = 2071; art <= 2076; ++art)
            PutArt(art, {40, 20}, art);
        Start();
        pWindow = &OpenTopLevel<Window>();
        // The field ends at y 70, which is where the tests open their drop-down lists.
        pField = &pWindow->AddChild<PlainWindow>(Rect{200, 50, 320, 70});
    }

    // Opens a list over the field as a user does, and returns with the left button still held: the
    // caller has to release it. The items' ids start at 100, so an id cannot be mistaken for a row
    // number. The list deletes itself when it closes, so the reference is good only until then.
    CListBoxControlGump& OpenList(Point at, int items, int rowLimit)
    {
        auto& list = *new CListBoxControlGump(at, kStrip, {.font = 1, .hue = 902}, rowLimit);
        for (int item = 0; item < items; ++item)
            list.AddItem(100 + item, "item " + std::to_string(item));
        Press({250, 60}); // on the field, whose window opens the list
        list.Open(*pField);
        return list;
    }

    Window* pWindow = nullptr;
    CGump* pField = nullptr;
};

TEST_F(Lists, AThirtyItemListScrollsARowATickWhileHeldBelowIt)
{
    CListBoxControlGump& list = OpenList({200, 70}, 30, 10);
    const Weak<CGump> alive = &list;
    // Ten of the thirty rows are shown: 2 * 8 + 10 * 14 = 156 high.
    EXPECT_EQ(list.size, (Size{120, 2 * kStripEnd + 10 * kRow}));
    // The centre of a 10 by 10 mark: its left edge is at 120 - 6 - 10 - 6 = 98, and its lower edge
    // meets the end of the last row shown.
    const Point downMark = list.screenPosition() + Point{120 - 6 - 10 - 6 + 5, 8 + 10 * kRow - 5};
    const Point upMark = list.screenPosition() + Point{120 - 6 - 10 - 6 + 5, 8 + 5};
    EXPECT_EQ(DrawFrame().at(downMark), kDownMark);
    // At the top of the list there is nothing to scroll up to, so the upper mark is absent; at the
    // far end the lower one is.
    EXPECT_NE(DrawFrame().at(upMark), kUpMark);

    // Scrolling stops at 20, since 30 items less 10 rows leaves the last item in the last row. The
    // five ticks beyond that must change nothing.
    for (int tick = 1; tick <= 25; ++tick) {
        // The place stays the same from tick to tick: being held there scrolls the list, not the
        // movement.
        MoveTo({250, 300});
        EXPECT_EQ(list.firstShown(), std::min(tick, 20));
    }
    EXPECT_NE(DrawFrame().at(downMark), kDownMark);
    EXPECT_EQ(DrawFrame().at(upMark), kUpMark);
    // Above the list it scrolls the other way, one row for this one tick.
    MoveTo({250, 10});
    EXPECT_EQ(list.firstShown(), 19);

    // Onto the fourth row shown, and let go there.
    MoveTo(list.screenPosition() + Point{30, kStripEnd + 3 * kRow + 5});
    // The row is counted over all items, not over those shown: 19 scrolled away plus 3 makes 22.
    EXPECT_EQ(list.hoveredRow(), 22);
    EXPECT_EQ(list.itemText(22), "item 22");
    // Letting go over a row is the choice. It must close the list, report the field once and give
    // the mouse back.
    Release(list.screenPosition() + Point{30, kStripEnd + 3 * kRow + 5});
    EXPECT_FALSE(alive);
    EXPECT_EQ(pWindow->changed, std::vector<CGump*>{pField});
    EXPECT_EQ(MouseManager::GetCapture(), nullptr);
}

TEST_F(Lists, AQuickClickOnTheFieldClosesTheListWithoutAChoice)
{
    // A row limit of 0 means no limit, so the list is as high as its three items need.
    CListBoxControlGump& list = OpenList({200, 70}, 3, 0);
    const Weak<CGump> alive = &list;
    EXPECT_EQ(list.size.height, 2 * kStripEnd + 3 * kRow);
    // The button comes up where it went down, on the field and not on a row, so the list closes
    // and no change is reported.
    Release({250, 60});
    EXPECT_FALSE(alive);
    EXPECT_TRUE(pWindow->changed.empty());
}

TEST_F(Lists, AListStaysOnTheScreenAndTakesAHundredItems)
{
    // Ten rows give 2 * 8 + 10 * 14 = 156. From y 400 that would end at 556, so the list moves up
    // to 324; with a row limit it ends at 460 and moves up to 304.
    const struct {
        int y;
        int rowLimit;
        int items;
        int expectedY;
        int expectedHeight;
    } kCases[] = {
        {400, 0, 10, 480 - 156, 156},  // moved up to the bottom of the screen
        {400, 10, 12, 460 - 156, 156}, // a scrolling one keeps 20 rows free below it
        {-5, 0, 1, 0, 30},
        {0, 0, 101, 0, 2 * kStripEnd + 100 * kRow}, // the 101st is ignored, and it cannot go above the top
    };
    for (const auto& c : kCases) {
        // These lists are never opened, so they can live on the stack and end with each round.
        CListBoxControlGump list({200, c.y}, kStrip, {.font = 1}, c.rowLimit);
        // Sixty letters go in and forty are kept, as the last check of the round shows.
        for (int item = 0; item < c.items; ++item)
            list.AddItem(item, std::string(60, 'w'));
        EXPECT_EQ(list.position.y, c.expectedY) << c.y << " " << c.items;
        EXPECT_EQ(list.size.height, c.expectedHeight) << c.y << " " << c.items;
        EXPECT_EQ(list.count(), std::min(c.items, 100));
        EXPECT_EQ(list.itemText(0).size(), 40u);
    }
}

// A text wider than the strip widens the list; the strip's ends stay at its edges and its middle fills the rest.
TEST_F(Lists, AWidenedListKeepsItsBackgroundUnderItsWholeWidth)
{
    CListBoxControlGump& list = OpenList({200, 70}, 3, 0);
    // The width is set directly, so the test does not depend on how wide a font draws a text.
    list.size.width = 200;
    const Point corner = list.screenPosition();
    const PixelView screen = DrawFrame();
    // Across the 200 pixels the top piece's colour reaches x 195, though its art is 120 wide, and
    // the middle's reaches 179. Row 55 lies in the bottom piece, which covers 50 to 57, and x 200
    // is the first column outside.
    const struct {
        Point at;
        Pixel colour;
    } kCases[] = {
        {{195, 3}, 1},       {{100, 3}, 1}, {{20, 20}, 2}, {{179, 20}, 2}, {{150, 2 * kStripEnd + 3 * kRow - 3}, 1},
        {{200, 20}, 0x1234}, // the window behind
    };
    for (const auto& c : kCases)
        EXPECT_EQ(screen.at(corner + c.at), c.colour) << c.at.x << ", " << c.at.y;
}

TEST_F(Lists, TheFramedListPicksWithASecondClick)
{
    auto& list = *new CFramedListBoxControlGump({200, 70}, kFrame, {150, 100}, {.font = 1, .hue = 902});
    list.AddItem(0, "first");
    list.AddItem(7, "second");
    list.AddItem(8, "third");
    // A whole click, so unlike in OpenList() the button is up when the list opens and a second
    // click has to choose.
    Click({250, 60});
    list.Open(*pField);
    const Weak<CGump> alive = &list;
    EXPECT_EQ(list.size, (Size{150, 100 + 3 * kRow})); // it grows by its items as the plain one does

    // The framed list has no end pieces: its rows start at its very top, so 2 * 14 + 3 lies in row
    // 2.
    MoveTo({250, 70 + 2 * kRow + 3});
    EXPECT_EQ(list.hoveredRow(), 2);
    MoveTo({250, 70 + 90});
    EXPECT_EQ(list.hoveredRow(), 2); // below the last item, which stays lit
    // Left of the list nothing is lit, unlike below its last item.
    MoveTo({100, 100});
    EXPECT_EQ(list.hoveredRow(), -1);

    // The field shows the first item already, so picking it tells no one.
    MoveTo({250, 72});
    Click({250, 72});
    EXPECT_FALSE(alive);
    EXPECT_TRUE(pWindow->changed.empty());

    // The first list is gone after its choice, so a new one is needed to pick an item other than
    // the first.
    auto& again = *new CFramedListBoxControlGump({200, 70}, kFrame, {150, 100}, {.font = 1});
    again.AddItem(0, "first");
    again.AddItem(7, "second");
    again.Open(*pField);
    MoveTo({250, 70 + kRow + 3});
    // The change is reported at the press already, before the button is let go.
    Press({250, 70 + kRow + 3});
    EXPECT_EQ(pWindow->changed, std::vector<CGump*>{pField});
    Release({250, 70 + kRow + 3});
}

// Writes to the box before deleting it, which needs the box to be whole when its callback runs.
// The cast holds because the tests give this callback to CYesNoGump boxes alone.
void Answer(CGump& box)
{
    static_cast<CYesNoGump&>(box).value = -1;
    delete &box;
}

TEST_F(Lists, TheYesNoBoxIsAnsweredOnlyByItsButtonsAndCanBeDragged)
{
    auto& box = OpenTopLevel<CYesNoGump>("Quit the game?", Answer, DeleteGumpCallback, 5);
    const Weak<CGump> alive = &box;
    // The box is centred: (640 - 180) / 2 = 230 and (480 - 108) / 2 = 186.
    EXPECT_EQ(box.screenRect(), Rect::At({230, 186}, {180, 108}));
    EXPECT_EQ(gModalGump, &box);
    EXPECT_FALSE(box.IsClosable());
    // The buttons' corners are at (100, 75) and (37, 75) in the box; the 5 added to both puts the
    // point inside the art.
    EXPECT_EQ(DrawFrame().at({230 + 100 + 5, 186 + 75 + 5}), 2074);
    EXPECT_EQ(DrawFrame().at({230 + 37 + 5, 186 + 75 + 5}), 2071);

    // Neither Enter, Escape nor a right click may count as an answer, so the box must outlive all
    // three.
    box.HandleEnter();
    box.HandleEscape();
    RightClick({300, 200});
    EXPECT_TRUE(alive);
    Drag({240, 196}, {260, 226});
    EXPECT_EQ(box.screenPosition(), (Point{250, 216}));
    Click({100, 100}); // the window behind gets nothing while the box is open
    EXPECT_EQ(gFrontGump, &box);

    // The buttons have moved with the box, so the click is reckoned from its new corner. Both
    // callbacks delete the box, so its end shows that the button was heard.
    Click({250 + 100 + 5, 216 + 75 + 5});
    EXPECT_FALSE(alive);
    EXPECT_EQ(gModalGump, nullptr);
    // A new box opens in the centre again, not where the last one was dragged to, and its other
    // button is tried.
    auto& other = OpenTopLevel<CYesNoGump>("Again?", Answer, DeleteGumpCallback, 0);
    const Weak<CGump> second = &other;
    Click({230 + 37 + 5, 186 + 75 + 5});
    EXPECT_FALSE(second);
}

// The list's rows start at its top, 10; a point two rows into it lies on the first entry whatever the font.
constexpr Point kFirstRow{200 + 40, 100 + 12};

TEST_F(Lists, AChoiceListPicksWhatIsHeldUntilTheNextUpdate)
{
    auto& list = *new CScrollChoiceGump(*pWindow, kFrame, {200, 100, 400, 300}, pField, false);
    const Weak<CGump> alive = &list;
    // One entry more than the hundred it keeps, each of 90 letters, of which 79 remain in the
    // narrow text as well as in the wide one. Entry 1 is made of the letter b.
    for (int entry = 0; entry < 101; ++entry)
        list.AddChoice(entry, std::string(90, 'a' + entry % 26));
    EXPECT_EQ(list.count, 100);
    EXPECT_EQ(std::string_view(list.choices[1].text.data()).size(), 79u);
    EXPECT_EQ(std::u16string_view(list.choices[1].wideText.data()), std::u16string(79, u'b'));

    // The list looks at the button during an update. Pressed and released between two updates, it
    // is never seen held, so nothing is chosen; the row is still highlighted.
    MouseManager::OnLButtonDown(kFirstRow); // let go before the mouse is looked at again
    MouseManager::OnLButtonUp(kFirstRow);
    MoveTo(kFirstRow);
    EXPECT_TRUE(alive);
    EXPECT_EQ(list.highlighted(), 0);
    Press({200 + 40, 100 + 195}); // below the rows
    MoveTo({200 + 40, 100 + 195});
    Release({200 + 40, 100 + 195});
    RightClick(kFirstRow); // not unless it is asked for
    EXPECT_TRUE(alive);

    // The arrows and the thumb scroll it; at the end of the track the last entry is first.
    const Point down = list.screenPosition() + Point{200 - 20 + 5, 200 - 20 + 5};
    // The list is 200 by 200; its arrows are in its last 20 columns, the lower one in the last 20
    // rows and the upper one at y 1. A click moves the list by one entry.
    Click(down);
    EXPECT_EQ(list.firstShown(), 1);
    Click(list.screenPosition() + Point{200 - 20 + 5, 1 + 5});
    EXPECT_EQ(list.firstShown(), 0);
    const Point thumb = list.screenPosition() + Point{200 - 20 + 5, 22 + 5};
    // Far more than the track is long: the thumb stops at the end, and entry 99 of 0 to 99 comes
    // first.
    Drag(thumb, thumb + Point{0, 300});
    EXPECT_EQ(list.firstShown(), 99);
    // The thumb is 19 high and rests on the lower arrow, so its top is now at 200 - 20 - 19 = 161;
    // a drag has to start from there.
    const Point thumbAtEnd = list.screenPosition() + Point{200 - 20 + 5, 200 - 20 - 19 + 5};
    Drag(thumbAtEnd, thumb - Point{0, 100});
    EXPECT_EQ(list.firstShown(), 0);

    // Held through an update, the same press is a choice: the field is reported, the owner is told
    // of the closing, and the list is gone.
    Press(kFirstRow);
    MoveTo(kFirstRow);
    EXPECT_FALSE(alive);
    EXPECT_EQ(pWindow->changed, std::vector<CGump*>{pField});
    EXPECT_EQ(pWindow->closed, 1);
}

TEST_F(Lists, AnEmptyListScrollsNowhereAndCanBeClosedWithTheRightButtonWhenAsked)
{
    auto& list = *new CScrollChoiceGump(*pWindow, kFrame, {200, 100, 400, 300}, pField, false);
    const Weak<CGump> alive = &list;
    // The thumb's place is the same as in a full list, but with no entries a drag must leave the
    // first one shown at 0.
    const Point thumb = list.screenPosition() + Point{200 - 20 + 5, 22 + 5};
    Drag(thumb, thumb + Point{0, 300});
    EXPECT_EQ(list.firstShown(), 0);
    Press(kFirstRow);
    MoveTo(kFirstRow);
    Release(kFirstRow);
    EXPECT_TRUE(pWindow->changed.empty());

    // The right button now closes the list, and that is no choice: no change is reported.
    list.rightButtonClosable = true;
    RightClick(kFirstRow);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(pWindow->changed.empty());
}

TEST_F(Lists, TheServerListConnectsAfterAPickAndGoesBackToTheMenuWithout)
{
    // The last argument makes this the list of servers, which sets Servername and sees to the
    // connection; the other tests pass false. It has no field to report.
    auto& list = *new CScrollChoiceGump(*pWindow, kFrame, {100, 100, 500, 400}, nullptr, true);
    list.AddChoice(3, "Isle of Zorlan");
    // The three marks stand at x 26, 40 and 54 of a row. Entry 3 leads the first and the third
    // order, so its row has marks 2360 and 2362 but not 2361.
    list.sortFirstIds = {3, 4, 3}; // first by time zone and by ping
    list.Redraw();
    const PixelView screen = DrawFrame();
    EXPECT_EQ(screen.at({100 + 26 + 5, 100 + 10 + 10 + 5}), 2360);
    EXPECT_NE(screen.at({100 + 40 + 5, 100 + 10 + 10 + 5}), 2361);
    EXPECT_EQ(screen.at({100 + 54 + 5, 100 + 10 + 10 + 5}), 2362);

    Press({100 + 80, 100 + 12});
    MoveTo({100 + 80, 100 + 12});
    Release({100 + 80, 100 + 12});
    EXPECT_EQ(Servername, "Isle of Zorlan");
    EXPECT_FALSE(list.closedWithoutChoice);

    delete pWindow; // the screen closes once the server is chosen, and the list with it
    ASSERT_TRUE(gWaitingGump);
    for (CGump* pChild : gWaitingGump->children())
        EXPECT_FALSE(pChild->visible);
    // Removed here so that the check at the end speaks of the second list and not of this one.
    delete gWaitingGump.get();

    gConnectionActive = true;
    // The old window was deleted, and the field with it: pWindow is set anew, and pField is not
    // used again in this test.
    pWindow = &OpenTopLevel<Window>();
    auto& closed = *new CScrollChoiceGump(*pWindow, kFrame, {100, 100, 500, 400}, nullptr, true);
    closed.rightButtonClosable = true;
    // Closed without a pick, the list drops the connection and opens no waiting window.
    RightClick({100 + 80, 100 + 12});
    EXPECT_FALSE(gConnectionActive);
    EXPECT_FALSE(gWaitingGump);
}

TEST_F(Lists, APanelTellsItsOwnerOfEveryPressAndStays)
{
    auto& panel = *new CPanelChoiceGump({200, 100, 400, 200}, *pWindow, pField, kFrame);
    panel.AddChoice(1, "north");
    panel.AddChoice(2, "south");
    // The press is reported at once with the panel itself; the update after it reports the field
    // and then the panel a second time.
    Press({210, 102});
    EXPECT_EQ(pWindow->changed, std::vector<CGump*>{&panel});
    MoveTo({210, 102});
    EXPECT_EQ(pWindow->changed, (std::vector<CGump*>{&panel, pField, &panel}));
    Release({210, 102});
    RightClick({210, 102});
    // The right click is noted but does not close the panel, so the test deletes it, and the owner
    // hears of one closing.
    EXPECT_TRUE(panel.closedWithoutChoice);
    EXPECT_FALSE(panel.IsClosable());
    delete &panel;
    EXPECT_EQ(pWindow->closed, 1);
}

} // namespace
