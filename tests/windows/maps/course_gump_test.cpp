#include "windows/maps/map_windows_fixture.h"

#include "net/handlers/targets.h"
#include "platform/clock.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "support/gallery.h"
#include "support/headless/devices.h"
#include "ui/button_gump.h"
#include "windows/maps/course_gump.h"

#include <memory>

namespace {

constexpr Serial kMap = 0x40000123;
constexpr Graphic kMapGraphic = 404;
// The town's course map: 200 x 200 pixels in a window of 244 x 261 at the screen's corner.
constexpr CourseMapView kTownMap{.art = kGenericMapArt, .world = {998, 998, 1098, 1098}, .picture = {200, 200}};
// Five pixels inside the button's corner, which gives (57, 10) in window coordinates. The window
// opens at (0, 0), so these serve as screen coordinates too.
constexpr Point kEditButton{244 / 2 - 70 + 5, 5 + 5};

class CourseMap : public MapWindows {
protected:
    void SetUp() override
    {
        MapWindows::SetUp();
        map = new CMapObj(kMap, kMapGraphic, 0);
    }

    void TearDown() override
    {
        delete map;
        MapWindows::TearDown();
    }

    // The window is top-level and the caller does not own it: the fixture's teardown closes it
    // unless the test deletes it first. Passing false leaves editing as a new window has it, which
    // is off.
    CGump& Open(bool editable = true)
    {
        CGump* pCourse = NewCourseGump(*map, kTownMap);
        pCourse->AddToParent(nullptr);
        if (editable)
            SetCourseEditable(*pCourse, true);
        return *pCourse;
    }

    // A single click counts once the double-click time has passed.
    void ClickAndWait(Point at)
    {
        Click(at);
        Wait(platform::kDoubleClickTime + 1);
    }

    // A pin edit from the server, in the picture's pixels.
    static void Plot(int command, int pin, Point at)
    {
        // The text is hex, so command and pin take two digits and each coordinate four. Pin (26,
        // 19) becomes 001A 0013 and lands at (50, 50) in the window.
        Handle(HandleMapPlot, Format("56 40000123 %02X %02X %04X %04X", command, pin, at.x, at.y));
    }

    static std::vector<Pixel> Pixels(const PixelView& picture)
    {
        // Rows are copied one by one because a view may have a pitch wider than its picture. The
        // copy also keeps its pixels when the window draws again, so frames from two moments can
        // be compared.
        std::vector<Pixel> pixels;
        for (int y = 0; y < picture.height; ++y)
            pixels.insert(pixels.end(), picture.row(y), picture.row(y) + picture.width);
        return pixels;
    }

