/*
 * Tests the controls of a window by their pixels and by what they report. The fixture puts small
 * solid arts in place, so one pixel of a drawn frame tells which art a control is showing. Each
 * Controls test starts with an Owner window at 100, 100, which records the button, change and
 * scroll calls that reach it. A test adds a control or opens a further window, moves the simulated
 * mouse and then compares pixels, positions or those records. The string search tests at the end
 * use no fixture.
 */
#include "app/core/string_search.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "shared/base/mouse.h"
#include "shared/base/multcli.h"
#include "ui/dumb_gump.h"
#include "ui/gump_fixture.h"
#include "ui/gump_tiles.h"
#include "ui/opt_scroll_bar.h"
#include "ui/sign_gump.h"
#include "ui/thumb_gump.h"
#include "ui/toggle_control_gump.h"
#include "ui/waiting_gump.h"

namespace {

// The colour of each is its number.
constexpr ButtonArt kArt{.normal = 10, .pressed = 11, .hover = 12};
constexpr GumpArt kFlashArt = 13;

struct Owner : PlainWindow {
    Owner() : PlainWindow({100, 100, 400, 400}) {}
    void HandleButtonPress(int id) override { pressed.push_back(id); }
    void HandleChildChanged(CGump&) override { ++changes; }
    void HandleScroll(int offset, int range, CThumbGump&) override { scrolled = {offset, range}; }
    void HandleScrollEnd(int offset, int range, CThumbGump&) override { dropped = {offset, range}; }

    std::vector<int> pressed;
    int changes = 0;
    Point scrolled;
    Point dropped;
};

class Controls : public GumpFixture {
protected:
    void SetUp() override
    {
        for (const GumpArt art : {10, 11, 12, 13, 250, 251, 252, 253, 254, 255, 256, 257})
            PutArt(art, {20, 20}, art);
        PutArt(14, {30, 10}, 14);
        PutArt(2600, {44, 44}, 1);
        for (const GumpArt art : {1150, 1153})
            PutArt(art, {60, 20}, art);
        // The arts have to be put before this, because Start installs the files and then brings up
        // the managers.
        Start();
        pOwner = &OpenTopLevel<Owner>();
    }

    // No position is given, so the button sits at the window's corner. With its 20 by 20 art it
    // covers 100 to 119 both ways, and kOnControl lies inside.
    CButtonGump& Button(ButtonMode mode)
    {
        return AddButton(*pOwner, {.art = kArt, .action = ForwardButtonPress, .mode = mode, .id = 7});
    }

    Pixel Shown() { return DrawFrame().at(kOnControl); }

