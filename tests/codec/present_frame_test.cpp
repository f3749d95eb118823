/*
 * Presents small numbered frames on small screens and compares the pixels that come out. Each case
 * builds a frame state with its flags, presents it on a screen filled with a marker value and
 * reads the screen back, so that a wrong place, a lost line or a stray write shows in the numbers.
 */
#include "codec/movie_frames.h"

#include <gtest/gtest.h>

namespace {

// No frame pixel here has this value, so a pixel that still holds it was not written.
constexpr uint16_t kUntouched = 0xABCD;

// A decoded frame of 2x2 pixels, numbered 1-4 row by row.
MovraFrameState TinyFrame(uint32_t flags, int width = 2, int height = 2)
{
    MovraFrameState state;
    state.flags = flags;
    state.width = width;
    state.height = height;
    state.pitch = 2 * width;
    for (int i = 0; i < width * height; ++i) {
        // Two bytes a pixel, low byte first: pixel 3 is stored as 03 00.
        state.frame.push_back(static_cast<uint8_t>(i + 1));
        state.frame.push_back(0);
    }
    return state;
}

struct Screen {
    std::vector<uint16_t> pixels;
    MovraScreen view;

    Screen(int width, int height) : pixels(static_cast<size_t>(width * height), kUntouched)
    {
        // Presenting writes through the view into the vector above, which the tests then read.
        view = {pixels, width, height, width};
    }

    uint16_t at(int x, int y) const { return pixels[static_cast<size_t>(y * view.width + x)]; }
};

TEST(MoviePresentation, LineDoublingFillsOrLeavesTheLinesBetween)
{
    Screen alternate(2, 4);
    MovraPresentFrame(TinyFrame(MovraFlag::AlternateLines), {}, alternate.view);
    EXPECT_EQ(alternate.pixels, (std::vector<uint16_t>{1, 2, kUntouched, kUntouched, 3, 4, kUntouched, kUntouched}));

    Screen doubled(2, 4);
    MovraPresentFrame(TinyFrame(MovraFlag::DoubleLines), {}, doubled.view);
    EXPECT_EQ(doubled.pixels, (std::vector<uint16_t>{1, 2, 1, 2, 3, 4, 3, 4}));
}

TEST(MoviePresentation, PlacesCentresAndClips)
{
    Screen same(2, 2);
    MovraPresentFrame(TinyFrame(MovraFlag::CentreX | MovraFlag::CentreY), {}, same.view);
    EXPECT_EQ(same.pixels, (std::vector<uint16_t>{1, 2, 3, 4}));

    // Centred on 5x4 and moved by (1, -1): x = 3 / 2 + 1 = 2, y = 2 / 2 - 1 = 0.
    Screen wide(5, 4);
    const uint32_t flags = MovraFlag::CentreX | MovraFlag::CentreY | MovraFlag::AddXOffset | MovraFlag::AddYOffset;
    MovraPresentFrame(TinyFrame(flags), {.xOffset = 1, .yOffset = -1}, wide.view);
    EXPECT_EQ(wide.at(2, 0), 1);
    EXPECT_EQ(wide.at(3, 1), 4);
    EXPECT_EQ(wide.at(1, 0), kUntouched);

    Screen clipped(2, 2);
    MovraPresentFrame(TinyFrame(MovraFlag::AddXOffset), {.xOffset = 1}, clipped.view);
    // The second column lands at x = 2, off the right edge, so 2 and 4 are dropped and not wrapped
    // to the next line.
    EXPECT_EQ(clipped.pixels, (std::vector<uint16_t>{kUntouched, 1, kUntouched, 3}));
}

TEST(MoviePresentation, StretchesToTheOutputSize)
{
    Screen screen(4, 4);
    MovraPresentFrame(TinyFrame(MovraFlag::OutWidth | MovraFlag::OutHeight), {.outWidth = 4, .outHeight = 4},
                      screen.view);
    EXPECT_EQ(screen.pixels, (std::vector<uint16_t>{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));

    // Doubled width: the surface already holds every pixel twice.
    MovraFrameState wide = TinyFrame(MovraFlag::DoubleWidth, 4, 1);
    // Only the width is halved: the surface keeps its four pixels and its pitch of 8 bytes, and
    // must come out as it is, not doubled again.
    wide.width = 2;
    Screen row(4, 1);
    MovraPresentFrame(wide, {}, row.view);
    EXPECT_EQ(row.pixels, (std::vector<uint16_t>{1, 2, 3, 4}));
}

} // namespace