    CMapObj* map = nullptr;
};

TEST_F(CourseMap, WithEditingOnAClickAddsAPinWhichTravelsRelativeToThePicture)
{
    Open();
    ClickAndWait({124, 131});
    EXPECT_EQ(map->pins, (std::vector<Point>{{124, 131}}));
    // Command 01 appends. The click at (124, 131) less (24, 31) is (100, 100), or 0064 0064.
    EXPECT_EQ(Sent(), HexPackets({"56 40000123 01 00 0064 0064"}));

    // A double click adds nothing, then or later.
    Click({60, 150});
    Click({60, 150});
    Wait(platform::kDoubleClickTime + 1);
    EXPECT_EQ(map->pins.size(), 1u);
    EXPECT_EQ(Sent(), HexPackets({}));
}

TEST_F(CourseMap, WithEditingOffAClickAddsNothingAndADragMovesTheWindow)
{
    CGump& course = Open(false);
    ClickAndWait({124, 131});
    EXPECT_TRUE(map->pins.empty());
    // The window moves by the drag's difference, (130, 120) less (100, 100), so it ends at (30,
    // 20) from the corner.
    Drag({100, 100}, {130, 120});
    EXPECT_EQ(course.position, (Point{30, 20}));
    EXPECT_EQ(Sent(), HexPackets({}));
}

TEST_F(CourseMap, AClickBesideALineInsertsAPinAtItsMiddle)
{
    Open();
    Plot(1, 0, {26, 19});  // (50, 50) in the window
    Plot(1, 0, {126, 19}); // (150, 50)
    // The click is 6 pixels below the line, near enough to count as on it. The new pin goes to the
    // line's middle, (100, 50), and not to the click.
    ClickAndWait({90, 56});
    EXPECT_EQ(map->pins, (std::vector<Point>{{50, 50}, {100, 50}, {150, 50}}));
    // Command 02 inserts, and 01 is the index the new pin takes. Its place (100, 50) travels as
    // (76, 19), or 004C 0013.
    EXPECT_EQ(Sent(), HexPackets({"56 40000123 02 01 004C 0013"}));

    // The server's moves and deletions count from 0.
    Plot(3, 2, {100, 100});
    EXPECT_EQ(map->pins, (std::vector<Point>{{50, 50}, {100, 50}, {124, 131}}));
    Plot(4, 0, {});
    EXPECT_EQ(map->pins, (std::vector<Point>{{100, 50}, {124, 131}}));
    // Command 5 clears the whole course, whatever pin number comes with it.
    Plot(5, 0, {});
    EXPECT_TRUE(map->pins.empty());
}

TEST_F(CourseMap, ADraggedPinMovesWithinTheWindowAndIsDeletedOutsideIt)
{
    CGump& course = Open();
    for (const Point at : {Point{26, 19}, Point{76, 19}, Point{126, 19}})
        Plot(1, 0, at);
    Press({100, 50}); // the middle pin
    MoveTo({120, 90});
    // A press takes the pin out of the list and the release puts it back at its old index, so code
    // that reads the pins during a drag sees one fewer.
    EXPECT_EQ(map->pins.size(), 2u) << "out of the course while it is dragged";
    SaveToGallery("course_map_rubber_bands", OnScreen(course));
    Release({120, 90});
    EXPECT_EQ(map->pins, (std::vector<Point>{{50, 50}, {120, 90}, {150, 50}}));
    // Command 03 moves pin 1 to (120, 90), sent as (96, 59). Nothing was sent while the pointer
    // moved, as this is the sole packet.
    EXPECT_EQ(Sent(), HexPackets({"56 40000123 03 01 0060 003B"}));

    Press({150, 50});
    MoveTo({400, 300});
    Release({400, 300});
    EXPECT_EQ(map->pins, (std::vector<Point>{{50, 50}, {120, 90}}));
    // Command 04 deletes pin 2, and its coordinates are sent as zeros. The release point (400,
    // 300) lies outside the 244 x 261 window.
    EXPECT_EQ(Sent(), HexPackets({"56 40000123 04 02 0000 0000"}));
}

// The server knows nothing of a drag, so its edit puts the dragged pin back first, and the release sends nothing.
// 48 pins on one spot and one at (150, 50): the one line that has a length runs from (50, 50) to (150, 50).
TEST_F(CourseMap, TheFiftiethPinIsTheLastAndLeavesNoPreviewBehind)
{
    CGump& course = Open();
    for (int pin = 0; pin < 48; ++pin)
        Plot(1, 0, {26, 19});
    Plot(1, 0, {126, 19});
    // Taken before the pointer nears the line, so a difference after the move can come from the
    // preview alone.
    const std::vector<Pixel> plain = Pixels(course.frame());
    MoveTo({100, 52});
    EXPECT_NE(Pixels(course.frame()), plain) << "the preview on the line";
    ClickAndWait({100, 52});
    // The pin goes in at index 0x30, which is 48: after the 48 pins on (50, 50) and before the one
    // at (150, 50).
    EXPECT_EQ(Sent(), HexPackets({"56 40000123 02 30 004C 0013"}));
    ASSERT_EQ(map->pins.size(), 50u);
    const std::vector<Pixel> full = Pixels(course.frame());

    // The course is full at 50 pins, so this click neither changes the list nor sends anything.
    ClickAndWait({200, 200});
    EXPECT_EQ(map->pins.size(), 50u);
    EXPECT_EQ(Sent(), HexPackets({}));
    SetCourseEditable(course, false);
    CGump& fresh = Open();
    EXPECT_EQ(Pixels(fresh.frame()), full) << "as the same course drawn afresh, without a preview";
    delete &course;
}

TEST_F(CourseMap, AnEditFromTheServerEndsADrag)
{
    Open();
    Plot(1, 0, {26, 19});
    Plot(1, 0, {126, 19});
    Press({50, 50});
    MoveTo({80, 120});
    // The pin from (50, 50) is out of the list at this moment. It returns to index 0 before the
    // new pin is appended, and so keeps its place in the order.
    Plot(1, 0, {76, 69});
    EXPECT_EQ(map->pins, (std::vector<Point>{{50, 50}, {150, 50}, {100, 100}}));
    Release({80, 120});
    EXPECT_EQ(map->pins.size(), 3u);
    EXPECT_EQ(Sent(), HexPackets({}));
}

TEST_F(CourseMap, TheEditButtonShowsEditingOnlyOnceTheServerGrantsIt)
{
    Open(false);
    // Looks the button up anew at each call and yields null if the window has no child button with
    // art 5016.
    const auto editButton = [] {
        for (CGump* pChild : FindTopLevelGump(&CGump::IsCourseGump)->children()) {
            if (pChild->IsButtonGump() && pChild->gumpArt == 5016)
                return static_cast<CButtonGump*>(pChild);
        }
        return static_cast<CButtonGump*>(nullptr);
    };
    ASSERT_NE(editButton(), nullptr);
    Click(kEditButton);
    // The click merely asks, with command 06. The button goes down when the server answers with
    // command 7 and a pin byte of 1.
    EXPECT_FALSE(editButton()->isDown());
    EXPECT_EQ(Sent(), HexPackets({"56 40000123 06 00 0000 0000"}));
    Plot(7, 1, {});
    EXPECT_TRUE(editButton()->isDown());
    EXPECT_EQ(editButton()->position.x, 244 / 2 - GetGumpArtSize(5017).width / 2);
    Plot(8, 0, {});
    delete map->courseGump.get(); // leaving the window leaves editing
    EXPECT_EQ(Sent(), HexPackets({"56 40000123 06 00 0000 0000"}));
}

TEST_F(CourseMap, OnlyAMapItemOpensAGenericMapOfAPictureUpTo4096PixelsEachWay)
{
    // The fields are serial, art, the four world edges, then picture width and height. 139C is
    // 5020 and 139D is 5021, the art that is accepted. The refused packets come first, so that an
    // empty window handle proves the refusal.
    Handle(HandleOpenMapGump, "90 40000123 139C 03E6 03E6 044A 044A 00C8 00C8");
    EXPECT_EQ(map->courseGump.get(), nullptr) << "art 5020";
    Handle(HandleOpenMapGump, "90 40000123 139D 03E6 03E6 044A 044A 1001 00C8");
    EXPECT_EQ(map->courseGump.get(), nullptr) << "4097 pixels wide";
    Handle(HandleOpenMapGump, "90 40000999 139D 03E6 03E6 044A 044A 00C8 00C8");
    EXPECT_EQ(FindTopLevelGump(&CGump::IsCourseGump), nullptr) << "no such item";
    Handle(HandleOpenMapGump, "90 40000123 139D 03E6 03E6 044A 044A 00C8 00C8");
    ASSERT_NE(map->courseGump.get(), nullptr);
    EXPECT_EQ(map->courseGump->size, (Size{244, 261}));
}

// For an insert the middle number is the index the new pin takes, and for an append it is 0. A
// click at y 59 is 9 pixels from the line at y 50 and inserts, while y 60 is exactly 10 and
// appends.
TEST(CoursePins, AClickIsNextToALineWithinTenPixelsOfItAndNeverToALineOfNoLength)
{
    const std::vector<Point> line = {{50, 50}, {150, 50}};
    struct Case {
        std::vector<Point> pins;
        Point click;
        PinPlacement expected;
    };
    const Case cases[] = {
        {line, {60, 59}, {PinEdit::Insert, 1, {100, 50}}},
        {line, {60, 60}, {PinEdit::Append, 0, {60, 60}}}, // ten pixels off
        {{{50, 50}, {150, 50}, {150, 150}}, {148, 100}, {PinEdit::Insert, 2, {150, 100}}},
        {{{80, 80}, {80, 80}}, {80, 80}, {PinEdit::Append, 0, {80, 80}}},
        {{}, {5, 5}, {PinEdit::Append, 0, {5, 5}}},
    };
    for (const Case& test : cases) {
        const PinPlacement placed = PlacePinAt(test.pins, test.click);
        EXPECT_EQ(placed.operation, test.expected.operation) << test.click.x << "," << test.click.y;
        EXPECT_EQ(placed.after, test.expected.after);
        EXPECT_EQ(placed.at, test.expected.at);
    }
}

// A picture of 4 x 2 pixels, whose runs cross the row's end; a cell saturates at 255, and runs stop at the file's end.
TEST(CourseDensity, MarkedPixelsAreCountedIntoTheirCellsUpTo255)
{
    // Width 4 and height 2 as little-endian words, then runs: the high bit means marked, the low
    // seven bits are the length. One pixel is skipped, four are marked and three skipped. The
    // marked ones are columns 1 to 3 of the first row and column 0 of the second, so each half of
    // the picture holds two.
    const std::vector<uint8_t> picture = {4, 0, 0, 0, 2, 0, 0, 0, 0x01, 0x84, 0x03};
    const DensityGrid small = CountDensity(picture, {0, 0, 5120, 4096}, {2, 1});
    EXPECT_EQ(small.counts, (std::vector<uint8_t>{2, 2}));
    EXPECT_EQ(small.most, 2);

    std::vector<uint8_t> dense = {1, 0, 0, 0, 0xE8, 0x03, 0, 0}; // a column of 1000 pixels
    for (int i = 0; i < 3; ++i)
        dense.push_back(0xE4); // 100 marked, and the file ends
    const DensityGrid full = CountDensity(dense, {0, 0, 5120, 4096}, {1, 1});
    // Three runs of 100 mark 300 pixels in one cell, which stops at 255 instead of wrapping round
    // to 44.
    EXPECT_EQ(full.counts, (std::vector<uint8_t>{255}));
    EXPECT_TRUE(CountDensity({}, {0, 0, 5120, 4096}, {1, 1}).counts.empty());
}

// As the stand-in's town opens it: a pixel for each tile.
TEST_F(CourseMap, TheTownsMapShowsItsCourse)
{
    CGump& course = *NewCourseGump(*map, {.world = {973, 973, 1123, 1123}, .picture = {150, 150}});
    course.AddToParent(nullptr);
    SetCourseEditable(course, true);
    for (const Point at : {Point{30, 40}, Point{90, 60}, Point{110, 110}, Point{40, 120}})
        Plot(1, 0, at);
    // The first two pins are (30, 40) and (90, 60) in the picture. Their middle is (60, 50), to
    // which the picture's offset in the window is added.
    MoveTo(Point{24 + 60, 31 + 50}); // the insert preview on the first line
    SaveToGallery("course_map", OnScreen(course));
}

} // namespace
