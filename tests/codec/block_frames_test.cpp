#include "codec/block_frames.h"

#include "sampledata/movie/frame_encoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

namespace {

using Blob = std::vector<uint8_t>;

struct TableEntry {
    int kind, quality;
    size_t index;
    int64_t expected;
};

// S[0][1] = 5906, S[1][0] = 5906, S[7][7] = 107619, S[0][0] = 8192.
constexpr TableEntry kTableEntries[] = {
    {3, 100, 0, 65536}, {3, 100, 1, 47248},   {3, 100, 63, 1076190}, {3, 0, 0, 245760},
    {3, 0, 1, 188992},  {3, 0, 63, 6457140},  {4, 100, 63, 860952},  {4, 100, 1, 47248},
    {4, 0, 0, 65536},   {4, 0, 63, 59735271}, {4, 50, 1, 336642},
};

TEST(MovieBlockFrames, DequantisersByHand)
{
    for (const TableEntry& e : kTableEntries) {
        const std::array<int64_t, 64> table =
            e.kind == 3 ? MovraKind3Dequantiser(e.quality) : MovraKind4Dequantiser(e.quality);
        EXPECT_EQ(table[e.index], e.expected) << e.kind << " q" << e.quality << " [" << e.index << "]";
    }
}

// Half the usual inverse DCT, straight from its formula, of levels dequantised by 8 at index 8u + v.
double Reference(const std::array<int, 64>& levels, int x, int y)
{
    double sum = 0;
    for (int u = 0; u < 8; ++u) {
        for (int v = 0; v < 8; ++v) {
            const double cu = u == 0 ? M_SQRT1_2 : 1, cv = v == 0 ? M_SQRT1_2 : 1;
            sum += cu * cv * 8 * levels[static_cast<size_t>(8 * u + v)] * std::cos((2 * x + 1) * u * M_PI / 16) *
                   std::cos((2 * y + 1) * v * M_PI / 16);
        }
    }
    return sum / 8;
}

TEST(MovieBlockFrames, InverseTransformIsHalfTheStandardOne)
{
    const std::array<int64_t, 64> dequant = MovraKind4Dequantiser(100);
    std::mt19937 random(7);
    for (int trial = 0; trial < 50; ++trial) {
        std::array<int, 64> levels{};
        for (int& level : levels)
            level = static_cast<int>(random() % 61) - 30;
        levels[0] = static_cast<int>(random() % 256) - 128;
        if (trial % 3 == 0)
            std::fill(levels.begin() + 8, levels.end(), 0); // rows with no AC take the short way
        MovraBlock block;
        for (size_t i = 0; i < 64; ++i)
            block[i] = levels[i] * dequant[i];
        MovraInverseTransform(block);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x)
                ASSERT_NEAR(static_cast<double>(block[static_cast<size_t>(8 * y + x)]), Reference(levels, x, y), 1.5)
                    << trial << " at " << x << "," << y;
        }
    }
}

// Fields packed least-significant bit first, as kind 3 reads them.
Blob LowFirst(std::initializer_list<std::pair<uint32_t, int>> fields)
{
    Blob out;
    size_t bit = 0;
    for (const auto& [value, count] : fields) {
        for (int i = 0; i < count; ++i, ++bit) {
            if (bit % 8 == 0)
                out.push_back(0);
            out.back() = static_cast<uint8_t>(out.back() | ((value >> i) & 1) << (bit % 8));
        }
    }
    return out;
}

TEST(MovieBlockFrames, Kind3CodesByHand)
{
    const std::array<int64_t, 64> dequant = MovraKind3Dequantiser(100);
    // DC -3; one zero; two zeros; -1; -5 in six bits; 100 in sixteen; three zeros; +1; 53 zeros to the end.
    const Blob data = LowFirst({{0xFD, 8},
                                {0, 3},
                                {4, 3},
                                {6, 3},
                                {3 | 59 << 2, 8},
                                {0xFF | 100 << 8, 16},
                                {1 | 1 << 2 | 1 << 3, 8},
                                {2, 3},
                                {1 | 1 << 2 | 26 << 3, 8}});
    MovraKind3Bits bits(data);
    MovraBlock block;
    ASSERT_TRUE(MovraDecodeKind3Block(bits, dequant, block));
    MovraBlock expected{};
    expected[0] = -3 * dequant[0];
    expected[9] = -1 * dequant[9];    // scan position 4
    expected[16] = -5 * dequant[16];  // 5
    expected[24] = 100 * dequant[24]; // 6
    expected[4] = dequant[4];         // 10
    EXPECT_EQ(block, expected);

    const Blob zeroRun = LowFirst({{0, 8}, {1, 8}});
    const Blob pastTheEnd = LowFirst({{0, 8}, {1 | 31 << 3, 8}, {1 | 1 << 2 | 1 << 3, 8}});
    const Blob cutShort = LowFirst({{0, 8}, {2, 3}});
    for (const Blob& bad : {zeroRun, pastTheEnd, cutShort}) {
        MovraKind3Bits badBits(bad);
        EXPECT_FALSE(MovraDecodeKind3Block(badBits, dequant, block));
    }
}

