/*
 * Checks which cursor is shown, where it is drawn, what it leaves behind, and which window gets a
 * press. A small cursor built word by word is the art of both pointers, in a colour that can be
 * found again in a frame. The drawing tests move the mouse, draw either a whole frame or the
 * cursor alone, and compare the screen with the back buffer, which must be free of the cursor
 * afterwards. That buffer is a ring, so some tests put its end right under the cursor.
 */
#include "shared/base/mouse.h"

#include "app/game_state.h"
#include "render/back_buffer.h"
#include "shared/base/hue.h"
#include "shared/base/mouse_cursor.h"
#include "shared/base/settings.h"
#include "support/gallery.h"
#include "ui/gump_fixture.h"
#include "world/seasons.h"

namespace {

using namespace MouseManager;

constexpr int kWarPointerArt = 24668;
constexpr int kPeacePointerArt = 24691;
constexpr Pixel kCursorColour = 0x4210; // 16, 16, 16

class Mouse : public GumpFixture {
protected:
    void SetUp() override
    {
        // 9 by 8, with its hotspot at (3, 2).
        std::vector<int> words{0, 0, 9, 8};
        // The table of row starts, counted in words: a row takes 2 words of header, 9 pixels and 2
        // closing zeros, so row 3 starts at 39.
        for (int y = 0; y < 8; ++y)
            words.push_back(13 * y);
        for (int y = 0; y < 8; ++y) {
            words.insert(words.end(), {0, 9});
            // The two green pixels mark the hotspot: the one in row 0 gives x 3, the one in column
            // 0 gives y 2. That row and column are not drawn: with the mouse at (100, 100) the
            // art's corner is at (97, 98), but the cursor starts at (98, 99).
            for (int x = 0; x < 9; ++x)
                words.push_back(Point{x, y} == Point{3, 0} || Point{x, y} == Point{0, 2} ? 0x03E0 : kCursorColour);
            words.insert(words.end(), {0, 0});
        }
        for (const int art : {kWarPointerArt, kPeacePointerArt})
            files.Put(FILEID_ART, art, Words16(words));
        // The art has to be in the files before LoadCursors() reads it.
        Start();
        LoadCursors();
        SetCursorEnabled(true);
    }

