// The transform is a scaled-butterfly inverse DCT whose scale factors ride in the dequantiser, so each pass is adds
// and four multiplies; the colour conversion is table lookups.
#include "codec/block_transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Removes the 13 bits of the 8192 scale, 3 for the 1/8 of a two-dimensional inverse DCT, and 1
// more. Samples therefore come out at half scale, and the colour tables double them.
constexpr int kColumnShift = 17;
constexpr int64_t kHalfRoot2 = 1518500250; // 2^31 / sqrt 2
constexpr int kBias = MovraColourTables::kClampBias;
constexpr int kAltLumaSize = 512;

// v / sqrt 2, in steps of two.
int64_t HalfRoot(int64_t v)
{
    // The product can pass 64 bits, hence the wide type. The shift rounds down before the
    // doubling, so 10 gives 6 and -10 gives -8.
    return 2 * static_cast<int64_t>((static_cast<__int128>(v) * kHalfRoot2) >> 32);
}

int64_t Round(double value)
{
    return static_cast<int64_t>(std::nearbyint(value)); // ties to even
}

// One eight-point inverse pass. The odd inputs form t0, t1, t2 and b, which enter mirrored outputs
// y[i] and y[7 - i] with opposite signs; the even inputs enter both alike. With x[0] alone, all
// eight outputs equal it.
void Butterfly(const int64_t* x, int64_t* y)
{
    const int64_t d53 = x[5] - x[3], d17 = x[1] - x[7], s35 = x[3] + x[5], s17 = x[1] + x[7];
    const int64_t all = s35 + s17;
    // The shared term turns a rotation of d17 and d53 into three multiplies instead of four: a is
    // 0.92388 * d17 - 0.382683 * d53, and b is 0.92388 * d53 + 0.382683 * d17.
    const double z5 = 0.382683 * static_cast<double>(d17 + d53);
    const int64_t a = Round(1.306563 * static_cast<double>(d17) - z5);
    const int64_t b = Round(0.541196 * static_cast<double>(d53) + z5);
    const int64_t z11 = HalfRoot(s17 - s35);
    const int64_t t0 = a + all, t1 = z11 + a, t2 = b + z11;

    const int64_t h26 = HalfRoot(x[2] - x[6]);
    const int64_t e = (x[2] + x[6]) + h26;
    const int64_t evenA = h26 + (x[0] - x[4]);
    const int64_t evenC = (x[0] - x[4]) - h26;
    const int64_t sum = e + (x[0] + x[4]);
    const int64_t evenB = (x[0] + x[4]) - e;

    y[0] = sum + t0;
    y[7] = sum - t0;
    y[1] = t1 + evenA;
    y[6] = evenA - t1;
    y[2] = evenC + t2;
    y[5] = evenC - t2;
    y[3] = evenB + b;
    y[4] = evenB - b;
}

int Clamp(int value)
{
    return std::clamp(value, 0, 255);
}

int RoundedProduct(int sample, int factor)
{
    // The factor is 16.16 fixed point, and the floor after adding a half rounds to nearest with
    // ties upwards: 91881 is about 1.402, so a sample of -1 gives -1.
    return static_cast<int>(std::floor(sample * static_cast<double>(factor) / 65536 + 0.5));
}

bool IsHighColour(const MovraPixelFormat& format)
{
    return format.pixelBits == 15 || format.pixelBits == 16;
}

// Component bit counts and places: those of the format, or 8-bit lanes.
struct Lanes {
    std::array<int, 3> bits, shifts;
};

Lanes LanesOf(const MovraPixelFormat& format)
{
    // Formats other than 15 and 16 bits get red in bits 16 to 23, green in 8 to 15 and blue in 0
    // to 7.
    if (!IsHighColour(format))
        return {{8, 8, 8}, {16, 8, 0}};
    return {{format.redBits, format.greenBits, format.blueBits},
            {format.redShift, format.greenShift, format.blueShift}};
}

} // namespace

const std::array<int64_t, 64>& MovraTransformScale()
{
    // Built on the first call and shared afterwards. Entry 0 is 8192, since s(0) is 1; the others
    // divide out the factors that Butterfly leaves in its outputs, so table and butterfly have to
    // change together.
    static const std::array<int64_t, 64> scale = [] {
        std::array<int64_t, 64> table{};
        const auto s = [](int k) { return k == 0 ? 1.0 : std::sqrt(2.0) * std::cos(k * M_PI / 16); };
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c)
                table[8 * static_cast<size_t>(r) + c] = std::lround(8192 / (s(r) * s(c)));
        }
        return table;
    }();
    return scale;
}

void MovraIdctRow(const int64_t* pIn, int64_t* pOut)
{
    // Only saves work: Butterfly would give the same eight values. The row pass does not shift, so
    // the full precision reaches the column pass.
    if (std::all_of(pIn + 1, pIn + 8, [](int64_t v) { return v == 0; })) {
        std::fill(pOut, pOut + 8, pIn[0]);
        return;
    }
    Butterfly(pIn, pOut);
}

