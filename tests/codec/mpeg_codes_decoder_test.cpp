// The run/level codes checked by another decoder: an MPEG-1 picture written with the codec's own code tables, one
// code to a block, is decoded by the platform's MPEG decoder and compared with a plain inverse DCT of the levels
// meant. A wrong code, length or sign would put the decoder out of step or change a block.
#include "codec/mpeg_codes.h"
#include "platform/mpeg_movie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// ISO/IEC 11172-2 zigzag: scan position to index 8 row + column.
constexpr int kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
                             41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
                             30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

class Bits {
public:
    void Put(uint32_t value, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            if (bits_ % 8 == 0)
                bytes_.push_back(0);
            if (value >> i & 1)
                bytes_.back() |= static_cast<uint8_t>(0x80 >> (bits_ % 8));
            ++bits_;
        }
    }
    void Put(MovraCode code) { Put(code.bits, code.length); }
    void StartCode(uint8_t code)
    {
        while (bits_ % 8)
            Put(0, 1);
        Put(0x000001, 24);
        Put(code, 8);
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    size_t bits_ = 0;
};

// One coefficient of a block besides its DC: at scan position `position`, so many zeros before it.
struct Coefficient {
    int position = 0; // 0: none
    int level = 0;
};

constexpr int kWidth = 160, kQuantiser = 4;

void WriteBlock(Bits& bits, bool chroma, const Coefficient& coefficient, std::optional<MovraCode> code)
{
    bits.Put(chroma ? kMovraChromaDcSizes[0] : kMovraLumaDcSizes[0]); // no DC difference: mid-grey
    if (coefficient.position) {
        const int run = coefficient.position - 1;
        if (code) {
            bits.Put(*code);
            bits.Put(coefficient.level < 0 ? 1 : 0, 1);
        } else {
            bits.Put(kMovraEscape);
            bits.Put(static_cast<uint32_t>(run), 6);
            const int level = coefficient.level;
            if (level > 127)
                bits.Put(level, 16);
            else if (level < -127)
                bits.Put(0x8000 | (level + 256), 16);
            else
                bits.Put(static_cast<uint32_t>(level) & 0xFF, 8);
        }
    }
    bits.Put(kMovraEndOfBlock);
}

// What MPEG-1 makes of an intra level, and the pixels of a block that holds it.
std::array<double, 64> Pixels(const Coefficient& coefficient)
{
    std::array<double, 64> field{};
    field[0] = 1024;
    if (coefficient.position) {
        const int index = kZigzag[coefficient.position];
        int value = 2 * coefficient.level * kQuantiser * kMovraDefaultIntraMatrix[static_cast<size_t>(index)] / 16;
        if (value % 2 == 0)
            value -= value > 0 ? 1 : value < 0 ? -1 : 0;
        field[static_cast<size_t>(index)] = value;
    }
    std::array<double, 64> pixels{};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            double sum = 0;
            for (int v = 0; v < 8; ++v) {
                for (int u = 0; u < 8; ++u) {
                    const double cu = u ? 1 : std::numbers::sqrt2 / 2, cv = v ? 1 : std::numbers::sqrt2 / 2;
                    sum += cu * cv * field[static_cast<size_t>(v * 8 + u)] *
                           std::cos((2 * x + 1) * u * std::numbers::pi / 16) *
                           std::cos((2 * y + 1) * v * std::numbers::pi / 16);
                }
            }
            pixels[static_cast<size_t>(y * 8 + x)] = std::clamp(sum / 4, 0.0, 255.0);
        }
    }
    return pixels;
}

// A sequence of one intra picture at quantiser 4 with the default matrices, up to its first slice.
void StartIntraPicture(Bits& bits, int width, int height)
{
    bits.StartCode(0xB3);
    bits.Put(static_cast<uint32_t>(width), 12);
    bits.Put(static_cast<uint32_t>(height), 12);
    bits.Put(1, 4);        // square pixels
    bits.Put(3, 4);        // 25 pictures a second
    bits.Put(0x3FFFF, 18); // variable rate
    bits.Put(1, 1);
    bits.Put(20, 10);
    bits.Put(0, 3); // not constrained, default matrices
    bits.StartCode(0xB8);
    bits.Put(1 << 12, 25); // time 0, with its marker bit
    bits.Put(0b10, 2);     // closed
    bits.StartCode(0x00);
    bits.Put(0, 10);
    bits.Put(1, 3); // intra
    bits.Put(0xFFFF, 16);
    bits.Put(0, 1);
}