    // The smallest rectangle around the pixels of that colour.
    static Rect AreaOf(Pixel colour, PixelView picture)
    {
        Rect area;
        for (int i = 0; i < picture.width * picture.height; ++i) {
            const Rect dot = Rect::At({i % picture.width, i / picture.width}, {1, 1});
            // The first match replaces the empty rectangle instead of being joined to it. With no
            // match at all the result stays empty, which the tests use to say that no cursor is
            // there.
            if (picture.at(dot.corner()) == colour)
                area = area.empty() ? dot : area.united(dot);
        }
        return area;
    }
};

TEST_F(Mouse, TheShapeFollowsTheDirectionAndDistanceFromTheCentre)
{
    gInGame = true;
    // Pairs on both sides of a limit: 160 up gives 31 and 161 gives 23, 213 to the right gives 33
    // and 214 gives 25. The far shapes are 8 below the near ones. At (10, -20) the slanting arrow
    // still holds, and one pixel higher it turns straight up. The last offset is x 640, one past
    // the screen's edge.
    const std::pair<Point, int> kCases[] = {
        {{0, 0}, 31},     {{0, -161}, 23}, {{0, -160}, 31}, {{0, 5}, 35},    {{10, -20}, 32}, {{10, -21}, 31},
        {{10, -5}, 33},   {{10, 5}, 34},   {{10, 20}, 35},  {{-10, 20}, 36}, {{-10, 5}, 37},  {{-10, -5}, 38},
        {{-10, -20}, 31}, {{213, 0}, 33},  {{214, 0}, 25},  {{320, 0}, 40},
    };
    for (const auto& [offset, type] : kCases) {
        OnMouseMove(Point{320, 240} + offset);
        EXPECT_EQ(CurrentCursorType(), type) << offset.x << ", " << offset.y;
        EXPECT_EQ(GetPosition(), (Point{320, 240} + offset));
    }
    // The mouse is still where the last case left it, to the right of the centre.
    EXPECT_EQ(GetWalkDirection(true), 2);

    // Only the pointers have art here: an arrow without one draws nothing.
    OnMouseMove({320, 240});
    EXPECT_TRUE(AreaOf(kCursorColour, DrawFrame()).empty());
    EXPECT_EQ(GetCursorSize(), (Size{}));
}

TEST_F(Mouse, OutsideTheWorldOnlyTheBusyCursorBeatsThePointer)
{
    SetCursor(CursorType::Target);
    EXPECT_EQ(GetCursor(), CursorType::Pointer);
    // An EndBusy() with no BeginBusy() before it must not be held against the next one, which has
    // to show the busy cursor at once.
    EndBusy();
    BeginBusy();
    SetCursor(CursorType::Target);
    EXPECT_EQ(GetCursor(), CursorType::Busy);
}

TEST_F(Mouse, TheCursorMovesBetweenFramesAndLeavesNoTrace)
{
    SetCursor(CursorType::Pointer);
    // Starts the ring at 307200 - 64740 = 242460, so that its end falls on the screen's point
    // (100, 101), in the middle of the cursor drawn below.
    SetBackBufferStart(640 * 480 - (101 * 640 + 100));
    MoveTo({100, 100});
    EXPECT_EQ(AreaOf(kCursorColour, DrawFrame()), (Rect{98, 99, 104, 106}));
    EXPECT_TRUE(AreaOf(kCursorColour, gBackBufferBits).empty());

    // In the last corner the cursor is cut to the 3 by 2 pixels that fit. As the area holds
    // nothing else, the old cursor is gone from the screen too.
    MoveTo({639, 479});
    DrawCursor();
    EXPECT_EQ(AreaOf(kCursorColour, ScreenPixels()), (Rect{637, 478, 640, 480}));

    // With this off, DrawCursor() leaves the screen as it is, and the cursor moves with the next
    // whole frame.
    gMouseThread = false;
    MoveTo({0, 0});
    DrawCursor();
    EXPECT_EQ(AreaOf(kCursorColour, ScreenPixels()).left, 637);
    EXPECT_EQ(AreaOf(kCursorColour, DrawFrame()), (Rect{0, 0, 4, 6}));
}

// Overhead text of no one in particular lets both buttons through to the window behind it.
TEST_F(Mouse, PressesPassOverheadTextAndNeedAWindow)
{
    // Keeps the place of a press in the window's own coordinates, so (160, 170) arrives as (60,
    // 70). It gives up the capture itself when the right button comes up.
    struct Behind : PlainWindow {
        Behind() : PlainWindow({100, 100, 300, 300}) {}
        void HandleLButtonDown(Point at) override { pressedAt = at; }
        void HandleRButtonDown(Point at) override { pressedAt = at; }
        void HandleRButtonUp(Point) override { MouseManager::SetCapture(nullptr); }
        Point pressedAt{-1, -1};
    };
    struct Bark : PlainWindow {
        Bark() : PlainWindow({150, 150, 250, 250}) {}
        bool IsBarkGump() const override { return true; }
    };
    auto& behind = OpenTopLevel<Behind>();
    OpenTopLevel<Bark>();
    MoveTo({160, 170});
    OnRButtonDown({160, 170});
    EXPECT_EQ(behind.pressedAt, (Point{60, 70}));
    OnRButtonUp({160, 170});
    OnLButtonDown({170, 160});
    EXPECT_EQ(behind.pressedAt, (Point{70, 60}));
    OnLButtonUp({170, 160});
    EXPECT_EQ(GetCapture(), nullptr);

    // No window lies here, so a press must capture nothing and the release must cope with that.
    OnLButtonDown({500, 400});
    EXPECT_EQ(GetCapture(), nullptr);
    OnLButtonUp({500, 400});
    EXPECT_EQ(GetCapture(), nullptr);
}

// Every pixel differs from its neighbours, so a piece saved or put back in the wrong place shows.
Pixel WindowAt(Point at)
{
    // Values from 0x0400 to 0x07FF. WorldAt() stays within 0x1000 to 0x13FF and the cursor is
    // 0x4210, so a pixel tells which of the three it came from.
    return static_cast<Pixel>(0x0400 | ((at.x * 7 + at.y * 13) & 0x03FF));
}

Pixel WorldAt(Point at)
{
    return static_cast<Pixel>(0x1000 | ((at.x * 5 + at.y * 11) & 0x03FF));
}

// Covers the whole screen with the pattern, so that world pixels show on the screen only if the
// window is missing.
class PatternWindow : public CWindowGump {
public:
    PatternWindow() : CWindowGump("pattern gump", {}, {640, 480})
    {
        const PixelView picture = CreateFrame(0, size, "pattern frame0");
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x)
                picture.row(y)[x] = WindowAt({x, y});
        }
    }
};