// Bit strings packed most-significant bit first into 32-bit little-endian words, as kind 4 reads them.
Blob HighFirst(const std::string& bits)
{
    std::vector<uint32_t> words((bits.size() + 31) / 32);
    size_t at = 0;
    for (const char c : bits) {
        if (c == ' ')
            continue;
        if (c == '1')
            words[at / 32] |= 1u << (31 - at % 32);
        ++at;
    }
    words.resize((at + 31) / 32);
    Blob out;
    for (const uint32_t word : words) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(word >> 8 * i));
    }
    return out;
}

TEST(MovieBlockFrames, Kind4CodesAndEscapesByHand)
{
    const std::array<int64_t, 64> dequant = MovraKind4Dequantiser(100);
    // DC size 2, difference -2 (01); run 1 level -2; escape run 0 level 200; escape run 2 level -200; escape run 0
    // level -5; run 0 level 1; end of block.
    const Blob data = HighFirst("01 01  0001101  000001 000000 00000000 11001000  000001 000010 10000000 00111000 "
                                " 000001 000000 11111011  110  10");
    MovraWordBits bits(data);
    int64_t predictor = 5;
    MovraBlock block;
    ASSERT_TRUE(MovraDecodeMpegBlock(bits, false, predictor, dequant, block));
    EXPECT_EQ(predictor, 3);
    MovraBlock expected{};
    expected[0] = 3 * dequant[0];
    expected[1] = -2 * dequant[1];     // scan position 2
    expected[2] = 200 * dequant[2];    // 3
    expected[24] = -200 * dequant[24]; // 6
    expected[17] = -5 * dequant[17];   // 7
    expected[10] = dequant[10];        // 8
    EXPECT_EQ(block, expected);

    // Chroma DC size 8, difference +128, then at once the end.
    const Blob chroma = HighFirst("11111110 10000000 10");
    MovraWordBits chromaBits(chroma);
    int64_t chromaPredictor = 0;
    ASSERT_TRUE(MovraDecodeMpegBlock(chromaBits, true, chromaPredictor, dequant, block));
    EXPECT_EQ(chromaPredictor, 128);

    for (const std::string& bad : {std::string("100 000000000000000000"), std::string("100 000001 111111 00000001 10"),
                                   std::string("1111111 1")}) {
        const Blob badData = HighFirst(bad);
        MovraWordBits badBits(badData);
        int64_t p = 0;
        EXPECT_FALSE(MovraDecodeMpegBlock(badBits, false, p, dequant, block)) << bad;
    }
}

MovraFrameState State(const MovraPixelFormat& format, uint32_t flags = 0)
{
    MovraFrameState state;
    state.format = format;
    state.flags = flags;
    MovraInitOutput(state);
    return state;
}

uint16_t PixelAt(const MovraFrameState& state, int x, int y)
{
    uint16_t value;
    std::memcpy(&value, state.frame.data() + y * state.pitch + 2 * x, 2);
    return value;
}

Blob BlockHeader(int width, int height, int quality, int flags = 0)
{
    return {static_cast<uint8_t>(width), 0, static_cast<uint8_t>(height), 0, static_cast<uint8_t>(quality), 0, 0,
            static_cast<uint8_t>(flags)};
}

