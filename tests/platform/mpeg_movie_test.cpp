// The platform's MPEG decoder on a file made with mjpegtools: colour bars at 320x240 with a tone.
#include "platform/mpeg_movie.h"

#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace {

std::string TestMovie(const char* pName = "bars.mpg")
{
    return BuildFolder() + "test-data/" + pName;
}

// Rgb555 keeps red in bits 10 to 14, green in 5 to 9 and blue in 0 to 4. The shift by 3 brings 0
// to 31 up to 0 to 248, so 24 reads as 192.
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
    EXPECT_EQ(movie.SoundRate(), 44100);
    // 0.8 s of stereo, give or take a layer II frame of 1152 samples.
    EXPECT_NEAR(static_cast<double>(movie.Sound().size()) / 2, 44100 * 0.8, 2 * 1152);
    // The tone was written with a peak of 8000; the lower bound leaves room for what lossy coding
    // changes.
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
        // Seven bars across 320 pixels are about 45.7 wide each, so column 70 lies in the second
        // and column 300 in the seventh, both away from the edges where colours blend. Three
        // quarters of 255 is 191, and the tolerance of 24 covers the coding loss and the five-bit
        // channels.
        EXPECT_NEAR(Red(yellow), 191, 24);
        EXPECT_NEAR(Green(yellow), 191, 24);
        EXPECT_LT(Blue(yellow), 40);
        const uint16_t blue = pixels[60 * 320 + 300];
        EXPECT_LT(Red(blue), 40);
        EXPECT_NEAR(Blue(blue), 191, 24);
    }
    // 20 pictures of 40 ms make the same 0.8 s as the sound.
    EXPECT_EQ(pictures, 20);
    EXPECT_EQ(movie.FramePeriod(), 40.0);
}

TEST(MpegMovie, RefusesWhatIsNoMpegAndSplitsNothingFromGarbage)
{
    Sandbox sandbox;
    // A run of one byte value contains no 00 00 01 start code.
    WriteFile("noise.mpg", std::string(1000, '\x55'));
    platform::MpegMovie movie;
    EXPECT_EQ(movie.Open("noise.mpg"), platform::MpegResult::NotMpeg);
    EXPECT_EQ(movie.Open("missing.mpg"), platform::MpegResult::NotFound);

    // A pack, then a video packet whose length runs past the end: nothing is taken from it.
    const std::vector<uint8_t> cut{0, 0, 1, 0xBA, 0x21, 0, 1, 0, 1, 0x80, 0, 1, 0, 0, 1, 0xE0, 0x10, 0x00, 0x0F, 1, 2};
    // The packet claims 0x1000 = 4096 bytes, but only three follow its length.
    const platform::MpegStreams streams = platform::SplitMpegStream(cut);
    EXPECT_TRUE(streams.video.empty() && streams.audio.empty());
}

// Two video and two sound streams, 200x120 (not whole macroblocks) at 30000/1001 pictures a second.
TEST(MpegMovie, ShowsTheFirstStreamOfEachKindAtItsOwnSizeAndExactPace)
{
    platform::MpegMovie movie;
    ASSERT_EQ(movie.Open(TestMovie("doubled.mpg")), platform::MpegResult::Ok);
    EXPECT_EQ(movie.SoundRate(), 44100);
    // Both sound streams joined would come to twice this length.
    EXPECT_NEAR(static_cast<double>(movie.Sound().size()) / 2, 44100 * 0.8, 2 * 1152);

    std::vector<uint16_t> pixels;
    platform::Extent size;
    int pictures = 0;
    while (movie.NextPicture(platform::PixelFormat::Rgb555, pixels, size)) {
        ++pictures;
        // Macroblocks are 16 pixels square, so the coded picture is 208x128; the size, the pixels
        // and the luma must all be cut back to 200x120.
        ASSERT_EQ(size, (platform::Extent{200, 120}));
        ASSERT_EQ(pixels.size(), 200u * 120u);
        ASSERT_EQ(movie.Luma().size(), 200u * 120u);
        // The last column is still the blue bar, not the decoder's padding.
        const uint16_t blue = pixels[60 * 200 + 199];
        EXPECT_LT(Red(blue), 40);
        EXPECT_NEAR(Blue(blue), 191, 24);
    }
    EXPECT_EQ(pictures, 6);
    // About 33.367 ms. The tolerance is tight enough to tell it from the 33.333 ms of a plain 30
    // pictures a second.
    EXPECT_NEAR(movie.FramePeriod(), 1001.0 / 30, 1e-9);
}

TEST(MpegMovie, ADamagedStretchIsPassedOverToTheNextPack)
{
    // The length counts the payload and the 0x0F before it, which stands for a header without time
    // stamps. It is written in one byte, so a payload must stay below 255 bytes.
    const auto packet = [](uint8_t id, std::initializer_list<uint8_t> payload) {
        std::vector<uint8_t> bytes{0, 0, 1, id, 0, static_cast<uint8_t>(payload.size() + 1), 0x0F};
        bytes.insert(bytes.end(), payload);
        return bytes;
    };
    const std::vector<uint8_t> pack{0, 0, 1, 0xBA, 0x21, 0, 1, 0, 1, 0x80, 0, 1};
    std::vector<uint8_t> file = pack;
    for (const auto& part : {packet(0xE0, {1, 2}), packet(0xC0, {7}), std::vector<uint8_t>{0, 0, 1, 0x00, 9, 9},
                             packet(0xC1, {8}), pack, packet(0xE1, {5}), packet(0xE0, {3}), packet(0xC0, {6})})
        file.insert(file.end(), part.begin(), part.end());
    // The 8 lies between the damage and the next pack and is lost with that stretch. The 5 comes
    // after the pack, but E1 is not the video stream that came first. So 1, 2 is carried on by 3,
    // and 7 by 6.
    const platform::MpegStreams streams = platform::SplitMpegStream(file);
    EXPECT_EQ(streams.video, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(streams.audio, (std::vector<uint8_t>{7, 6}));
}

TEST(MpegMovie, ACutOrSpoiltFileEndsCleanly)
{
    Sandbox sandbox;
    const std::string whole = ReadFile(TestMovie());
    std::string spoilt = whole;
    // Changes every seventh byte over a stretch of 3000, beginning a third of the way in; the XOR
    // with a nonzero value alters each byte that it touches.
    for (size_t at = whole.size() / 3; at < whole.size() / 3 + 3000; at += 7)
        spoilt[at] = static_cast<char>(spoilt[at] ^ 0x5A);
    for (const std::string& file : {whole.substr(0, whole.size() / 2), whole.substr(0, 5000), spoilt}) {
        WriteFile("damaged.mpg", file);
        platform::MpegMovie movie;
        // Refusing a damaged file is as good an outcome as playing part of it.
        if (movie.Open("damaged.mpg") != platform::MpegResult::Ok)
            continue;
        std::vector<uint16_t> pixels;
        platform::Extent size;
        int pictures = 0;
        // The limit lets the count reach 21 at most, so a decoder that does not stop fails the
        // check below and does not hang the test.
        while (pictures <= 20 && movie.NextPicture(platform::PixelFormat::Rgb555, pixels, size)) {
            ++pictures;
            ASSERT_EQ(pixels.size(), static_cast<size_t>(size.width) * static_cast<size_t>(size.height));
        }
        EXPECT_LE(pictures, 20);
    }
}