// The screen shows the frame with the cursor over it, and the back buffer is left holding the world alone, wherever
// the ring starts.
TEST_F(Mouse, OverAWindowTheCursorLeavesTheBackBufferAsItWas)
{
    constexpr int kRingSize = 640 * 480;
    constexpr int kStart = kRingSize - (101 * 640 + 100); // the ring's end is at (100, 101), under the cursor
    // The place of a screen point in the ring: (99, 101) is its last element, and (100, 101) wraps
    // round to element 0.
    const auto inRing = [](Point at) -> Pixel& {
        return gBackBufferBits.pPixels[(kStart + at.y * 640 + at.x) % kRingSize];
    };
    // Counts the wrong pixels and checks the sum once, so that a failure gives one message and not
    // thousands.
    const auto expectScreen = [](const Rect& cursor, Pixel (*behind)(Point)) {
        const PixelView screen = ScreenPixels();
        int wrong = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x)
                wrong += screen.at({x, y}) != (cursor.contains({x, y}) ? kCursorColour : behind({x, y}));
        }
        EXPECT_EQ(wrong, 0) << "cursor at " << cursor.left << ", " << cursor.top;
    };
    const auto expectWorldInBackBuffer = [&inRing] {
        int wrong = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x)
                wrong += inRing({x, y}) != WorldAt({x, y});
        }
        EXPECT_EQ(wrong, 0);
    };

    // The start is set before the world is painted, because inRing() reckons with kStart.
    SetBackBufferStart(kStart);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x)
            inRing({x, y}) = WorldAt({x, y});
    }
    auto& window = OpenTopLevel<PatternWindow>();
    SetCursor(CursorType::Pointer);
    MoveTo({100, 100});
    DrawFrame();
    expectScreen({98, 99, 104, 106}, WindowAt);
    expectWorldInBackBuffer();

    // Between frames the cursor moves on the screen alone.
    MoveTo({300, 200});
    DrawCursor();
    expectScreen({298, 199, 304, 206}, WindowAt);
    expectWorldInBackBuffer();

    // With the window gone the world must show, which works only if the buffer still holds it
    // undamaged under the window and the cursor.
    delete &window;
    MoveTo({100, 100});
    PresentBackBuffer();
    expectScreen({98, 99, 104, 106}, WorldAt);
    expectWorldInBackBuffer();
}

TEST_F(Mouse, CursorsTakeTheCombatColourAndTheOtherFacetsHueOnce)
{
    gCombatHueColor = 0x7D00; // 31, 8, 0
    gUse565 = true;
    gHueTable[50].colours[16] = 0x0421;
    // Loaded again, since SetUp() loaded the cursors before these colours were set.
    LoadCursors();
    // The grey of 16 is scaled by the combat colour: 16 * 31 / 32 gives a red of 15 and 16 * 8 /
    // 32 a green of 4, with no blue. The green is shifted by 6 for the 565 layout.
    EXPECT_EQ(CursorImage(CursorType::Pointer, false).at({3, 3}), 15 << 11 | 4 << 6);

    SetCursor(CursorType::Pointer);
    MoveTo({100, 100});
    // The hue turns level 16 into 1, 1, 1, which is 0x0841 in 565, and plain grey is 0x8410. Going
    // there, back and there again shows that the hue is taken from the plain image and not laid
    // over an already hued one.
    for (const bool altFacet : {true, false, true}) {
        gAltFacet = altFacet;
        EXPECT_EQ(DrawFrame().at({100, 100}), altFacet ? 0x0841 : 0x8410);
    }
}

} // namespace
