/*
 * Checks the back buffer as a ring whose first screen pixel can lie anywhere in its memory, and
 * the list of dirty rectangles kept beside it. The tests paint or mark areas, move the ring start
 * or scroll, then compare the presented pixels or the marked rectangles. Dirty rectangles count
 * from the corner of the game area, not of the screen. That corner is a global, set here after the
 * screen is made.
 */
#include "render/back_buffer.h"

#include "app/game_state.h"
#include "platform/screen.h"
#include "render/dirty_rects.h"
#include "render/full_screen.h"
#include "render/graphic_manager.h"
#include "render/pictures.h"
#include "render/skip_draw.h"
#include "shared/base/settings.h"
#include "support/gallery.h"
#include "support/headless/devices.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

using Rects = std::vector<Rect>;

Rects Marked()
{
    return {DirtyRects().begin(), DirtyRects().end()};
}

void MakeCleanScreen(Size size)
{
    // Redrawing empties the list of marks, so a test then finds just the rectangles it added
    // itself.
    MakeScreen(size);
    RedrawDirtyRects();
}

TEST(BackBuffer, WhatIsPaintedIsPresentedWhereverTheRingStarts)
{
    MakeScreen({7, 5});
    gGameAreaX = 2;
    gGameAreaY = 1;
    Bitmap picture({7, 5}, "test");
    std::iota(picture.view().pPixels, picture.view().pPixels + 35, 1);
    // Start 35 is one past the last of the 7 x 5 pixels and has to show the same picture as start
    // 0.
    for (int start = 0; start <= 35; ++start) {
        for (const Rect& area : {Rect{-1, -1, 9, 9}, Rect{2, 1, 5, 4}, Rect{6, 0, 7, 5}}) {
            SetBackBufferStart(start);
            ClearRingArea(RingSpace::Screen, {0, 0, 7, 5});
            ForEachRingPiece(RingSpace::Screen, area, [&](const Rect&) {
                // Adding onto a cleared area exposes a pixel that two pieces share: it would hold
                // twice its value. The callback ignores its rectangle and blits the whole picture,
                // so the limits of each piece must come from the ring walk.
                const PixelOp add = [](Pixel* pDest, const Pixel* pSource, int count) {
                    std::transform(pDest, pDest + count, pSource, pDest, std::plus());
                };
                BlitBitmap(add, picture, {}, gBackBuffer);
            });

            Bitmap expected({7, 5}, "test");
            BlitBitmapClipped(PixelCopy, picture, area, {}, expected);
            ASSERT_EQ(Presented(), AllOf(expected)) << start;
        }
    }
}

TEST(BackBuffer, IsConvertedOnlyForASurfaceOfAnotherFormat)
{
    MakeScreen({2, 1});
    platform::ResizeScreen({2, 1}, platform::PixelFormat::Rgb565);
    FillPixels(gBackBuffer, {0, 0, 1, 1}, 0xFFFF);
    // Green 31 of 31 becomes 62 of 63 in the wider format, which makes white 0xFFDF.
    EXPECT_EQ(Presented(), (Pixels{0xFFDF, 0}));

    gUse565 = true;
    MakeScreen({2, 1});
    FillPixels(gBackBuffer, {0, 0, 1, 1}, 0xFFFF);
    EXPECT_EQ(Presented(), (Pixels{0xFFFF, 0}));
    EXPECT_EQ(platform::GetScreen().format, platform::PixelFormat::Rgb565);
}

TEST(FullScreen, TakesTheConfiguredModeInTheWorldAndFallsBack)
{
    const struct {
        bool inGame;
        const char* pConfigured;
        Size expected;
    } kCases[] = {{false, "800x600", {640, 480}}, {true, "9000x600", {640, 480}}, {true, "800x600", {800, 600}}};
    for (const auto& [inGame, pConfigured, expected] : kCases) {
        gInGame = inGame;
        gFullScreenRes = pConfigured;
        gGameAreaX = 4;
        InitDirectDraw();
        EXPECT_TRUE(gFullScreenActive && headless::gDevices.fullScreen);
        EXPECT_EQ(ScreenPixels().size(), expected);
        EXPECT_EQ(gGameAreaX, 0);
        ReleaseDirectDraw();
        EXPECT_FALSE(gFullScreenActive || headless::gDevices.fullScreen);
    }

    // The settings of the last case, in the world at 800x600, still stand when full screen is
    // refused.
    headless::gDevices.refusesFullScreen = true;
    InitDirectDraw();
    EXPECT_FALSE(gFullScreenActive);
    EXPECT_EQ(gScreenWidth, 800);
}

