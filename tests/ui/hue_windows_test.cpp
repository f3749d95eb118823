#include "app/named_options.h"
#include "net/client_sock.h"
#include "net/wire.h"
#include "render/pictures.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "standin/server.h"
#include "ui/gump_fixture.h"
#include "ui/thumb_gump.h"
#include "windows/hues/hue_control_gump.h"
#include "windows/hues/hue_picker_gump.h"

namespace {

constexpr Point kPickerAt{100, 100};
constexpr Graphic kDyedItem = 0x0FA9;
constexpr Pixel kItemGrey = PackPixel(10, 10, 10);

// The swatch colour of entry e is e + 1, so a swatch shows the number of the hue it stands for.
void FillHueTable()
{
    for (int entry = 0; entry < kHueCount; ++entry)
        gHueTable[entry].colours[kHueSwatchLevel] = static_cast<Pixel>(entry + 1);
}

class HueWindows : public GumpFixture {
protected:
    void SetUp() override
    {
        PutArt(2310, {280, 170}, 0x0421);
        PutArt(2117, {12, 17}, 0x2117);
        PutArt(2311, {60, 24}, 0x2311);
        PutArt(120, {110, 140}, 0x4210);
        PutArt(3604, {32, 32}, 0x3604);
        files.Put(FILEID_ART, kFirstItemArt + kDyedItem, SolidItemArt({20, 30}, kItemGrey));
        files.Put(FILEID_ART, kFirstItemArt + 0, SolidItemArt({10, 10}, kItemGrey)); // shown for a missing item
        Start();
        FillHueTable();
    }

    CHuePickerGump& OpenPicker(int initialHue = 3)
    {
        return OpenTopLevel<CHuePickerGump>(kPickerAt, 120, false, "", initialHue);
    }

    static CThumbGump& ThumbOf(CHuePickerGump& picker)
    {
        CThumbGump* pThumb = nullptr;
        for (CGump* pChild : picker.children())
            pThumb = pChild->IsThumbGump() ? static_cast<CThumbGump*>(pChild) : pThumb;
        return *pThumb;
    }