// Ends the sequence, writes it out and has the platform's decoder give its picture.
testing::AssertionResult DecodeOnePicture(Bits& bits, const char* pName, platform::MpegMovie& movie,
                                          platform::Extent size, std::vector<uint16_t>& pixels)
{
    bits.StartCode(0xB7);
    const std::string path = testing::TempDir() + pName;
    std::FILE* pFile = std::fopen(path.c_str(), "wb");
    if (!pFile)
        return testing::AssertionFailure() << "cannot write " << path;
    std::fwrite(bits.bytes().data(), 1, bits.bytes().size(), pFile);
    std::fclose(pFile);
    if (movie.Open(path) != platform::MpegResult::Ok)
        return testing::AssertionFailure() << "not opened";
    platform::Extent got;
    if (!movie.NextPicture(platform::PixelFormat::Rgb555, pixels, got) || got != size)
        return testing::AssertionFailure() << "no picture of " << size.width << "x" << size.height;
    return testing::AssertionSuccess();
}

} // namespace

TEST(MovieMpegCodes, AnotherDecoderReadsEveryRunLevelCodeAndTheEscapesAsMeant)
{
    // One luma block for each code in each sign, then the escapes; the chroma blocks stay grey.
    std::vector<std::pair<Coefficient, std::optional<MovraCode>>> blocks;
    for (const MovraRunLevel& entry : MovraRunLevelCodes()) {
        for (const int sign : {1, -1})
            blocks.push_back({{entry.run + 1, sign * entry.level}, entry.code});
    }
    for (const Coefficient escaped : {Coefficient{3, 100}, {20, -90}, {1, 130}, {2, -130}, {40, 1}, {63, -2}})
        blocks.push_back({escaped, std::nullopt});
    const int macroblocks = static_cast<int>((blocks.size() + 3) / 4);
    const int rows = (macroblocks + kWidth / 16 - 1) / (kWidth / 16), height = rows * 16;

    Bits bits;
    StartIntraPicture(bits, kWidth, height);
    for (int row = 0; row < rows; ++row) {
        bits.StartCode(static_cast<uint8_t>(row + 1));
        bits.Put(kQuantiser, 5);
        bits.Put(0, 1);
        for (int column = 0; column < kWidth / 16; ++column) {
            bits.Put(1, 1); // the next macroblock
            bits.Put(1, 1); // intra
            for (int b = 0; b < 6; ++b) {
                const size_t index = static_cast<size_t>((row * kWidth / 16 + column) * 4 + b);
                const bool used = b < 4 && index < blocks.size();
                WriteBlock(bits, b >= 4, used ? blocks[index].first : Coefficient{},
                           used ? blocks[index].second : std::nullopt);
            }
        }
    }
    platform::MpegMovie movie;
    std::vector<uint16_t> pixels;
    ASSERT_TRUE(DecodeOnePicture(bits, "codes.m1v", movie, {kWidth, height}, pixels));
    const std::vector<uint8_t>& luma = movie.Luma();
    for (size_t block = 0; block < blocks.size(); ++block) {
        const int macroblock = static_cast<int>(block / 4), quarter = static_cast<int>(block % 4);
        const int left = macroblock % (kWidth / 16) * 16 + quarter % 2 * 8;
        const int top = macroblock / (kWidth / 16) * 16 + quarter / 2 * 8;
        const std::array<double, 64> expected = Pixels(blocks[block].first);
        int worst = 0;
        for (int i = 0; i < 64; ++i) {
            const int got = luma[static_cast<size_t>((top + i / 8) * kWidth + left + i % 8)];
            worst = std::max(worst, std::abs(got - static_cast<int>(std::lround(expected[static_cast<size_t>(i)]))));
        }
        EXPECT_LE(worst, 2) << "block " << block << ": run " << blocks[block].first.position - 1 << ", level "
                            << blocks[block].first.level;
    }
}

