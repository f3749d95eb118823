// The platform's MPEG decoder on a file made with mjpegtools: colour bars at 320x240 with a tone.
#include "platform/mpeg_movie.h"

#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace {

std::string TestMovie()
{
    return BuildFolder() + "test-data/bars.mpg";
}

int Red(uint16_t pixel)
{
    return (pixel >> 10 & 31) << 3;
}
int Green(uint16_t pixel)
{
    return (pixel >> 5 & 31) << 3;
}
int Blue(uint16_t pixel)
{
    return (pixel & 31) << 3;
}

} // namespace

TEST(MpegMovie, DecodesEveryPictureOfTheBarsAndTheirTone)
{
    platform::MpegMovie movie;
    ASSERT_EQ(movie.Open(TestMovie()), platform::MpegResult::Ok);
    EXPECT_EQ(movie.FramePeriod(), 40u);
    EXPECT_EQ(movie.SoundRate(), 44100);
    // 0.8 s of stereo, give or take a layer II frame of 1152 samples.
    EXPECT_NEAR(static_cast<double>(movie.Sound().size()) / 2, 44100 * 0.8, 2 * 1152);
    int16_t loudest = 0;
    for (const int16_t sample : movie.Sound())
        loudest = std::max(loudest, sample);
    EXPECT_GT(loudest, 6000);

    std::vector<uint16_t> pixels;
    platform::Extent size;
    int pictures = 0;
    while (movie.NextPicture(platform::PixelFormat::Rgb555, pixels, size)) {
        ++pictures;
        ASSERT_EQ(size, (platform::Extent{320, 240}));
        ASSERT_EQ(pixels.size(), 320u * 240u);
        // The bars run white, yellow, cyan, green, magenta, red and blue at three quarters, left to right.
        const uint16_t yellow = pixels[60 * 320 + 70];
        EXPECT_NEAR(Red(yellow), 191, 24);
        EXPECT_NEAR(Green(yellow), 191, 24);
        EXPECT_LT(Blue(yellow), 40);
        const uint16_t blue = pixels[60 * 320 + 300];
        EXPECT_LT(Red(blue), 40);
        EXPECT_NEAR(Blue(blue), 191, 24);
    }
    EXPECT_EQ(pictures, 20);
}

TEST(MpegMovie, RefusesWhatIsNoMpegAndSplitsNothingFromGarbage)
{
    Sandbox sandbox;
    WriteFile("noise.mpg", std::string(1000, '\x55'));
    platform::MpegMovie movie;
    EXPECT_EQ(movie.Open("noise.mpg"), platform::MpegResult::NotMpeg);
    EXPECT_EQ(movie.Open("missing.mpg"), platform::MpegResult::NotFound);

    // A pack, then a video packet whose length runs past the end: nothing is taken from it.
    const std::vector<uint8_t> cut{0, 0, 1, 0xBA, 0x21, 0, 1, 0, 1, 0x80, 0, 1, 0, 0, 1, 0xE0, 0x10, 0x00, 0x0F, 1, 2};
    const platform::MpegStreams streams = platform::SplitMpegStream(cut);
    EXPECT_TRUE(streams.video.empty() && streams.audio.empty());
}