Blob Append(Blob a, const Blob& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Flat macroblocks. At quality 100 a value v is the sample v / 2, so 0 is Y' 129, Cb' = Cr' = 1: red 130, green 128,
// blue 131, 0x4210 in 5:5:5. At quality 0 the value 33 is the sample 62 (almost white) and 34 the sample 64, which
// wraps to -64 (black).
TEST(MovieBlockFrames, FlatMacroblocksByHand)
{
    MovraFrameState state = State(kMovraRgb555);
    const Blob frame = Append(BlockHeader(32, 16, 100), {3, 0, 0, 0, 5, 1, 2, 3, 4, 5});
    ASSERT_TRUE(MovraDecodeFrame(state, MovraFrameKind::BlockIntra, frame));
    EXPECT_EQ(PixelAt(state, 0, 0), 0x4210);
    EXPECT_EQ(PixelAt(state, 15, 15), 0x4210);
    EXPECT_EQ(PixelAt(state, 16, 0), 0); // a length of 5 draws nothing

    const Blob quadrants =
        Append(BlockHeader(32, 16, 100), {6, 0, 126, 0x80, 0, 0, 0, 12, 0, 9, 126, 9, 0, 9, 0, 9, 0, 9, 0, 9});
    ASSERT_TRUE(MovraDecodeFrame(state, MovraFrameKind::BlockIntra, quadrants));
    EXPECT_EQ(PixelAt(state, 0, 0), 0x4210);
    EXPECT_EQ(PixelAt(state, 8, 0), 0x7FFF);
    EXPECT_EQ(PixelAt(state, 0, 8), 0);
    EXPECT_EQ(PixelAt(state, 8, 8), 0x4210);
    EXPECT_EQ(PixelAt(state, 16 + 8, 0), 0x7FFF); // the 12-byte form reads every other byte
    EXPECT_EQ(PixelAt(state, 16, 0), 0x4210);

    ASSERT_TRUE(MovraDecodeFrame(state, MovraFrameKind::BlockIntra,
                                 Append(BlockHeader(32, 16, 0), {3, 33, 0, 0, 3, 34, 0, 0})));
    EXPECT_EQ(PixelAt(state, 0, 0), 0x7FFF);
    EXPECT_EQ(PixelAt(state, 16, 0), 0);
}

// One macroblock of mid-grey in both conversions: luma 128 and chroma 128 as DC levels, samples 64.
TEST(MovieBlockFrames, Kind4ConversionsByHand)
{
    const Blob bits =
        HighFirst("1111110 10000000 10  100 10  100 10  100 10  11111110 10000000 10  11111110 10000000 10");
    // Clamped: red L[96 + 64 + 87] = 129, green L[250 + 64 - 44 - 21] = 133, blue L[73 + 64 + 110] = 129.
    MovraFrameState alternate = State(kMovraRgb565);
    ASSERT_TRUE(MovraDecodeFrame(alternate, MovraFrameKind::BlockMotion, Append(BlockHeader(16, 16, 100, 3), bits)));
    EXPECT_EQ(PixelAt(alternate, 5, 5), 16 << 11 | 33 << 5 | 16);
    // Fast: every sample 64 wraps to -64: Y' 1, Cb' = Cr' = -127: red and blue below 0, green 1 + 44 + 91 = 136.
    MovraFrameState fast = State(kMovraRgb565);
    ASSERT_TRUE(MovraDecodeFrame(fast, MovraFrameKind::BlockMotion, Append(BlockHeader(16, 16, 100, 1), bits)));
    EXPECT_EQ(PixelAt(fast, 5, 5), 34 << 5);
}

uint32_t WidePixelAt(const MovraFrameState& state, int x, int y)
{
    uint32_t value;
    std::memcpy(&value, state.frame.data() + y * state.pitch + 4 * x, 4);
    return value;
}

// Four bytes a movie pixel: two screen pixels, or one pixel of 8-bit lanes. A flat sample 2 gives red 134, green 132
// and blue 135, which 5:5:5 truncates to 16 each and rounds to 17 each; the fast path rounds the lower half. Mid-grey
// of the clamped path is 129, 133, 129, whose green rounds up to 17 in the upper half only.
TEST(MovieBlockFrames, TwoPixelsAMoviePixelAndEightBitLanesByHand)
{
    const Blob flat = Append(BlockHeader(16, 16, 100), {3, 4, 0, 0});
    MovraFrameState doubled = State(kMovraRgb555, MovraFlag::DoubleWidth);
    ASSERT_TRUE(MovraDecodeFrame(doubled, MovraFrameKind::BlockIntra, flat));
    EXPECT_EQ(doubled.pitch, 16 * 4);
    EXPECT_EQ(WidePixelAt(doubled, 15, 15), 0x4210u << 16 | 0x4631u);

    MovraFrameState lanes = State({8, 8, 8, 16, 8, 0, 24});
    ASSERT_TRUE(MovraDecodeFrame(lanes, MovraFrameKind::BlockIntra, flat));
    EXPECT_EQ(WidePixelAt(lanes, 3, 7), 134u << 16 | 132u << 8 | 135u);

    const Blob grey =
        Append(BlockHeader(16, 16, 100, 3),
               HighFirst("1111110 10000000 10  100 10  100 10  100 10  11111110 10000000 10  11111110 10000000 10"));
    MovraFrameState clamped = State(kMovraRgb555, MovraFlag::DoubleWidth);
    ASSERT_TRUE(MovraDecodeFrame(clamped, MovraFrameKind::BlockMotion, grey));
    EXPECT_EQ(WidePixelAt(clamped, 9, 2), 0x4230u << 16 | 0x4210u);
}

// Not symmetric in either direction: ramps, a bright band along the top, a slanted wave and a little noise.
sample::RgbPicture TestPicture(int width, int height, int shiftX = 0, int shiftY = 0)
{
    sample::RgbPicture picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int sx = x - shiftX, sy = y - shiftY;
            const auto r = static_cast<uint8_t>(std::clamp(40 + sx * 3 + (sy < 10 ? 100 : 0), 0, 255));
            const auto g = static_cast<uint8_t>(std::clamp(200 - sy * 4 + ((sx * 7 + sy * 3) % 11), 0, 255));
            const auto b = static_cast<uint8_t>(128 + 100 * std::sin((sx + 2 * sy) / 9.0));
            picture.pixels.push_back({r, g, b});
        }
    }
    return picture;
}