void MovraIdctColumn(const int64_t* pIn, int64_t* pOut)
{
    Butterfly(pIn, pOut);
    // The shift comes last and rounds negatives down, so -1 stays -1.
    for (int i = 0; i < 8; ++i)
        pOut[i] >>= kColumnShift;
}

void MovraInverseTransform(MovraBlock& block)
{
    MovraBlock transposed;
    for (size_t r = 0; r < 8; ++r) {
        int64_t row[8];
        MovraIdctRow(&block[8 * r], row);
        // Storing each row's result as a column lets the second pass read eight neighbouring
        // values.
        for (size_t i = 0; i < 8; ++i)
            transposed[8 * i + r] = row[i];
    }
    for (size_t i = 0; i < 8; ++i)
        MovraIdctColumn(&transposed[8 * i], &block[8 * i]);
}

uint32_t MovraPackColour(int value, int bits, int shift, bool rounded)
{
    const int drop = 8 - bits;
    // With 5 bits, 100 rounds to 104 >> 3 = 13 but truncates to 12. The limit of 255 keeps 254 + 4
    // from spilling out of the component. The bit count must not exceed 8, or the shift would be
    // negative.
    if (rounded && drop > 0)
        value = std::min(value + (1 << (drop - 1)), 255);
    return static_cast<uint32_t>(Clamp(value) >> drop) << shift;
}

// The tables depend on the pixel format and the brightness, so they must be built before the first
// macroblock is written and again when either changes.
void MovraBuildColourTables(MovraFrameState& state)
{
    MovraColourTables& t = state.colours;
    for (int i = 0; i < 128; ++i) {
        // The index is the sample's low seven bits, so 64 to 127 stand for -64 to -1. Index 127 is
        // sample -1, and its luma is 127.
        const int sample = i >= 64 ? i - 128 : i;
        const int prime = 2 * sample + 1;
        t.luma[static_cast<size_t>(i)] = static_cast<int16_t>(2 * sample + 129);
        t.redCr[static_cast<size_t>(i)] = static_cast<int16_t>(RoundedProduct(prime, 91881));
        t.greenCb[static_cast<size_t>(i)] = static_cast<int16_t>(RoundedProduct(prime, -22550));
        t.greenCr[static_cast<size_t>(i)] = static_cast<int16_t>(RoundedProduct(prime, -46799));
        t.blueCb[static_cast<size_t>(i)] = static_cast<int16_t>(RoundedProduct(prime, 116129));
    }
    const Lanes lanes = LanesOf(state.format);
    for (size_t c = 0; c < 3; ++c) {
        // A fast-path sum can run from -224 to 480 for blue, so positions are offset by kBias to
        // stay non-negative, and clamping is built into the entries.
        for (int v = 0; v < 2 * kBias; ++v) {
            t.packTruncated[c][static_cast<size_t>(v)] =
                MovraPackColour(Clamp(v - kBias), lanes.bits[c], lanes.shifts[c], false);
            t.packRounded[c][static_cast<size_t>(v)] =
                MovraPackColour(Clamp(v - kBias), lanes.bits[c], lanes.shifts[c], true);
        }
        for (int i = 0; i < kAltLumaSize; ++i) {
            // The index counts in half-scale steps, hence 2 * i. Index 200 gives 17 * 1.164, cut
            // to 19, and a brightness of 50 makes that 9.
            const auto product = static_cast<int>((2 * i - 383) * 1.164);
            t.altLuma[c][static_cast<size_t>(i)] = static_cast<uint32_t>(Clamp(product * state.brightness / 100));
        }
    }
    constexpr double kChromaScale = 0.859106529;
    for (int i = 0; i < 256; ++i) {
        // Here the index is the low eight bits of the sample, so 255 stands for -1.
        const int c = i >= 128 ? i - 256 : i;
        t.altRedCr[static_cast<size_t>(i)] = static_cast<int16_t>(c * 1.596 * kChromaScale);
        t.altGreenCr[static_cast<size_t>(i)] = static_cast<int16_t>(c * -0.813 * kChromaScale);
        t.altGreenCb[static_cast<size_t>(i)] = static_cast<int16_t>(c * 0.391 * kChromaScale);
        t.altBlueCb[static_cast<size_t>(i)] = static_cast<int16_t>(c * 2.018 * kChromaScale);
    }
}

