/*
 * Checks the index-frame decoder from the bottom up: single packed commands, bit fields, whole key
 * and delta frames, then what refused or short input leaves behind. Small inputs are spelled out
 * as bytes, so a wrong result points at one command; larger ones are drawn by TestPicture, packed
 * by the sample encoder and compared pixel by pixel. MovraFrameState carries everything from one
 * frame to the next, both the index picture and the output pixels, so a key frame has to be
 * decoded into it before a delta. State16 prepares such a state for 16-bit output, and
 * ExpectPicture holds its pixels against the palette colours of the source.
 */
#include "codec/index_frames.h"

#include "sampledata/movie/frame_encoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using Blob = std::vector<uint8_t>;

// Unpacked sizes are 3 bytes, big-endian, after two bytes of flags (five when bit 0 is set).
struct UnpackCase {
    const char* what;
    Blob packed;
    // Its length equals the size stored in the header of `packed`, so the test can use it to find
    // the first byte that must stay untouched.
    std::string expected;
};

// In the short command 0x06 0x01 the low two bits of 0x06 ask for 2 literals, the next three bits
// hold 1 and mean 1 + 3 = 4 bytes to copy, and 0x01 means 1 + 1 = 2 back. A copy may overlap its
// own output: after "ab" it reads bytes it has just written, which gives "ababab". Copying
// therefore has to run byte by byte from the front; a plain block move would break the repeat.
const UnpackCase kUnpackCases[] = {
    {"a literal run of 4, then the end with 2 literals",
     {0x00, 0x00, 0x00, 0x00, 0x06, 0xE0, 'a', 'b', 'c', 'd', 0xFE, 'e', 'f'},
     "abcdef"},
    {"short: one literal and 3 bytes from 1 back repeat it",
     {0x00, 0x00, 0x00, 0x00, 0x04, 0x01, 0x00, 'x', 0xFC},
     "xxxx"},
    {"short: 2 literals, then 4 bytes from 2 back",
     {0x00, 0x00, 0x00, 0x00, 0x06, 0x06, 0x01, 'a', 'b', 0xFC},
     "ababab"},
    {"medium, after three skipped header bytes: one literal (counted in c1), then 4 bytes from 4 back",
     {0x01, 0x00, 0x11, 0x22, 0x33, 0x00, 0x00, 0x09, 0xE0, 'p', 'q', 'r', 's', 0x80, 0x40, 0x03, 't', 0xFC},
     "pqrstqrst"},
    {"long: 5 + 1 bytes from 1 back after 3 literals",
     {0x00, 0x00, 0x00, 0x00, 0x09, 0xC3, 0x00, 0x00, 0x01, 'm', 'n', 'o', 0xFC},
     "mnooooooo"},
};

TEST(MovieIndexFrames, UnpacksEachCommandByHand)
{
    for (const UnpackCase& c : kUnpackCases) {
        // 32 bytes are more than the cases need, and the dots make an overrun visible: the byte
        // just after the expected text must still be a dot.
        std::vector<uint8_t> out(32, '.');
        const std::optional<size_t> size = MovraUnpackIndexFrame(c.packed, out, true);
        ASSERT_TRUE(size) << c.what;
        EXPECT_EQ(std::string(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(c.expected.size())), c.expected)
            << c.what;
        EXPECT_EQ(out[c.expected.size()], '.') << c.what;
    }
    // Four bytes cannot hold the 6 unpacked ones, so the answer 6 shows that a caller can ask for
    // the size before it has a large enough buffer.
    std::vector<uint8_t> out(4);
    EXPECT_EQ(MovraUnpackIndexFrame(kUnpackCases[0].packed, out, false), 6u); // only the header is read
}

