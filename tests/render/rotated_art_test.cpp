#include "render/back_buffer.h"
#include "render/pictures.h"
#include "render/rotated_art.h"
#include "support/data_files.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

struct BoxCase {
    int angle;
    Rect before;
    Rect after;
};

TEST(RotatedArt, TheTurnedBoxHoldsTheFourTurnedCorners)
{
    const BoxCase kCases[] = {
        {0, {0, 0, 20, 10}, {0, 0, 20, 10}},
        {64, {0, 0, 20, 10}, {5, -5, 15, 15}}, // a quarter turn about (10, 5)
        {128, {0, 0, 20, 10}, {0, 0, 20, 10}},
        {32, {0, 0, 10, 10}, {-3, -2, 12, 13}}, // the shifts round down
    };
    for (const BoxCase& c : kCases) {
        Rect box = c.before;
        CalcRotatedArtRect(c.angle, box);
        EXPECT_EQ(box, c.after) << c.angle;
    }
}

TEST(RotatedArt, RadiansBecomeSteps)
{
    const std::pair<float, int> kCases[] = {
        {std::numbers::pi_v<float> / 2, 64}, {std::numbers::pi_v<float>, 128}, {-1.0f, -40}, {0.0f, 0}};
    for (const auto& [radians, steps] : kCases)
        EXPECT_EQ(RadiansToAngle256(radians), steps) << radians;
    EXPECT_EQ(SinCos().cos[0], 65536);
    EXPECT_EQ(SinCos().sin[64], 65536);
    EXPECT_EQ(SinCos().cos[128], -65536);
    EXPECT_EQ(BrightnessOf(0x7FFF), (31 + 15 + 31) / 3) << "red is read at half its width";
}

// A 3 x 3 picture, 1 2 3 over 4 5 6 over 7 8, with a hole at its last pixel.
Record Numbered()
{
    return Words16({0, 0, 3, 3, 0, 7, 14, 0, 3, 1, 2, 3, 0, 0, 0, 3, 4, 5, 6, 0, 0, 0, 2, 7, 8, 0, 0});
}

TEST(RotatedArt, AHalfTurnPutsEachPixelOppositeAndLeavesHolesAndTheRestAlone)
{
    const Sandbox sandbox;
    DataFiles files;
    files.Put(FILEID_ART, 0x4000 + 1, Numbered()).Install();
    const ItemArt art = GetItemArt(1);
    ASSERT_TRUE(art);
    Bitmap target({8, 4}, "rotated art test");
    gBackBuffer = target.view();
    constexpr int o = 0x1111;
    struct Case {
        int angle;
        Rect clip;
        std::array<Pixels, 3> rows;
    };
    const Case kCases[] = {
        {0, {0, 0, 8, 4}, {{{o, o, 1, 2, 3, o, o, o}, {o, o, 4, 5, 6, o, o, o}, {o, o, 7, 8, o, o, o, o}}}},
        {128, {0, 0, 8, 4}, {{{o, o, o, 8, 7, o, o, o}, {o, o, 6, 5, 4, o, o, o}, {o, o, 3, 2, 1, o, o, o}}}},
        {128, {0, 0, 4, 3}, {{{o, o, o, 8, o, o, o, o}, {o, o, 6, 5, o, o, o, o}, {o, o, o, o, o, o, o, o}}}},
    };
    for (const Case& c : kCases) {
        target.Clear(o);
        DrawRotatedArt(art, {0, 0, 3, 3}, {2, 1}, c.angle, c.clip);
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(RowOf(gBackBuffer, {0, 1 + y}, 8), c.rows[y]) << c.angle << " row " << y;
    }
    gBackBuffer = {};
}

} // namespace