    static constexpr Point kOnControl{110, 110};
    Owner* pOwner = nullptr;
};

TEST_F(Controls, AButtonShowsItsStateAndFiresOnReleaseAnywhere)
{
    CButtonGump& button = Button(ButtonMode::Click);
    // The first pixel of every art made by PutArt is 0, and a pixel of 0 is not hit. The button's
    // own corner therefore belongs to the window behind it.
    EXPECT_EQ(CGumpManager::GetGumpAt({100, 100}), pOwner);
    EXPECT_EQ(Shown(), kArt.normal);
    MoveTo(kOnControl);
    EXPECT_EQ(Shown(), kArt.hover);
    Press(kOnControl);
    EXPECT_EQ(Shown(), kArt.pressed);
    EXPECT_TRUE(pOwner->pressed.empty());
    // The button took the press, so letting go far outside it still fires.
    Release({5, 5});
    EXPECT_EQ(pOwner->pressed, std::vector{7});

    button.flashArt = kFlashArt;
    int flashes = 0;
    // Each round is one update and one drawn frame. The flash art shows in 4 of 24 rounds, one in
    // six on average.
    for (int update = 0; update < 24; ++update) {
        button.Update();
        flashes += Shown() == kFlashArt;
    }
    EXPECT_EQ(flashes, 4);

    RightClick(kOnControl);
    EXPECT_EQ(gFrontGump, nullptr);
}

TEST_F(Controls, ARepeatingButtonWaitsFiveTicksAndGetsTwoAnUpdate)
{
    Button(ButtonMode::Repeat);
    Press(kOnControl);
    // The counts are running totals. At two ticks an update the rounds end at ticks 2, 4, 6 and 8.
    // The first press, plus one more for each tick after the fifth, gives 1, 1, 2 and 4.
    for (const size_t expected : {1, 1, 2, 4}) {
        Wait(33);
        EXPECT_EQ(pOwner->pressed.size(), expected);
    }
    pOwner->holdCount = 9;
    // OnLButtonUp is called directly because Release would first run another mouse update with the
    // button still held.
    MouseManager::OnLButtonUp(kOnControl);
    Wait(33);
    EXPECT_EQ(pOwner->pressed.size(), 4u);
    EXPECT_EQ(pOwner->holdCount, 0);
}

// The arts' colours have no red, so hue 960 draws them all in the first colour of its ramp.
TEST_F(Controls, ADisabledButtonIsDrawnInHue960AndDoesNothing)
{
    constexpr Pixel kGreyed = 0x0ABC;
    gHueTable[959].colours[0] = kGreyed;
    CButtonGump& button = Button(ButtonMode::Click);
    button.disabled = true;
    MoveTo(kOnControl);
    EXPECT_EQ(Shown(), kGreyed);
    Click(kOnControl);
    EXPECT_EQ(Shown(), kGreyed);
    // Repeat mode acts while the button is held, so it needs its own check. Ten updates are well
    // past the five ticks after which an enabled button repeats.
    button.mode = ButtonMode::Repeat;
    Press(kOnControl);
    for (int update = 0; update < 10; ++update)
        Wait(33);
    Release(kOnControl);
    EXPECT_TRUE(pOwner->pressed.empty());
    button.SetDown(true);
    EXPECT_EQ(Shown(), kGreyed);
}

TEST_F(Controls, AToggleButtonFlipsUnlessDisabledAndMayCloseItsWindow)
{
    CButtonGump& button = Button(ButtonMode::Toggle);
    Click(kOnControl);
    button.disabled = true;
    Click(kOnControl);
    EXPECT_TRUE(button.isDown());
    EXPECT_EQ(pOwner->changes, 1);

    button.disabled = false;
    // With this action the click takes the whole window away, so neither button nor pOwner may be
    // used after it.
    button.action = DeleteGumpCallback;
    Click(kOnControl);
    EXPECT_EQ(gFrontGump, nullptr);
}

TEST_F(Controls, AButtonBelongsToOneViewOfItsWindow)
{
    CButtonGump& area = AddButton(*pOwner, {.area = ButtonArea(0, 0, 20, 20)});
    EXPECT_EQ(area.size, (Size{22, 21}));
    EXPECT_EQ(CGumpManager::GetGumpAt(kOnControl), &area);
    // The window itself is not minimised, so a button of the minimised view is no longer hit and
    // the window gets the point.
    area.minimised = true;
    EXPECT_EQ(CGumpManager::GetGumpAt(kOnControl), pOwner);
}

TEST_F(Controls, AThumbStaysOnItsTrack)
{
    // The thumb is 20 high and its track runs from 5 to 125, which leaves 125 - 5 - 20 = 100
    // pixels of travel. That is the range reported to the owner. A drag down by 30 gives y 35 and
    // offset 30, and the sideways movement is ignored.
    auto& thumb = pOwner->AddChild<CThumbGump>(ThumbLayout{.at = {0, 5}, .trackEnd = 125, .art = 10});
    Press(kOnControl);
    MoveTo({300, 140});
    EXPECT_EQ(thumb.position, (Point{0, 35}));
    EXPECT_EQ(pOwner->scrolled, (Point{30, 100}));
    Release({0, 479});
    EXPECT_EQ(pOwner->dropped, (Point{100, 100}));

    // The offset is 100 * index / count, added to the top at 5. Index 1 of 2 gives 55, and 999 of
    // 1000 gives 99.9, which is rounded to 100. An index past the count stops at the end, and a
    // count of 0 gives the top.
    for (const auto& [index, count, y] : {std::tuple{1, 2, 55}, {999, 1000, 105}, {9, 3, 105}, {4, 0, 5}}) {
        thumb.SetPos(index, count);
        EXPECT_EQ(thumb.position.y, y) << index << " of " << count;
    }
}

TEST_F(Controls, ACheckBoxFlipsUnlessDisabled)
{
    auto& box = pOwner->AddChild<CToggleControlGump>(ToggleLayout{.art = {10, 11}, .disabledArt = {12, 13}}, "", false);
    Click(kOnControl);
    EXPECT_EQ(Shown(), 11);
    box.disabled = true;
    // The field was set directly, so the box is told to redraw. Art 13 is the disabled picture of
    // a ticked box, which shows that the second click changed nothing.
    box.Redraw();
    Click(kOnControl);
    EXPECT_EQ(Shown(), 13);
    EXPECT_EQ(pOwner->changes, 1);
}

TEST_F(Controls, ACheckBoxShowsItsHoverArtWhileThePointerIsOnIt)
{
    // The box starts ticked. It goes from 11 to its hover twin 13, then the click unticks it under
    // the pointer to 12, and 10 is left once the pointer has gone.
    pOwner->AddChild<CToggleControlGump>(ToggleLayout{.art = {10, 11}, .hoverArt = {12, 13}}, "", true);
    EXPECT_EQ(Shown(), 11);
    MoveTo(kOnControl);
    EXPECT_EQ(Shown(), 13);
    Click(kOnControl);
    EXPECT_EQ(Shown(), 12);
    MoveTo({5, 5});
    EXPECT_EQ(Shown(), 10);
}

TEST_F(Controls, TheTrackOfAScrollBarActsAsTheArrowOnItsSide)
{
    struct Bar : OptScrollBar {
        void HandleButtonPress(int arrow) override { arrows.push_back(arrow); }
        std::vector<int> arrows;
    };
    auto& bar = pOwner->AddChild<Bar>();
    bar.Resize(0, 0, 205);
    bar.SetThumbPos(1, 2);
    const PixelView screen = DrawFrame();
    // The arrows take 20 rows at each end of the 205, so the track between them is 165 and the
    // thumb can travel 145. Half of that is 72.5, and 20 + 72.5 is rounded to 93, the thumb's
    // first row.
    for (const auto& [y, art] : {std::pair{19, 250}, {92, 256}, {93, 254}, {184, 256}, {185, 252}})
        EXPECT_EQ(screen.at({110, 100 + y}), art) << y;

    // Row 50 is above the thumb and counts as arrow 0. Row 150 is below it and counts as arrow 1,
    // which comes once for the press and once more by the third update, as with a repeating
    // button.
    Click({110, 150});
    Press({110, 250});
    for (int update = 0; update < 3; ++update)
        Wait(33);
    EXPECT_EQ(bar.arrows, (std::vector{0, 1, 1}));
}

TEST_F(Controls, TilesFillTheirStripInTurn)
{
    const Bitmap strip({30, 101}, "strip");
    DrawVerticalGumpTiles(10, 2, strip, 3, 5);
    // The strip opens with 10, goes on with 11 and 12 by turns and closes with 13. The row just
    // before 13 shows 11 again.
    for (const auto& [y, art] : {std::pair{2, 0}, {21, 10}, {22, 11}, {42, 12}, {74, 11}, {75, 13}, {95, 0}})
        EXPECT_EQ(strip.view().at({5, y}), art) << y;

    const Bitmap row({100, 10}, "row");
    // Tiles 30 wide start at 5, 35 and 65. The third would reach 94, but the clip ends it after
    // 79. Row 5 is read because row 0 holds the arts' zero pixels.
    TileGumpArtHorizontal({5, 0}, 14, row, {0, 0, 80, 10});
    for (const auto& [x, art] : {std::pair{4, 0}, {5, 14}, {79, 14}, {80, 0}})
        EXPECT_EQ(row.view().at({x, 5}), art) << x;
}

// Stands in for a text field: its corner shows the caret while it has the focus.
struct Field : PlainWindow {
    static constexpr Pixel kCaret = 0x7C00;
    Field() : PlainWindow({10, 10, 50, 30}, 3) {}
    void Draw(const Rect& clip) override
    {
        // The corner is written before the base class draws, so a change of focus shows in the
        // same frame.
        frames[0].view().row(0)[0] = gFocusGump == this ? kCaret : 3;
        PlainWindow::Draw(clip);
    }
    bool IsInputControlGump() const override { return true; }
};

TEST_F(Controls, ALargeWaitingBoxHoldsTheFocusAndTheBusyCursorAndGivesTheCaretBackOnEnter)
{
    constexpr Point kFieldCorner{110, 110};
    auto& field = pOwner->AddChild<Field>();
    // The field must have the focus before the box opens, since the box hands back the focus it
    // found.
    CGumpManager::SetFocus(&field);
    EXPECT_EQ(DrawFrame().at(kFieldCorner), Field::kCaret);

    pOwner->visible = false;
    auto& box =
        OpenTopLevel<CWaitingGump>("Connecting...", WaitingBoxOptions{.pHidden = pOwner, .busy = true, .large = true});
    gWaitingGump = &box;
    // Neither the drag nor the right click affects a large box. It stays centred: (640 - 356) / 2
    // = 142 and (480 - 212) / 2 = 134.
    Drag({320, 200}, {350, 230});
    RightClick({5, 5});
    EXPECT_EQ(box.screenRect(), Rect::At({142, 134}, {356, 212}));
    EXPECT_EQ(MouseManager::GetCursor(), CursorType::Busy);
    ASSERT_EQ(gFocusGump, &box);

    HandleSpecialKey(GumpKey::Enter);
    EXPECT_FALSE(gWaitingGump);
    EXPECT_EQ(gFrontGump, pOwner);
    EXPECT_EQ(gFocusGump, &field);
    EXPECT_TRUE(pOwner->visible);
    EXPECT_EQ(MouseManager::GetCursor(), CursorType::Pointer);
    EXPECT_EQ(DrawFrame().at(kFieldCorner), Field::kCaret);
}

TEST_F(Controls, AModalBoxClosesByItsButtonAlsoWhenItsSavedFocusIsGone)
{
    CGumpManager::SetFocus(pOwner);
    CGump* pBox = CGumpManager::OpenWaitingGump(u"Connection lost", {.pHidden = pOwner});
    EXPECT_EQ(pBox->size, (Size{203, 121}));
    // Colour 1 leaves no pixel of 0 in the frame, so the press at 320, 200 is sure to land on the
    // box.
    pBox->frames[0].Clear(1);
    // The window was both the saved focus and the one to show again, so the box has to close
    // without either.
    delete pOwner;
    Drag({320, 200}, {330, 210});
    Click({330, 280});
    EXPECT_EQ(gFrontGump, nullptr);
    EXPECT_FALSE(gModalGump);
    EXPECT_FALSE(gFocusGump);
}

TEST_F(Controls, APictureIsNeverHitOutlivesCloseAllAndCopiesItsArtWithTheZeros)
{
    Bitmap pixels({20, 20}, "test pixels");
    pixels.Clear(5);
    const Weak<CGump> picture =
        &OpenTopLevel<CDumbGump>(Point{100, 100}, Size{20, 20}, DumbPicture{.pixels = pixels, .art = kArt.normal});
    EXPECT_EQ(CGumpManager::GetGumpAt({105, 105}), pOwner);
    const PixelView screen = DrawFrame();
    // The art's zero corner replaces the 5 of the pixels, so what lies behind shows through. Had
    // zeros been skipped, 5 would be seen here.
    EXPECT_EQ(screen.at({100, 100}), 0x1234);
    EXPECT_EQ(screen.at({101, 100}), kArt.normal);

    CGumpManager::CloseAllGumps();
    EXPECT_TRUE(picture);
    EXPECT_EQ(gFrontGump, picture);
}

TEST_F(Controls, ASignIsHeldByItsPictureDraggedAndClosedByTheRightButton)
{
    const Weak<CGump> sign = &OpenTopLevel<CSignGump>(Point{10, 10}, kArt.normal, "For sale", nullptr);
    EXPECT_EQ(CGumpManager::GetGumpAt({10, 10}), nullptr);
    EXPECT_EQ(CGumpManager::GetGumpAt({11, 10}), sign);

    Drag({15, 15}, {115, 65});
    EXPECT_EQ(sign->position, (Point{110, 60}));
    EXPECT_EQ(MouseManager::GetCapture(), nullptr);
    // After the first drag the sign covers 110 to 129 across, so 130 is the first column beside
    // it.
    Drag({130, 70}, {200, 200});
    EXPECT_EQ(sign->position, (Point{110, 60})); // that press was on the window behind
    RightClick({115, 65});
    EXPECT_FALSE(sign);
    EXPECT_EQ(MouseManager::GetCapture(), nullptr);
}

TEST(StringSearch, FindsWithoutCaseAndCutsAtTheParenthesis)
{
    EXPECT_EQ(FindSubstringNoCase("BOB", "xxbobyy"), 2);
    // The text to find comes first, and one longer than the text searched gives -1.
    EXPECT_EQ(FindSubstringNoCase("abc", "ab"), -1);
    EXPECT_EQ(FindSubstringNoCase("", ""), 0);
    EXPECT_EQ(CutAtParenthesis("Far Step (Sela Oru)"), "Far Step");
    EXPECT_EQ(CutAtParenthesis("(x)"), "");
}

} // namespace