// The commands are followed only as far as the input, the bytes already written and the output
// allow. Refusal is an empty optional, which differs from a size of 0.
TEST(MovieIndexFrames, RefusesPackedDataThatLeavesItsBuffers)
{
    const Blob cases[] = {
        {0x00, 0x00, 0x00, 0x00, 0x04, 0x01, 0x00},               // no literal after the command
        {0x00, 0x00, 0x00, 0x00, 0x04, 0x01, 0x01, 'x', 0xFC},    // 2 back with 1 byte written
        {0x00, 0x00, 0x00, 0x00, 0x04, 0xE0, 'a', 'b', 'c', 'd'}, // no end
        {0x00, 0x00, 0x00, 0x00, 0x04, 0xE0, 'a', 'b', 'c', 'd', 0xC0, 0x00, 0x00, 0xFF, 0xFC}, // 264 bytes into 16
        {0x00, 0x00, 0x00, 0x00, 0x01, 0xE0, 'a', 'b', 'c', 'd', 0xFC}, // more than the size says
    };
    for (const Blob& packed : cases) {
        // The headers ask for 4 bytes or 1, which fit in 16, so a check of the header alone would
        // pass them all. In the fourth case 4 literals are followed by a copy of 0xFF + 5 = 260
        // bytes, which must be caught at that command.
        std::vector<uint8_t> out(16);
        EXPECT_FALSE(MovraUnpackIndexFrame(packed, out, true));
    }
}

TEST(MovieIndexFrames, UnpacksBitFieldsLowBitFirst)
{
    // Read from the low end, the first byte gives 101, then 110, and has the two bits 10 left. The
    // third field takes those as its low bits and the lowest bit of the second byte as its top
    // bit, giving 110, so it also tests a field that straddles two bytes.
    const uint8_t source[] = {0b1011'0101, 0b0000'0011};
    std::vector<uint32_t> fields(3);
    ASSERT_TRUE(MovraUnpackBits(fields, source, 3, 3));
    EXPECT_EQ(fields, (std::vector<uint32_t>{0b101, 0b110, 0b110}));
    EXPECT_FALSE(MovraUnpackBits(fields, source, 3, 6)); // 18 bits from 16
}

// A picture whose halves differ, with a little noise, long flat runs and repeats near and far.
sample::IndexPicture TestPicture(int width, int height, int shift)
{
    sample::IndexPicture picture{width, height, {}, {}};
    // Red, green and blue each follow the index differently; i * 7 wraps at 256, so index 37 gets
    // blue 259 - 256 = 3.
    for (int i = 0; i < 256; ++i)
        picture.palette.push_back(
            {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7)});
    // A fixed seed makes the same picture on every run, so a failure can be repeated.
    uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Stepped for every pixel, whichever branch is taken below, and independent of
            // `shift`: the noisy top quarter is the same in two pictures of one size. The 32-bit
            // product is meant to wrap.
            noise = noise * 1103515245 + 12345;
            // Only the patterned parts move. A pixel at x with shift 3 has the pattern that x + 3
            // had with shift 0, which gives a delta frame something to find with a vector.
            const int sx = x + shift;
            uint8_t index = static_cast<uint8_t>((sx / 8 + y / 8) % 3 * 40 + y / 16);
            // The order of the tests decides where areas meet: the bottom 8 rows are flat before
            // anything else is asked. With height 16 that leaves noise in rows 0 to 3 and pattern
            // in rows 4 to 7. The right half is chosen by the unshifted x, so its border stays
            // still while its content moves.
            if (y >= height - 8)
                index = 7;
            else if (y < height / 4)
                index = static_cast<uint8_t>(noise >> 24);
            else if (x > width / 2)
                index = static_cast<uint8_t>(200 + (sx * sx / 7 + y) % 5);
            picture.indexes.push_back(index);
        }
    }
    return picture;
}

MovraFrameState State16()
{
    // The format is set before MovraInitOutput, which is given nothing but the state.
    MovraFrameState state;
    state.format = kMovraRgb565;
    MovraInitOutput(state);
    return state;
}

uint16_t PixelAt(const MovraFrameState& state, int x, int y)
{
    // `pitch` is in bytes and a pixel takes two, hence y * pitch + 2 * x. The copy avoids reading
    // a 16-bit value through a byte pointer that may not be aligned. There is no range check;
    // callers must keep x and y inside the output.
    uint16_t value;
    std::memcpy(&value, state.frame.data() + y * state.pitch + 2 * x, 2);
    return value;
}