    // A point of the picker, on the screen.
    static Point On(Point inPicker) { return kPickerAt + inPicker; }
};

TEST_F(HueWindows, ThePickersSwatchesStandForEveryFifthHueInTheirShade)
{
    CHuePickerGump& picker = OpenPicker();
    struct Case {
        Point at;
        int shade;
        int hue;
    };
    // Worked out as row x 100 + column x 5 + shade + 2, with 8-pixel cells from (34, 34).
    constexpr Case kCases[] = {
        {{34, 34}, 0, 2},      {{41, 41}, 0, 2},     {{42, 34}, 0, 7},    {{34, 42}, 0, 102},
        {{193, 113}, 4, 1001}, {{193, 113}, 0, 997}, {{100, 60}, 2, 344}, {{186, 106}, 4, 1001},
    };
    for (const Case& each : kCases) {
        picker.shade = each.shade;
        EXPECT_EQ(picker.HueAt(each.at), each.hue) << each.at.x << ", " << each.at.y;
    }
}

// Hue 1 comes before the first shade; its grid starts at entry 0, and a hue 0 grid one entry before the table.
TEST_F(HueWindows, APickerOpenedOnHueOneOrZeroStaysInsideTheTable)
{
    CHuePickerGump& one = OpenPicker(1);
    EXPECT_EQ(one.shade, -1);
    PixelView screen = DrawFrame();
    EXPECT_EQ(screen.at(On({35, 35})), 1);
    EXPECT_EQ(screen.at(On({38, 38})), kWhite);
    Click(On({193, 113}));
    EXPECT_EQ(one.selectedHue, 900 + 95 + 1);
    one.HandleScroll(0, 136, ThumbOf(one));
    EXPECT_EQ(std::pair(one.shade, int{one.selectedHue}), std::pair(0, 997));
    delete &one;

    CHuePickerGump& zero = OpenPicker(0);
    EXPECT_EQ(zero.shade, -2);
    screen = DrawFrame();
    EXPECT_EQ(screen.at(On({35, 35})), 0x0421); // no entry: the picture behind shows
    EXPECT_EQ(screen.at(On({43, 35})), 5);
    zero.HandleScroll(10, 0, ThumbOf(zero));
    EXPECT_EQ(zero.shade, -2); // a track of no length changes nothing

    // A hue past the grid is marked nowhere, not on the shade track below it.
    zero.selectedHue = 1500;
    zero.Redraw();
    EXPECT_NE(DrawFrame().at(On({190, 150})), kWhite);
}

TEST_F(HueWindows, AClickAtTheGridsLastPixelInShadeFourPicksHue1001)
{
    CHuePickerGump& picker = OpenPicker(6); // hue 6 lies in shade (6 - 2) mod 5 = 4
    ASSERT_EQ(picker.shade, 4);
    Click(On({193, 113}));
    EXPECT_EQ(picker.selectedHue, 1001);

    // Its cell shows entry 1000, marked with a white plus; the first cell shows entry 5 in this shade.
    const PixelView screen = DrawFrame();
    EXPECT_EQ(screen.at(On({186, 106})), 1001);
    EXPECT_EQ(screen.at(On({190, 110})), kWhite);
    EXPECT_EQ(screen.at(On({189, 109})), 1001); // a corner of the plus is left alone
    EXPECT_EQ(screen.at(On({34, 34})), 6);
    EXPECT_EQ(picker.position, kPickerAt);
}

TEST_F(HueWindows, APressBesideTheGridMovesThePickerAndADragOnItRepicks)
{
    CHuePickerGump& picker = OpenPicker();
    Press(On({194, 50}));
    EXPECT_EQ(MouseManager::GetCursor(), CursorType::Pointer);
    Release(On({214, 60}));
    EXPECT_EQ(picker.position, (kPickerAt + Point{20, 10}));
    EXPECT_EQ(picker.selectedHue, 3);

    Press(picker.position + Point{34, 34}); // shade 1: hue 3
    MoveTo(picker.position + Point{42, 34});
    EXPECT_EQ(picker.selectedHue, 8);
    MoveTo(picker.position + Point{250, 34}); // off the grid the pick stays
    Release(picker.position + Point{250, 34});
    EXPECT_EQ(picker.selectedHue, 8);
    EXPECT_EQ(picker.position, (kPickerAt + Point{20, 10}));
}

TEST_F(HueWindows, TheShadeArrowsAndTheThumbMoveHueAndShadeTogether)
{
    CHuePickerGump& picker = OpenPicker(3);
    CThumbGump* pThumb = &ThumbOf(picker);
    const int range = 186 - 12 - 38;
    EXPECT_EQ(pThumb->offset(), 1 * (range + 1) / 4);

    Click(On({30, 150})); // the left arrow
    EXPECT_EQ(std::pair(picker.shade, int{picker.selectedHue}), std::pair(0, 2));
    EXPECT_EQ(pThumb->offset(), 0);
    Click(On({30, 150}));
    EXPECT_EQ(std::pair(picker.shade, int{picker.selectedHue}), std::pair(0, 2));

    for (int step = 0; step < 6; ++step)
        Click(On({190, 150})); // the right arrow, once more than there are shades
    EXPECT_EQ(std::pair(picker.shade, int{picker.selectedHue}), std::pair(4, 6));
    EXPECT_EQ(pThumb->offset(), range);

    picker.HandleScroll(range / 2, range, *pThumb);
    EXPECT_EQ(std::pair(picker.shade, int{picker.selectedHue}), std::pair(2, 4));
    picker.HandleScroll(range, range, *pThumb);
    EXPECT_EQ(std::pair(picker.shade, int{picker.selectedHue}), std::pair(4, 6));
}

TEST_F(HueWindows, TheOptionsFormAnswersItsColourItemOnEveryClose)
{
    enum class Close { Okay, RightClick, Deleted };
    struct Case {
        Close how;
        bool cancelled;
        bool storedInField = false; // then only a cancel reaches the item
    };
    constexpr Case kCases[] = {
        {Close::Okay, false},       {Close::RightClick, true},       {Close::Deleted, false},
        {Close::Okay, false, true}, {Close::RightClick, true, true},
    };
    for (const Case& each : kCases) {
        ColorChoice item;
        item.isHue = true;
        gPendingColorOptionItem = &item;
        CHuePickerGump& picker = OpenPicker(3);
        picker.notifyOptionItem = true;
        picker.storeInSecondOptionField = each.storedInField;
        gOptionHuePicker = &picker;
        Click(On({42, 34})); // hue 8
        if (each.how == Close::Okay)
            Click(On({210, 140}));
        else if (each.how == Close::RightClick)
            RightClick(On({5, 5}));
        else
            delete &picker;
        const int how = static_cast<int>(each.how);
        EXPECT_EQ(gFrontGump, nullptr) << how;
        if (each.storedInField && !each.cancelled) {
            EXPECT_EQ(gPendingColorOptionItem, &item) << how; // the field has it; the item hears nothing
            EXPECT_EQ(item.value, 0) << how;
            gPendingColorOptionItem = nullptr;
            continue;
        }
        EXPECT_EQ(gPendingColorOptionItem, nullptr) << how;
        EXPECT_EQ(item.value, each.cancelled ? 0 : 8) << how;
    }
}

TEST_F(HueWindows, TheDyeWindowSendsOneAnswerHoweverItCloses)
{
    WriteFile("cipher.cfg", TestCipherFile(100));
    standin::Server server(sandbox.installFolder());
    ASSERT_EQ(server.failure(), "");
    gClientSock = std::make_shared<CClientSock>();
    ASSERT_TRUE(gClientSock->Connect(server.endpoint()));

    auto& dye = OpenTopLevel<CHuePickerGump>(Serial{0x40000123}, uint16_t{0x0FAB}, Graphic{0x0FA9});
    EXPECT_EQ(dye.position, (Point{(640 - 280) / 2, (480 - 170) / 2}));
    EXPECT_EQ(std::pair(dye.shade, int{dye.selectedHue}), std::pair(1, 3));
    RightClick(dye.position + Point{5, 5}); // the dye window stays
    ASSERT_EQ(gFrontGump, &dye);
    Click(dye.position + Point{193, 113}); // shade 1: 900 + 95 + 1 + 2
    EXPECT_EQ(dye.selectedHue, 998);
    delete &dye; // as the window manager closes it

    const std::vector<uint8_t> expected = FromHex("95 40000123 0FAB 03E6");
    for (int pass = 0; pass < 100'000 && server.received().empty(); ++pass) {
        gClientSock->SelectPoll();
        server.Poll();
    }
    for (int pass = 0; pass < 1000; ++pass) { // long enough for a second answer to have come
        gClientSock->SelectPoll();
        server.Poll();
    }
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].bytes, expected);
    gClientSock.reset();
}