// The mean and the largest difference of the components, on 5:6:5 output, whose truncation alone makes a mean of
// about 3.
std::pair<double, int> Error(const MovraFrameState& state, const sample::RgbPicture& picture)
{
    double total = 0;
    int largest = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint16_t p = PixelAt(state, x, y);
            const int got[3] = {(p >> 11) << 3, ((p >> 5) & 63) << 2, (p & 31) << 3};
            const auto& want = picture.pixels[static_cast<size_t>(y * picture.width + x)];
            for (int c = 0; c < 3; ++c) {
                const int d = std::abs(got[c] - want[static_cast<size_t>(c)]);
                total += d;
                largest = std::max(largest, d);
            }
        }
    }
    return {total / (3.0 * picture.width * picture.height), largest};
}

struct RoundTrip {
    const char* what;
    int kind;
    sample::MotionOptions options;
    double meanLimit;
    int largestLimit;
};

const RoundTrip kRoundTrips[] = {
    {"kind 3, quality 100", 3, {100}, 7.5, 40},
    {"kind 3, quality 60", 3, {60}, 8, 50},
    {"kind 4, quality 100", 4, {100}, 7.5, 40},
    {"kind 4, quality 60, no motion", 4, {60, true}, 11, 80},
    {"kind 4, clamped colours", 4, {100, false, true}, 8.5, 45},
};

TEST(MovieBlockFrames, FramesComeBackWithinATolerance)
{
    const sample::RgbPicture picture = TestPicture(56, 40); // whole macroblocks and cut ones
    for (const RoundTrip& trip : kRoundTrips) {
        MovraFrameState state = State(kMovraRgb565);
        const Blob frame = trip.kind == 3 ? sample::EncodeIntraFrame(picture, trip.options.quality)
                                          : sample::EncodeMotionFrame(nullptr, picture, trip.options);
        ASSERT_TRUE(MovraDecodeFrame(state, static_cast<MovraFrameKind>(trip.kind), frame)) << trip.what;
        const auto [mean, largest] = Error(state, picture);
        EXPECT_LT(mean, trip.meanLimit) << trip.what;
        EXPECT_LE(largest, trip.largestLimit) << trip.what;
        for (size_t cut = kMovraBlockHeaderSize; cut < frame.size(); cut += 13)
            EXPECT_FALSE(MovraDecodeFrame(state, static_cast<MovraFrameKind>(trip.kind), Bytes(frame).first(cut)))
                << trip.what << " cut at " << cut;
    }
}

TEST(MovieBlockFrames, MotionCopiesComeFromThePreviousPicture)
{
    const sample::RgbPicture first = TestPicture(64, 48), second = TestPicture(64, 48, 3, -2);
    const Blob moved = sample::EncodeMotionFrame(&first, second, {});
    MovraFrameState state = State(kMovraRgb565);
    EXPECT_FALSE(MovraDecodeFrame(state, MovraFrameKind::BlockMotion, moved)); // nothing to copy from yet

    ASSERT_TRUE(MovraDecodeFrame(state, MovraFrameKind::BlockMotion, sample::EncodeMotionFrame(nullptr, first, {})));
    MovraSwapSurfaces(state);
    ASSERT_TRUE(MovraDecodeFrame(state, MovraFrameKind::BlockMotion, moved));
    EXPECT_LT(Error(state, second).first, 7.5);
    // The macroblock at (16, 16) came from (13, 18), pixel for pixel.
    for (int y = 16; y < 32; ++y) {
        for (int x = 16; x < 32; ++x) {
            uint16_t before;
            std::memcpy(&before, state.prevFrame.data() + (y + 2) * state.pitch + 2 * (x - 3), 2);
            ASSERT_EQ(PixelAt(state, x, y), before) << x << "," << y;
        }
    }

    // A copy from 7 pixels left of the picture.
    const Blob outside = Append(BlockHeader(16, 16, 100), HighFirst("1 0 0111 0000"));
    EXPECT_FALSE(MovraDecodeFrame(state, MovraFrameKind::BlockMotion, outside));
    // A frame wider than the surfaces, which keep the first frame's size; what is shown keeps its size too.
    EXPECT_FALSE(MovraDecodeFrame(state, MovraFrameKind::BlockIntra, Append(BlockHeader(200, 16, 100), {3, 0, 0, 0})));
    EXPECT_EQ(state.width, 64);
}

} // namespace