uint16_t Rgb565(const std::array<uint8_t, 3>& c)
{
    // Low bits are cut off, not rounded: {8, 8, 8} gives 1 << 11 | 2 << 5 | 1 = 0x0841, the value
    // expected for the last pixel in the doubled-pixel test.
    return static_cast<uint16_t>((c[0] >> 3) << 11 | (c[1] >> 2) << 5 | c[2] >> 3);
}

void ExpectPicture(const MovraFrameState& state, const sample::IndexPicture& picture)
{
    // A failed ASSERT leaves only this helper, not the test that called it. Colours are compared,
    // not indexes, so two indexes whose colours agree in 16 bits count as equal.
    ASSERT_EQ(state.width, picture.width);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t index = picture.indexes[static_cast<size_t>(y * picture.width + x)];
            ASSERT_EQ(PixelAt(state, x, y), Rgb565(picture.palette[index])) << x << "," << y;
        }
    }
}

// The second size ends in a row of blocks that reaches two rows below the picture.
TEST(MovieIndexFrames, KeyAndDeltaFramesComeBackExactlyThroughEveryCommand)
{
    // Blocks are 4 rows high: 48 is 12 whole rows of blocks, while 46 needs 12 as well and fills
    // only half of the last.
    for (const int height : {48, 46}) {
        SCOPED_TRACE(height);
        const sample::IndexPicture first = TestPicture(64, height, 0);
        const sample::IndexPicture second = TestPicture(64, height, 3);
        sample::PackingCounts counts;
        const Blob key = sample::EncodeKeyFrame(first, &counts);
        // Without this the round trip could pass while a kind of command was never packed, and so
        // never unpacked.
        for (const int used : counts.commands)
            EXPECT_GT(used, 0);

        MovraFrameState state = State16();
        ASSERT_TRUE(MovraDecodeFrame(state, MovraFrameKind::PaletteKey, key));
        ExpectPicture(state, first);
        // The surfaces change places between the two frames here. DeltaBlocksByHand decodes its
        // delta without a swap, and its vector still finds the key frame's indexes.
        MovraSwapSurfaces(state);
        ASSERT_TRUE(MovraDecodeFrame(state, MovraFrameKind::PaletteDelta, sample::EncodeDeltaFrame(first, second)));
        ExpectPicture(state, second);
        // Proves that the delta really used vectors; one made of literal blocks alone would also
        // have given the right picture.
        EXPECT_GT(state.vectorOffsets.size(), 0u);
    }
}

// The last row of blocks of a 64x46 picture reaches two rows below it, where the encoder must not read: bytes left
// beyond the picture's own must not reach the frame.
TEST(MovieIndexFrames, DeltaFrameDependsOnlyOnThePictureAboveItsLastBlocks)
{
    const sample::IndexPicture first = TestPicture(64, 46, 0);
    const auto withSpare = [&](uint8_t spare) {
        sample::IndexPicture picture = TestPicture(64, 46, 3);
        // Growing to 48 rows and shrinking back keeps the vector's storage, so the spare value
        // stays in memory just behind the last real pixel. An encoder that read row 46 or 47 would
        // pick up 0 in one call and 99 in the other, and the two frames would differ.
        picture.indexes.resize(64 * 48, spare);
        picture.indexes.resize(64 * 46);
        return sample::EncodeDeltaFrame(first, picture);
    };
    EXPECT_EQ(withSpare(0), withSpare(99));
}