// The item stands halfway between the swatches' right edge (193) and the window's, ten pixels to the left, and
// halfway down: with a 20 x 30 item, at (216, 70). In 5:6:5 it is not moved to the left.
TEST_F(HueWindows, TheDyeWindowShowsTheItemInTheChosenHue)
{
    for (int level = 0; level < kChannelLevels; ++level)
        gHueTable[2].colours[level] = static_cast<Pixel>(0x100 + level); // hue 3, the dye window's first
    for (const bool use565 : {false, true}) {
        gUse565 = use565;
        auto& dye = OpenTopLevel<CHuePickerGump>(Serial{1}, uint16_t{2}, kDyedItem);
        const Point corner = dye.position + Point{use565 ? 226 : 216, 70};
        const PixelView screen = DrawFrame();
        EXPECT_EQ(screen.at(corner), ToScreenFormat(0x100 + 10)) << use565;
        EXPECT_EQ(screen.at(corner + Point{19, 29}), ToScreenFormat(0x100 + 10)) << use565;
        EXPECT_EQ(screen.at(corner + Point{-1, 0}), ToScreenFormat(0x0421)) << use565;
        EXPECT_EQ(screen.at(corner + Point{0, 30}), ToScreenFormat(0x0421)) << use565;
        delete &dye;
    }
    gUse565 = false;

    // An item without art shows item 0, 10 x 10: at ((280 - 193 - 10) / 2 + 193 - 10, 85 - 5).
    auto& missing = OpenTopLevel<CHuePickerGump>(Serial{1}, uint16_t{2}, Graphic{0x0FAA});
    const Point corner = missing.position + Point{221, 80};
    const PixelView screen = DrawFrame();
    EXPECT_EQ(screen.at(corner), 0x100 + 10);
    EXPECT_EQ(screen.at(corner + Point{9, 9}), 0x100 + 10);
    EXPECT_EQ(screen.at(corner + Point{10, 10}), 0x0421);
}

