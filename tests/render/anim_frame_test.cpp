/*
 * Draws one hand-built animation frame into a 40 x 40 bitmap and compares the pixels with values
 * worked out by hand. The fixture makes that bitmap the back buffer and puts the view at (1000,
 * 2000), so the world anchor (1020, 2020) falls on pixel (20, 20). The tests clear the bitmap
 * before each draw whose pixels they check.
 */
#include "render/anim_frame.h"

#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/pictures.h"

#include <gtest/gtest.h>

namespace {

constexpr Pixel kGrey = 0x2108; // level 8
constexpr Pixel kRed = 0x6000;  // level 24

class AnimFrameTest : public testing::Test {
protected:
    AnimFrameTest()
    {
        gBackBuffer = target;
        gViewLeft = 1000;
        gViewTop = 2000;
    }

    Bitmap target{{40, 40}, "test"};
    const Point anchor{1020, 2020};
    // Palette entry 0 is black but still drawn, so the tests clear to other colours to tell it
    // from untouched pixels.
    const Record record = AnimationOf({0, kGrey, kRed}, {-4, -1}, {3, 21},
                                      {{{4, -20}, {1, 1}}, {{4, -1}, {1}}, {{4, 0}, {0, 1, 2}}, {{8, 0}, {1}}});
    const AnimFrame frame = AnimRecord(record).frame(0).value();
};

TEST_F(AnimFrameTest, IsDrawnMirroredAndHitOnTheSamePixels)
{
    for (const bool mirrored : {false, true}) {
        target.Clear(7);
        DrawAnimFrame(frame, mirrored, 0, anchor, {0, 0, 40, 40});
        const Pixels expected = mirrored ? Pixels{7, kRed, kGrey, 0, 7} : Pixels{7, 0, kGrey, kRed, 7};
        EXPECT_EQ(RowOf(target, {mirrored ? 12 : 23, 20}, 5), expected);
        // Unmirrored, the left edge is 20 + 4 = 24; mirrored, it is 20 - 4 - 3 = 13.
        EXPECT_EQ(frame.box({20, 20}, mirrored), Rect::At({mirrored ? 13 : 24, 0}, {3, 21}));
        for (int i = 0; i < 40 * 40; ++i) {
            const Point at{i % 40, i / 40};
            ASSERT_EQ(AnimFrameHitTest(frame, mirrored, anchor, at + ViewCorner()), target.view().at(at) != 7);
        }
    }

    target.Clear(7);
    DrawAnimFrame(frame, true, 0, anchor, {14, 20, 15, 21});
    EXPECT_EQ(target.view().at({14, 20}), kGrey);
    EXPECT_EQ(CountOf(target, 7), 40 * 40 - 1);
}

TEST_F(AnimFrameTest, TheHueWordChoosesTheMode)
{
    SetHueRamp(33, 100);
    // Hue 33 turns levels 0, 8 and 24 into 100, 108 and 124. Bit 0x8000 spares the coloured pixel;
    // bit 0x4000 works even with a number outside the hue table, but not with number 0.
    const std::pair<Hue, Pixels> kCases[] = {
        {0xC000, {0, kGrey, kRed}},
        {3001, {0, kGrey, kRed}},
        {33, {100, 108, 124}},
        {0x8021, {100, 108, kRed}},
        {0x4001, {0x2108, 0x4210, 0x7FFF}},
        {0xC001, {0x2108, 0x4210, kRed}},
        {0x4000, {0, kGrey, kRed}},
        {0x4000 | 3001, {0x2108, 0x4210, 0x7FFF}},
    };
    for (const auto& [hue, expected] : kCases) {
        target.Clear(0x7FFF);
        DrawAnimFrame(frame, false, hue, anchor, {0, 0, 40, 40});
        EXPECT_EQ(RowOf(target, {24, 20}, 3), expected) << hue;
    }
}

TEST_F(AnimFrameTest, TheShadowIsHalvedAndLeans)
{
    target.Clear(0x7FFF);
    DrawAnimShadow(frame, false, anchor, {0, 0, 40, 40});
    // Each channel goes from 31 to 15. The row 20 above the anchor lands 10 above it and 10 to the
    // right, so x 24 becomes 34.
    EXPECT_EQ(RowOf(target, {33, 10}, 4), (Pixels{0x7FFF, 0x3DEF, 0x3DEF, 0x7FFF}));
    EXPECT_EQ(CountOf(target, 0x3DEF), 6);
}

TEST_F(AnimFrameTest, StopsAtTheEndOfItsRecord)
{
    EXPECT_FALSE(AnimRecord(record).frame(1));
    for (size_t length = 0; length < record.size(); ++length) {
        const Record cut(record.begin(), record.begin() + length);
        const std::optional<AnimFrame> found = AnimRecord(cut).frame(0);
        // From 528 bytes on the frame is found even if its pixel runs are cut short, so drawing
        // has to stop within the bytes left.
        ASSERT_EQ(found.has_value(), length >= 528);
        if (found)
            DrawAnimFrame(*found, length % 2, 0, anchor, {-100, -100, 100, 100});
    }

    Record withoutFrame = record;
    withoutFrame[516] = 0;
    EXPECT_FALSE(AnimRecord(withoutFrame).frame(0));
}

} // namespace