namespace {

// The table positions of one pixel's three components, before clamping; the pack tables clamp.
std::array<size_t, 3> FastComponents(const MovraColourTables& t, int64_t y, int64_t cb, int64_t cr)
{
    // The mask turns a negative sample into its table index: -1 & 127 is 127.
    const auto luma = t.luma[static_cast<size_t>(y & 127)];
    const auto b = static_cast<size_t>(cb & 127), r = static_cast<size_t>(cr & 127);
    return {static_cast<size_t>(luma + t.redCr[r] + kBias),
            static_cast<size_t>(luma + t.greenCb[b] + t.greenCr[r] + kBias),
            static_cast<size_t>(luma + t.blueCb[b] + kBias)};
}

std::array<size_t, 3> AltComponents(const MovraColourTables& t, int64_t y, int64_t cb, int64_t cr)
{
    const auto b = static_cast<size_t>(cb & 255), r = static_cast<size_t>(cr & 255);
    const auto at = [&](size_t component, int64_t index) {
        // The sum of luma and chroma can leave the table, so it is clamped before the lookup.
        // Adding kBias lets both paths use the same pack tables.
        return t.altLuma[component][static_cast<size_t>(std::clamp<int64_t>(index, 0, kAltLumaSize - 1))] + kBias;
    };
    // altGreenCr already carries its minus sign, while altGreenCb is stored positive and has to be
    // subtracted.
    return {at(0, 96 + y + t.altRedCr[r]), at(1, 250 + y + t.altGreenCr[r] - t.altGreenCb[b]),
            at(2, 73 + y + t.altBlueCb[b])};
}

using Packing = std::array<std::array<uint32_t, 1024>, 3>;

uint32_t Pack(const Packing& packing, const std::array<size_t, 3>& at)
{
    return packing[0][at[0]] | packing[1][at[1]] | packing[2][at[2]];
}

// One loop for every conversion and pixel size, so that the choice is made once a macroblock.
template <bool kAlternate, int kPixelBytes, bool kTwoPixels>
void WriteRows(MovraFrameState& state, const MovraMacroblock& samples, int x, int y)
{
    const MovraColourTables& t = state.colours;
    // The fast path rounds the left pixel of a pair and the clamped path the right one.
    const Packing& low = kTwoPixels && !kAlternate ? t.packRounded : t.packTruncated;
    const Packing& high = kTwoPixels && kAlternate ? t.packRounded : t.packTruncated;
    // The frame's size need not be a multiple of 16, so macroblocks at the right and bottom edges
    // are cut short.
    const int columns = std::min(16, state.width - x), rows = std::min(16, state.height - y);
    for (int py = 0; py < rows; ++py) {
        uint8_t* pRow =
            state.frame.data() + static_cast<ptrdiff_t>(y + py) * state.pitch + static_cast<ptrdiff_t>(x) * kPixelBytes;
        // One chroma sample covers two pixels across and two rows down.
        const int64_t* pCb = &samples[4][static_cast<size_t>(py / 2) * 8];
        const int64_t* pCr = &samples[5][static_cast<size_t>(py / 2) * 8];
        // The luma block pair this row crosses, and the row's start inside each.
        const size_t lumaBlocks = static_cast<size_t>(py / 8) * 2, lumaRow = static_cast<size_t>(py % 8) * 8;
        for (int px = 0; px < columns; ++px) {
            // Pixel px = 9, py = 10 comes from block 2 + 1 = 3 at index 16 + 1 = 17.
            const int64_t luma = samples[lumaBlocks + px / 8][lumaRow + px % 8];
            const std::array<size_t, 3> at = kAlternate ? AltComponents(t, luma, pCb[px / 2], pCr[px / 2])
                                                        : FastComponents(t, luma, pCb[px / 2], pCr[px / 2]);
            // In the doubled form one sample fills two neighbouring 16-bit pixels, the second in
            // the upper half of the word.
            const uint32_t value = kTwoPixels ? Pack(low, at) | Pack(high, at) << 16 : Pack(low, at);
            if constexpr (kPixelBytes == 2) {
                const auto pixel = static_cast<uint16_t>(value);
                // Copying bytes makes no demand on the alignment of the row address.
                std::memcpy(pRow + 2 * px, &pixel, 2);
            } else {
                std::memcpy(pRow + 4 * px, &value, 4);
            }
        }
    }
}

template <bool kAlternate>
void WriteMacroblock(MovraFrameState& state, const MovraMacroblock& samples, int x, int y)
{
    const int pixelBytes = MovraBlockPixelBytes(state);
    // A 15- or 16-bit format with four bytes per block pixel means horizontal doubling, so the
    // depth has to be tested before the byte count.
    if (!IsHighColour(state.format))
        WriteRows<kAlternate, 4, false>(state, samples, x, y);
    else if (pixelBytes == 4)
        WriteRows<kAlternate, 4, true>(state, samples, x, y);
    else
        WriteRows<kAlternate, 2, false>(state, samples, x, y);
}

} // namespace

void MovraWriteMacroblock(MovraFrameState& state, const MovraMacroblock& samples, int x, int y, bool alternate)
{
    if (alternate)
        WriteMacroblock<true>(state, samples, x, y);
    else
        WriteMacroblock<false>(state, samples, x, y);
}