TEST_F(HueWindows, HueControlLayoutsFillTheirGrids)
{
    CGump& owner = OpenTopLevel<PlainWindow>(Rect{0, 0, 600, 400});
    auto& columns = owner.AddChild<CHueControlGump>(Rect::At({10, 10}, {125, 280}), 0, &owner, 3604, false);
    EXPECT_EQ(columns.HueOfCell(0, 0), 1001);
    EXPECT_EQ(columns.HueOfCell(3, 2), 1001 + 3 + 16);
    int capped = 0;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column)
            capped += columns.HueOfCell(row, column) == 1057;
    }
    EXPECT_EQ(capped, 8); // the one that is 1057 itself, and the seven after it
    EXPECT_EQ(columns.HueOfCell(7, 7), 1057);

    auto& rows = owner.AddChild<CHueControlGump>(Rect::At({140, 10}, {125, 280}), 3, &owner, 3604, false);
    constexpr int kRowStarts[] = {201, 401, 801, 102, 202, 402, 802, 103, 203};
    for (int row = 0; row < std::ssize(kRowStarts); ++row)
        EXPECT_EQ(rows.HueOfCell(row, 0), kRowStarts[row]) << row;
    EXPECT_EQ(rows.HueOfCell(0, 1), 206);
    EXPECT_EQ(rows.HueOfCell(2, 19), 801 + 95);
    EXPECT_EQ(rows.HueOfCell(1, 19), 401 + 95);

    // Smaller than its grid: every cell is a pixel, after margins of (5 mod 20) / 2 and (5 mod 50) / 2.
    auto& tiny = owner.AddChild<CHueControlGump>(Rect::At({420, 10}, {5, 5}), 3, &owner, 3604, false);
    tiny.HandleMouseMove({4, 4});
    EXPECT_EQ(std::pair(tiny.selectedRow, tiny.selectedColumn), std::pair(2, 2));

    auto& unknown = owner.AddChild<CHueControlGump>(Rect::At({280, 10}, {125, 280}), 9, &owner, 3604, false);
    EXPECT_EQ(unknown.rows(), 8);
    EXPECT_EQ(unknown.HueOfCell(0, 0), 1001);
}

struct HueOwner : PlainWindow {
    HueOwner() : PlainWindow({0, 0, 600, 400}) {}
    void HandleChildChanged(CGump& child) override
    {
        picks.push_back(static_cast<CHueControlGump&>(child).selectedHue);
        if (deleteChild)
            delete &child;
    }
    std::vector<int> picks;
    bool deleteChild = false;
};

TEST_F(HueWindows, AHueControlPicksByPointAndHidesOnAPress)
{
    auto& owner = OpenTopLevel<HueOwner>();
    auto& control = owner.AddChild<CHueControlGump>(Rect::At({10, 20}, {125, 280}), 0, &owner, 3604, false);
    // 8 columns of 15 pixels from x 2, 8 rows of 35 from y 0.
    const PixelView screen = DrawFrame();
    EXPECT_EQ(screen.at({10 + 2, 20}), 1002);            // entry 1001
    EXPECT_EQ(screen.at({10 + 2 + 6, 20 + 17}), kWhite); // the mark
    EXPECT_EQ(screen.at({10 + 0, 20 + 5}), 0x3604);      // the margin shows the background

    MoveTo({10 + 2 + 15, 20 + 35 * 2}); // column 1, row 2
    EXPECT_EQ(control.selectedHue, 1001 + 2 + 8);
    MoveTo({10 + 124, 20 + 279}); // the far corner, in the margins: the last cell
    EXPECT_EQ(std::pair(control.selectedRow, control.selectedColumn), std::pair(7, 7));
    Press({10 + 3, 20 + 1});
    EXPECT_EQ(control.selectedHue, 1001);
    EXPECT_FALSE(control.visible);
    EXPECT_EQ(owner.picks.back(), 1001);
    Release({10 + 3, 20 + 1});

    control.visible = true;
    owner.deleteChild = true;
    Press({10 + 3, 20 + 1});
    Release({10 + 3, 20 + 1});
    EXPECT_EQ(owner.firstChild(), nullptr);
}

} // namespace