// An 8x4 frame of two blocks: a vector and a block map entry equal to the vector count.
TEST(MovieIndexFrames, DeltaBlocksByHand)
{
    MovraFrameState state = State16();
    sample::IndexPicture key{8, 4, {}, {}};
    // Each index is its own position in the picture, so a copied block shows where it was read
    // from.
    for (int i = 0; i < 32; ++i)
        key.indexes.push_back(static_cast<uint8_t>(i));
    // All black, because only the index picture is checked here.
    key.palette.assign(256, {0, 0, 0});
    ASSERT_TRUE(MovraDecodeFrame(state, MovraFrameKind::PaletteKey, sample::EncodeKeyFrame(key)));

    // One vector (-4, 0), one literal block; the map's two 1-bit entries are 1 (the literal) then 0 (the vector).
    Blob delta = {1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0xFC, 0x03, 0, 0};
    // The literal block's 16 indexes, row by row. Starting at 100 keeps them apart from the key
    // frame's 0 to 31.
    for (int i = 0; i < 16; ++i)
        delta.push_back(static_cast<uint8_t>(100 + i));
    // Entries are read from the low bit, so the left block gets 1 and the right block 0.
    delta.push_back(0b01);
    ASSERT_TRUE(MovraDecodeFrame(state, MovraFrameKind::PaletteDelta, delta));
    // The right block starts at x 4 and its vector points 4 to the left, so it shows 0 to 3 and 8
    // to 11 from the key frame, not the 100s this same delta puts there. Vectors must read the
    // previous picture, never the one being built.
    const std::vector<uint8_t> expected = {100, 101, 102, 103, 0,  1,  2,  3,  104, 105, 106, 107, 8,  9,  10, 11,
                                           108, 109, 110, 111, 16, 17, 18, 19, 112, 113, 114, 115, 24, 25, 26, 27};
    EXPECT_EQ(std::vector<uint8_t>(state.indexFrame.begin(), state.indexFrame.begin() + 32), expected);

    // A four-colour block: colours 9, 8, 7, 6; selector 0x1B1B1B1B gives 0,1,2,3 in every row.
    Blob four = {0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 9, 8, 7, 6, 0x1B, 0x1B, 0x1B, 0x1B, 0b00};
    // With no vectors the count is 0, so a map entry of 0 already means the first block, and both
    // halves of the picture use it. 0x1B is 00 01 10 11 from the top bits down, which picks the
    // colours 9, 8, 7, 6 from left to right.
    ASSERT_TRUE(MovraDecodeFrame(state, MovraFrameKind::PaletteDelta, four));
    EXPECT_EQ(state.indexFrame[0], 9);
    EXPECT_EQ(state.indexFrame[3], 6);
    EXPECT_EQ(state.indexFrame[8 * 3 + 1], 8);
}

TEST(MovieIndexFrames, MalformedFramesAreSkippedAndThePictureStays)
{
    MovraFrameState state = State16();
    const sample::IndexPicture first = TestPicture(32, 16, 0);
    const Blob delta = sample::EncodeDeltaFrame(first, TestPicture(32, 16, 2));
    EXPECT_FALSE(MovraDecodeFrame(state, MovraFrameKind::PaletteDelta, delta)); // before any key frame

    const Blob key = sample::EncodeKeyFrame(first);
    ASSERT_TRUE(MovraDecodeFrame(state, MovraFrameKind::PaletteKey, key));
    // A copy, taken after the only good frame, for the comparison once everything else has been
    // refused.
    const std::vector<uint8_t> kept = state.indexFrame;
    // The cuts run from an empty frame up to nearly the whole, so they fall in the header, the
    // palette and the packed data.
    for (size_t cut = 0; cut < key.size(); cut += 7)
        EXPECT_FALSE(MovraDecodeFrame(state, MovraFrameKind::PaletteKey, Bytes(key).first(cut))) << cut;
    for (size_t cut = 0; cut < delta.size(); cut += 5)
        EXPECT_FALSE(MovraDecodeFrame(state, MovraFrameKind::PaletteDelta, Bytes(delta).first(cut))) << cut;
    // A vector that reaches left of the picture, and a block map entry past the blocks.
    const Blob outside = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0xFF, 0x03, 0, 0, 0, 0, 0, 0};
    const Blob pastBlocks = {0, 0, 1, 0, 0, 0,  1,  0,  0,  0,  0,  0,  1,    2,    3,    4,
                             5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0xFF, 0xFF, 0xFF, 0xFF};
    // The first delta has 0x3FF as its vector, which is -1 across, and the left block has no
    // column there. The second has one block and no vectors, so 0 is its only valid entry, but its
    // map is all ones.
    EXPECT_FALSE(MovraDecodeFrame(state, MovraFrameKind::PaletteDelta, outside));
    EXPECT_FALSE(MovraDecodeFrame(state, MovraFrameKind::PaletteDelta, pastBlocks));
    // Refused frames must leave the index picture as it was, because the next delta builds on it.
    EXPECT_EQ(state.indexFrame, kept);
}