namespace {

// A DC difference as MPEG-1 writes it: its size code, then its bits, a negative one less one in as many bits.
void PutDcDifference(Bits& bits, bool chroma, int difference)
{
    int size = 0;
    while ((1 << size) <= std::abs(difference))
        ++size;
    bits.Put(chroma ? kMovraChromaDcSizes[static_cast<size_t>(size)] : kMovraLumaDcSizes[static_cast<size_t>(size)]);
    if (size > 0)
        bits.Put(static_cast<uint32_t>(difference > 0 ? difference : difference + (1 << size) - 1), size);
}

} // namespace

// Every DC size of both tables, each block flat: the luma of each block, and the colour of each macroblock, show the
// predictors that the differences were meant to make.
TEST(MovieMpegCodes, AnotherDecoderReadsEveryDcSizeAsMeant)
{
    // Sizes 8, 8, 7 ... 0 for luma; 0 ... 8 for Cb and 8 ... 0 for Cr, a macroblock each. The predictors start at 128.
    const int lumaSteps[] = {-128, 255, -127, 63, -31, -15, 7, -3, 1, 0};
    const int cbSteps[] = {0, -1, 2, -4, 8, -16, 32, -64, 128};
    const int crSteps[] = {-128, 127, 63, -31, -15, 7, -3, 1, 0};
    constexpr int kMacroblocks = 9, kDcWidth = 16 * kMacroblocks;

    Bits bits;
    StartIntraPicture(bits, kDcWidth, 16);
    bits.StartCode(1);
    bits.Put(kQuantiser, 5);
    bits.Put(0, 1);
    std::vector<int> lumas, cbs, crs;
    int y = 128, cb = 128, cr = 128;
    for (size_t m = 0; m < kMacroblocks; ++m) {
        bits.Put(1, 1); // the next macroblock
        bits.Put(1, 1); // intra
        for (size_t b = 0; b < 4; ++b) {
            const size_t at = 4 * m + b;
            const int step = at < std::size(lumaSteps) ? lumaSteps[at] : 0;
            PutDcDifference(bits, false, step);
            bits.Put(kMovraEndOfBlock);
            lumas.push_back(y += step);
        }
        PutDcDifference(bits, true, cbSteps[m]);
        bits.Put(kMovraEndOfBlock);
        PutDcDifference(bits, true, crSteps[m]);
        bits.Put(kMovraEndOfBlock);
        cbs.push_back(cb += cbSteps[m]);
        crs.push_back(cr += crSteps[m]);
    }
    platform::MpegMovie movie;
    std::vector<uint16_t> pixels;
    ASSERT_TRUE(DecodeOnePicture(bits, "dc.m1v", movie, {kDcWidth, 16}, pixels));
    const std::vector<uint8_t>& luma = movie.Luma();
    for (size_t block = 0; block < lumas.size(); ++block) {
        const size_t m = block / 4;
        const int left = static_cast<int>(m * 16 + block % 2 * 8), top = static_cast<int>(block % 4 / 2 * 8);
        for (int i = 0; i < 64; ++i) {
            const size_t at = static_cast<size_t>((top + i / 8) * kDcWidth + left + i % 8);
            ASSERT_NEAR(luma[at], lumas[block], 1) << "block " << block;
        }
        // The platform's own conversion of the meant Y, Cb and Cr, to 5 bits a component.
        const int l = (lumas[block] - 16) * 298, u = cbs[m] - 128, v = crs[m] - 128;
        const int want[3] = {std::clamp((l + 409 * v + 128) >> 8, 0, 255) >> 3,
                             std::clamp((l - 100 * u - 208 * v + 128) >> 8, 0, 255) >> 3,
                             std::clamp((l + 516 * u + 128) >> 8, 0, 255) >> 3};
        const uint16_t got = pixels[static_cast<size_t>((top + 3) * kDcWidth + left + 3)];
        EXPECT_NEAR(got >> 10 & 31, want[0], 1) << "macroblock " << m;
        EXPECT_NEAR(got >> 5 & 31, want[1], 1) << "macroblock " << m;
        EXPECT_NEAR(got & 31, want[2], 1) << "macroblock " << m;
    }
}