TEST(DirtyRects, AreClippedAndNeverOverlap)
{
    MakeCleanScreen({640, 480});
    for (const Rect& area :
         {Rect{10, 10, 20, 20}, Rect{15, 15, 30, 30}, Rect{15, 15, 30, 30}, Rect{-5, -5, 5, 5}, Rect{640, 0, 700, 10}})
        DirtyRect(area);
    // The second area loses its overlap with the first and is left as two strips; its repeat adds
    // nothing. The last area begins at x 640, just off the screen.
    EXPECT_EQ(Marked(), (Rects{{10, 10, 20, 20}, {20, 15, 30, 20}, {15, 20, 30, 30}, {0, 0, 5, 5}}));
}

TEST(DirtyRects, AreCutAtTheSeam)
{
    MakeCleanScreen({640, 480});
    // From this start, memory ends after 380 x 640 - 40 = 243160 pixels, at screen point (600,
    // 379). Areas are therefore cut at x 600, at y 380 to the left of it and at y 379 to the
    // right.
    SetBackBufferStart(640 * 100 + 40);
    DirtyRect({590, 370, 610, 390});
    DirtyRect({0, 370, 10, 390});
    DirtyRect({620, 370, 630, 390});
    EXPECT_EQ(Marked(), (Rects{{590, 370, 600, 380},
                               {600, 370, 610, 379},
                               {600, 379, 610, 390},
                               {590, 380, 600, 390},
                               {0, 370, 10, 380},
                               {0, 380, 10, 390},
                               {620, 370, 630, 379},
                               {620, 379, 630, 390}}));
}

TEST(DirtyRects, The257thDirtiesEverything)
{
    MakeCleanScreen({640, 480});
    SetBackBufferStart(5);
    FillPixels(gBackBuffer, gBackBuffer.bounds(), 1);
    for (int x = 0; x < 256; ++x)
        DirtyRect({x, 0, x + 1, 1});
    EXPECT_EQ(Marked().size(), 256u);
    // The list is full at 256. After one more mark and a scroll, a single rectangle covers the
    // game area, the ring starts at 0 again and the old ones in the buffer are gone.
    DirtyRect({0, 5, 1, 6});
    ScrollAndInvalidate({3, 3});
    EXPECT_EQ(Marked(), (Rects{{0, 0, 640, 480}}));
    EXPECT_EQ(gBackBufferStart, 0);
    EXPECT_EQ(CountOf(gBackBuffer, 0), 640 * 480);
}

TEST(DirtyRects, MoveWithAScrollThatLeavesNothingBesideTheGameArea)
{
    MakeCleanScreen({700, 500});
    gGameAreaX = 30;
    gGameAreaY = 15;
    FillPixels(gBackBuffer, GameAreaRect(), 1);
    DirtyRect({10, 10, 40, 40});
    ScrollAndInvalidate({-22, -11});
    // The mark moves to (-12, -1, 18, 29) and is clipped at 0. The scroll uncovers the columns
    // from 640 - 22 = 618 and the rows from 480 - 11 = 469; the lower strip stops at 618 so that
    // the two do not overlap.
    EXPECT_EQ(Marked(), (Rects{{0, 0, 18, 29}, {618, 0, 640, 480}, {0, 469, 618, 480}}));

    Bitmap expected({700, 500}, "test");
    FillPixels(expected, Rect::At({30, 15}, {618, 469}), 1);
    EXPECT_TRUE(Presented() == AllOf(expected));
}

} // namespace