// A key frame whose data cover only its first bytes leaves the rest at colour 0, whatever was shown before.
TEST(MovieIndexFrames, AShortKeyFrameStartsFromABlankPicture)
{
    MovraFrameState state = State16();
    sample::IndexPicture full{8, 4, std::vector<uint8_t>(32, 5), std::vector<std::array<uint8_t, 3>>(256, {0, 0, 0})};
    ASSERT_TRUE(MovraDecodeFrame(state, MovraFrameKind::PaletteKey, sample::EncodeKeyFrame(full)));
    // The same size and palette; the packed data hold two literals and the end.
    Blob shortKey = sample::EncodeKeyFrame(full);
    // Keeps the 12 header bytes and 256 palette entries of 3 bytes, 780 in all, and drops the
    // packed data so that other data can follow.
    shortKey.resize(12 + 3 * 256);
    for (const uint8_t byte : {0x00, 0x00, 0x00, 0x00, 0x02, 0xFE, 9, 9})
        shortKey.push_back(byte);
    ASSERT_TRUE(MovraDecodeFrame(state, MovraFrameKind::PaletteKey, shortKey));
    // The first key frame filled the picture with 5, so zeros after the two 9s show that it was
    // cleared and not merely overwritten in part.
    std::vector<uint8_t> expected(32, 0);
    expected[0] = expected[1] = 9;
    EXPECT_EQ(std::vector<uint8_t>(state.indexFrame.begin(), state.indexFrame.begin() + 32), expected);
}

TEST(MovieIndexFrames, DoubledPixelsAndEightBitOutput)
{
    sample::IndexPicture picture{4, 1, {1, 2, 3, 4}, {}};
    picture.palette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {8, 8, 8}};
    MovraFrameState doubled = State16();
    doubled.flags = MovraFlag::DoubleWidth;
    ASSERT_TRUE(MovraDecodeFrame(doubled, MovraFrameKind::PaletteKey, sample::EncodeKeyFrame(picture)));
    // 4 pixels, doubled to 8, at 2 bytes each.
    EXPECT_EQ(doubled.pitch, 16);
    EXPECT_EQ(PixelAt(doubled, 0, 0), 0xF800);
    EXPECT_EQ(PixelAt(doubled, 1, 0), 0xF800);
    EXPECT_EQ(PixelAt(doubled, 2, 0), 0x07E0);
    EXPECT_EQ(PixelAt(doubled, 7, 0), 0x0841);

    MovraFrameState palettized;
    // With 8 bits a pixel the output holds the palette indexes themselves, each written twice, and
    // no colours.
    palettized.format.pixelBits = 8;
    palettized.flags = MovraFlag::DoubleWidth;
    ASSERT_TRUE(MovraDecodeFrame(palettized, MovraFrameKind::PaletteKey, sample::EncodeKeyFrame(picture)));
    EXPECT_EQ(palettized.frame, (std::vector<uint8_t>{1, 1, 2, 2, 3, 3, 4, 4}));
}

TEST(MovieIndexFrames, BrightnessScalesThePalette)
{
    sample::IndexPicture picture{4, 1, {0, 0, 0, 0}, {{200, 100, 10}}};
    MovraFrameState state = State16();
    // Brightness is a percentage: 200 becomes 300 and is held at 255, 100 becomes 150, and 10
    // becomes 15.
    state.brightness = 150;
    ASSERT_TRUE(MovraDecodeFrame(state, MovraFrameKind::PaletteKey, sample::EncodeKeyFrame(picture)));
    EXPECT_EQ(state.paletteRgb[0], 255);
    EXPECT_EQ(state.paletteRgb[1], 150);
    EXPECT_EQ(state.paletteRgb[2], 15);
}

} // namespace
