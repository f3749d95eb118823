// Transform-coded frames: colour to samples, a plain forward DCT, quantising, and the two coefficient codes. The
// run/level codes are written out here a second time, as code strings, apart from the decoder's tables.
#include "sampledata/movie/frame_encoder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace sample {
namespace {

using Samples = std::array<double, 64>; // at 8y + x
using Levels = std::array<int, 64>;     // at 8u + v, u the horizontal frequency

// A macroblock with coefficients takes at least 13 bytes: one block with a lone level of 1 or -1
// needs 8 + 3 + 8 bits, the five others 16 each, 99 bits in all. The flat forms take 3 or 6 bytes,
// so the length byte alone tells the two apart. 255 is the most that byte can hold.
constexpr int kCodedMinimum = 13, kCodedMaximum = 255;

// Zigzag order from low to high frequency, as places in a Levels array. Since those are at 8u + v,
// the second entry, 8, is the first horizontal frequency and the third, 1, the first vertical one.
constexpr uint8_t kScan[64] = {
    0,  8,  1,  2,  9,  16, 24, 17, 10, 3,  4,  11, 18, 25, 32, 40, 33, 26, 19, 12, 5,  6,
    13, 20, 27, 34, 41, 48, 56, 49, 42, 35, 28, 21, 14, 7,  15, 22, 29, 36, 43, 50, 57, 58,
    51, 44, 37, 30, 23, 31, 38, 45, 52, 59, 60, 53, 46, 39, 47, 54, 61, 62, 55, 63,
};

// Looked up as [u][v], horizontal frequency first. The matrix is not symmetric (26 at [0][4], 22
// at [4][0]), so swapping the indexes would change the steps.
constexpr int kIntraMatrix[8][8] = {
    {8, 16, 19, 22, 26, 27, 29, 34},  {16, 16, 22, 24, 27, 29, 34, 37}, {19, 22, 26, 27, 29, 34, 34, 38},
    {22, 22, 26, 27, 29, 34, 37, 40}, {22, 26, 27, 29, 32, 35, 40, 48}, {26, 27, 29, 32, 35, 40, 48, 58},
    {26, 27, 29, 34, 38, 46, 56, 69}, {27, 29, 35, 38, 46, 56, 69, 83},
};

// Run, level and code, as the standard's table of DCT coefficients lists them (sign bit left off).
struct RunLevelCode {
    // The run is the number of zero coefficients skipped along the scan before this one; the level
    // is its magnitude, without the sign.
    int run, level;
    const char* code;
};

// No code is the beginning of another, and none begins with "10" (end of block) or "000001"
// (escape), which PutMpegBlock writes among them. A pair that is not listed goes out through the
// escape.
constexpr RunLevelCode kCodes[] = {
    {0, 1, "11"},
    {1, 1, "011"},
    {0, 2, "0100"},
    {2, 1, "0101"},
    {0, 3, "00101"},
    {3, 1, "00111"},
    {4, 1, "00110"},
    {1, 2, "000110"},
    {5, 1, "000111"},
    {6, 1, "000101"},
    {7, 1, "000100"},
    {0, 4, "0000110"},
    {2, 2, "0000100"},
    {8, 1, "0000111"},
    {9, 1, "0000101"},
    {0, 5, "00100110"},
    {0, 6, "00100001"},
    {1, 3, "00100101"},
    {3, 2, "00100100"},
    {10, 1, "00100111"},
    {11, 1, "00100011"},
    {12, 1, "00100010"},
    {13, 1, "00100000"},
    {0, 7, "0000001010"},
    {1, 4, "0000001100"},
    {2, 3, "0000001011"},
    {4, 2, "0000001111"},
    {5, 2, "0000001001"},
    {14, 1, "0000001110"},
    {15, 1, "0000001101"},
    {16, 1, "0000001000"},
    {0, 8, "000000011101"},
    {0, 9, "000000011000"},
    {0, 10, "000000010011"},
    {0, 11, "000000010000"},
    {1, 5, "000000011011"},
    {2, 4, "000000010100"},
    {3, 3, "000000011100"},
    {4, 3, "000000010010"},
    {6, 2, "000000011110"},
    {7, 2, "000000010101"},
    {8, 2, "000000010001"},
    {17, 1, "000000011111"},
    {18, 1, "000000011010"},
    {19, 1, "000000011001"},
    {20, 1, "000000010111"},
    {21, 1, "000000010110"},
    {0, 12, "0000000011010"},
    {0, 13, "0000000011001"},
    {0, 14, "0000000011000"},
    {0, 15, "0000000010111"},
    {1, 6, "0000000010110"},
    {1, 7, "0000000010101"},
    {2, 5, "0000000010100"},
    {3, 4, "0000000010011"},
    {5, 3, "0000000010010"},
    {9, 2, "0000000010001"},
    {10, 2, "0000000010000"},
    {22, 1, "0000000011111"},
    {23, 1, "0000000011110"},
    {24, 1, "0000000011101"},
    {25, 1, "0000000011100"},
    {26, 1, "0000000011011"},
    {0, 16, "00000000011111"},
    {0, 17, "00000000011110"},
    {0, 18, "00000000011101"},
    {0, 19, "00000000011100"},
    {0, 20, "00000000011011"},
    {0, 21, "00000000011010"},
    {0, 22, "00000000011001"},
    {0, 23, "00000000011000"},
    {0, 24, "00000000010111"},
    {0, 25, "00000000010110"},
    {0, 26, "00000000010101"},
    {0, 27, "00000000010100"},
    {0, 28, "00000000010011"},
    {0, 29, "00000000010010"},
    {0, 30, "00000000010001"},
    {0, 31, "00000000010000"},
    {0, 32, "000000000011000"},
    {0, 33, "000000000010111"},
    {0, 34, "000000000010110"},
    {0, 35, "000000000010101"},
    {0, 36, "000000000010100"},
    {0, 37, "000000000010011"},
    {0, 38, "000000000010010"},
    {0, 39, "000000000010001"},
    {0, 40, "000000000010000"},
    {1, 8, "000000000011111"},
    {1, 9, "000000000011110"},
    {1, 10, "000000000011101"},
    {1, 11, "000000000011100"},
    {1, 12, "000000000011011"},
    {1, 13, "000000000011010"},
    {1, 14, "000000000011001"},
    {1, 15, "0000000000010011"},
    {1, 16, "0000000000010010"},
    {1, 17, "0000000000010001"},
    {1, 18, "0000000000010000"},
    {6, 3, "0000000000010100"},
    {11, 2, "0000000000011010"},
    {12, 2, "0000000000011001"},
    {13, 2, "0000000000011000"},
    {14, 2, "0000000000010111"},
    {15, 2, "0000000000010110"},
    {16, 2, "0000000000010101"},
    {27, 1, "0000000000011111"},
    {28, 1, "0000000000011110"},
    {29, 1, "0000000000011101"},
    {30, 1, "0000000000011100"},
    {31, 1, "0000000000011011"},
};

// Indexed by the number of bits in the DC difference. Entry 0 means that the level equals the
// predictor and no value bits follow.
const char* const kLumaDcSizes[] = {"100", "00", "01", "101", "110", "1110", "11110", "111110", "1111110"};
const char* const kChromaDcSizes[] = {"00", "01", "10", "110", "1110", "11110", "111110", "1111110", "11111110"};

struct Sampled {
    std::array<Samples, 6> blocks; // Y0 Y1 Y2 Y3 Cb Cr
};

// The place of (row, column) in an 8x8 block stored row by row.
size_t Cell(int row, int column)
{
    return 8 * static_cast<size_t>(row) + static_cast<size_t>(column);
}

// Coordinates past the right or bottom edge give the nearest edge pixel, so a picture whose sides
// are no multiple of 16 still fills its last macroblocks. With a width of 20, columns 20 to 31
// repeat column 19. The picture must not be empty, and x and y must not be negative.
std::array<double, 3> ColourAt(const RgbPicture& picture, int x, int y)
{
    const auto row = static_cast<size_t>(std::min(y, picture.height - 1));
    const auto column = static_cast<size_t>(std::min(x, picture.width - 1));
    const auto& p = picture.pixels[row * picture.width + column];
    return {static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])};
}

// Samples of the macroblock at (mx, my): in the plain conversion y = (Y - 129) / 2 and c = (C - 1) / 2; in the
// clamped one luma carries the studio offset and chroma sits at 64.
Sampled Sample(const RgbPicture& picture, int mx, int my, bool alternate)
{
    Sampled out{};
    std::array<double, 256> cb{}, cr{};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const auto [r, g, b] = ColourAt(picture, mx + x, my + y);
            const double luma = 0.299 * r + 0.587 * g + 0.114 * b;
            // The divisors are 2 * (1 - 0.114) and 2 * (1 - 0.299), which bring both differences
            // into the range -127.5 to 127.5.
            const double blue = (b - luma) / 1.772, red = (r - luma) / 1.402;
            // White (luma 255) gives 63 in the plain conversion and about 117.3 in the clamped
            // one; black gives -64.5 and 7.75.
            const double sample = alternate ? (luma / 1.164 + 15.5) / 2 : (luma - 129) / 2;
            // The four luma blocks are the quadrants, left to right and then down: the pixel at x
            // = 10, y = 3 goes to block 1, cell 8 * 3 + 2 = 26.
            out.blocks[2 * static_cast<size_t>(y / 8) + static_cast<size_t>(x / 8)][Cell(y % 8, x % 8)] = sample;
            const size_t i = 16 * static_cast<size_t>(y) + static_cast<size_t>(x);
            cb[i] = alternate ? 64 + 0.439 * blue : (blue - 1) / 2;
            cr[i] = alternate ? 64 + 0.439 * red : (red - 1) / 2;
        }
    }
    // Chroma is kept at half size both ways, each sample being the mean of a 2x2 square. For x =
    // 3, y = 2 the square is at 70, 71, 86 and 87 of the 16-wide plane.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const auto at = [&](const std::array<double, 256>& plane) {
                const size_t i = 32 * static_cast<size_t>(y) + 2 * static_cast<size_t>(x);
                return (plane[i] + plane[i + 1] + plane[i + 16] + plane[i + 17]) / 4;
            };
            out.blocks[4][Cell(y, x)] = at(cb);
            out.blocks[5][Cell(y, x)] = at(cr);
        }
    }
    return out;
}

// cos((2i+1) k pi/16) at 8 * i + k, worked out once: the movie has thousands of blocks.
const std::array<double, 64>& Cosines()
{
    static const std::array<double, 64> table = [] {
        std::array<double, 64> cosines{};
        for (int i = 0; i < 8; ++i) {
            for (int k = 0; k < 8; ++k)
                cosines[Cell(i, k)] = std::cos((2 * i + 1) * k * M_PI / 16);
        }
        return cosines;
    }();
    return table;
}

// F(u, v) = 1/2 C(u) C(v) sum s(x, y) cos((2x+1) u pi/16) cos((2y+1) v pi/16): twice the orthonormal transform's
// scale, as the decoder's samples are half of the usual ones.
std::array<double, 64> Forward(const Samples& samples)
{
    // The sample position comes first in the table and the frequency second, hence Cell(x, u) and
    // Cell(y, v) below, while the samples themselves are stored row first as Cell(y, x).
    const std::array<double, 64>& cosines = Cosines();
    std::array<double, 64> out{};
    for (int u = 0; u < 8; ++u) {
        for (int v = 0; v < 8; ++v) {
            double sum = 0;
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x)
                    sum += samples[Cell(y, x)] * cosines[Cell(x, u)] * cosines[Cell(y, v)];
            }
            // A flat block of samples 10 sums to 640 at (0, 0) and gives 0.5 * 0.5 * 640 = 160, so
            // the DC coefficient is 16 times the mean sample.
            const double cu = u == 0 ? M_SQRT1_2 : 1, cv = v == 0 ? M_SQRT1_2 : 1;
            out[Cell(u, v)] = 0.5 * cu * cv * sum;
        }
    }
    return out;
}

// Rounds to the nearest level, halves away from zero: 100 at step 8 is 12.5 and becomes 13. The
// limit keeps levels within what the coefficient code can express: 127 for the byte-wide levels of
// intra frames, 255 for the longest escape of motion frames.
Levels Quantise(const std::array<double, 64>& coefficients, const std::array<double, 64>& steps, int limit)
{
    Levels levels{};
    for (size_t i = 0; i < 64; ++i)
        levels[i] = std::clamp(static_cast<int>(std::lround(coefficients[i] / steps[i])), -limit, limit);
    return levels;
}

// Steps grow with u + v, from e1 at the DC to e1 + step at the highest frequency: 8 to 10 at
// quality 100, 19 to 35 at 50, 30 to 60 at 0. The divisions are meant in integers, and a
// floating-point version would give other steps.
std::array<double, 64> Kind3Steps(int quality)
{
    const int e1 = (2200 - 22 * quality) / 100 + 8;
    const int step = (5000 - 50 * quality) / 100 + 10 - e1;
    std::array<double, 64> steps{};
    for (int u = 0; u < 8; ++u) {
        for (int v = 0; v < 8; ++v) {
            // Whole steps, as the decoder's own table has them.
            const int whole = (u + v) * step / 14 + e1;
            steps[Cell(u, v)] = whole;
        }
    }
    return steps;
}

// At quality 100 all steps are 8. Below that the matrix is scaled: by 0.5 at 99, by 1 at 91, by 3
// at 59.
std::array<double, 64> Kind4Steps(int quality)
{
    std::array<double, 64> steps{};
    for (int u = 0; u < 8; ++u) {
        for (int v = 0; v < 8; ++v)
            steps[Cell(u, v)] = quality >= 100 ? 8 : kIntraMatrix[u][v] * (107.0 - quality) / 16;
    }
    // The DC step stays 8 at all qualities; the scaled matrix would have made it 16 at quality 75.
    // A DC level is therefore twice the block's mean sample.
    steps[0] = 8;
    return steps;
}

// Least-significant bit first, byte by byte.
struct LowBits {
    MovieBlob bytes;
    // Bits written so far; a multiple of 8 means that the last byte is full and the next bit opens
    // a new one.
    size_t bit = 0;

    void Put(uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i, ++bit) {
            if (bit % 8 == 0)
                bytes.push_back(0);
            bytes.back() = static_cast<uint8_t>(bytes.back() | ((value >> i) & 1) << (bit % 8));
        }
    }
};

// Writes the DC level as a signed byte, then codes told apart by their two lowest bits: 00 a
// single zero, 01 a longer run of zeros, 10 a level of 1 or -1, 11 any other level. There is no
// end mark: the block is over when 63 coefficients are accounted for, so trailing zeros have to be
// written too.
void PutKind3Block(LowBits& bits, const Levels& levels)
{
    bits.Put(static_cast<uint32_t>(levels[0]) & 0xFF, 8);
    for (int k = 1; k < 64;) {
        int zeros = 0;
        // The bound is tested first, as kScan has no entry 64.
        while (k + zeros < 64 && levels[kScan[k + zeros]] == 0)
            ++zeros;
        k += zeros;
        while (zeros >= 2) {
            // The run byte holds the number of pairs in its top five bits and an odd zero in bit
            // 2. Five zeros are 2 pairs and 1 extra: 1 + 4 + 16 = 0x15. The longest run, 63, is 31
            // pairs and 1 extra, 0xFD, so one byte covers any run from 2 up.
            const int pairs = std::min(zeros / 2, 31);
            const int extra = zeros - 2 * pairs >= 1 ? 1 : 0;
            bits.Put(static_cast<uint32_t>(1 | extra << 2 | pairs << 3), 8);
            zeros -= 2 * pairs + extra;
        }
        if (zeros == 1)
            bits.Put(0, 3);
        if (k >= 64)
            break;
        // Levels from -32 to 31 sit in six bits above the mark: 5 gives 3 + 20 = 0x17. The byte
        // 0xFF would stand for -1, which has its own short code, so it is free to announce a full
        // signed byte, as for 40: 0xFF, 0x28.
        const int level = levels[kScan[k++]];
        if (level == 1)
            bits.Put(2, 3);
        else if (level == -1)
            bits.Put(6, 3);
        else if (level >= -32 && level <= 31)
            bits.Put(static_cast<uint32_t>(3 | (level & 63) << 2), 8);
        else
            bits.Put(static_cast<uint32_t>(0xFF | (level & 0xFF) << 8), 16);
    }
}

// Coded whole, or with the last coefficients along the scan dropped until it fits its length byte.
MovieBlob CodeKind3Macroblock(std::array<Levels, 6> levels)
{
    // Each retry clears one more scan place in all six blocks and codes them afresh, so the finest
    // detail goes first. The loop is sure to end: with only DC levels left, six blocks of 16 bits
    // make 12 bytes. The levels are passed by value, so the caller's stay whole.
    for (int keep = 63;; --keep) {
        LowBits bits;
        for (const Levels& block : levels)
            PutKind3Block(bits, block);
        if (static_cast<int>(bits.bytes.size()) <= kCodedMaximum) {
            bits.bytes.resize(std::max<size_t>(bits.bytes.size(), kCodedMinimum));
            return bits.bytes;
        }
        for (Levels& block : levels)
            block[kScan[keep]] = 0;
    }
}

// Eight bytes, with width and height low byte first: 320 is 0x40, 0x01. Only the flags differ
// between the kinds of frame.
MovieBlob Header(const RgbPicture& picture, int quality, int flags)
{
    return {static_cast<uint8_t>(picture.width),
            static_cast<uint8_t>(picture.width >> 8),
            static_cast<uint8_t>(picture.height),
            static_cast<uint8_t>(picture.height >> 8),
            static_cast<uint8_t>(quality),
            0,
            0,
            static_cast<uint8_t>(flags)};
}

// Most-significant bit first, in 32-bit little-endian words.
struct HighBits {
    std::vector<uint32_t> words;
    // Unused bits at the low end of the last word. Starting at 0 makes the first Put open a word.
    int free = 0;

    void Put(uint32_t value, int count)
    {
        // The highest of the count bits goes first: Put(0b10, 2) on an empty stream gives the word
        // 0x80000000.
        for (int i = count - 1; i >= 0; --i) {
            if (free == 0) {
                words.push_back(0);
                free = 32;
            }
            --free;
            words.back() |= ((value >> i) & 1) << free;
        }
    }

    void Put(const std::string& code)
    {
        for (const char c : code)
            Put(c == '1', 1);
    }
};

// 0 needs 0 bits, 5 needs 3, 255 needs 8. The magnitude must not be negative, as shifting a
// negative number right does not reach zero and the loop would not end.
int BitsFor(int magnitude)
{
    int size = 0;
    while (magnitude >> size)
        ++size;
    return size;
}

// Codes the DC level as a difference from the predictor, then the others as run/level pairs. The
// predictor is the caller's and is left at this block's level for the next block of the same
// component, so blocks have to be coded in stream order.
void PutMpegBlock(HighBits& bits, const Levels& levels, bool chroma, int& predictor)
{
    static const std::map<std::pair<int, int>, std::string> codes = [] {
        std::map<std::pair<int, int>, std::string> table;
        for (const RunLevelCode& entry : kCodes)
            table[{entry.run, entry.level}] = entry.code;
        return table;
    }();
    const int difference = levels[0] - predictor;
    predictor = levels[0];
    const int size = BitsFor(std::abs(difference));
    bits.Put((chroma ? kChromaDcSizes : kLumaDcSizes)[size]);
    // A positive difference goes out as it is, a negative one with 2^size - 1 added, so the first
    // value bit tells the sign. For -5 the size is 3 and the value -5 + 8 - 1 = 2, "010"; for 5 it
    // is "101".
    if (size > 0)
        bits.Put(static_cast<uint32_t>(difference > 0 ? difference : difference + (1 << size) - 1), size);
    int run = 0;
    for (int k = 1; k < 64; ++k) {
        const int level = levels[kScan[k]];
        if (level == 0) {
            ++run;
            continue;
        }
        // Looked up by magnitude, the sign following as one bit: two zeros and then -1 give "0101"
        // and a 1.
        if (const auto it = codes.find({run, std::abs(level)}); it != codes.end()) {
            bits.Put(it->second);
            bits.Put(level < 0, 1);
        } else {
            bits.Put("000001");
            bits.Put(static_cast<uint32_t>(run), 6);
            // An escaped level is a signed byte if it fits. Neither 0 (a zero level only lengthens
            // the run) nor 0x80 (-128 is outside this range) can come up here, so these two bytes
            // mark the longer forms: 200 is 0x00, 0xC8 and -200 is 0x80, 0x38.
            if (level >= -127 && level <= 127) {
                bits.Put(static_cast<uint32_t>(level) & 0xFF, 8);
            } else if (level > 0) {
                bits.Put(0, 8);
                bits.Put(static_cast<uint32_t>(level), 8);
            } else {
                bits.Put(0x80, 8);
                bits.Put(static_cast<uint32_t>(level + 256), 8);
            }
        }
        run = 0;
    }
    // End of block. Zeros left in the run are implied by it and are not written.
    bits.Put("10");
}

// Compares only the part of the macroblock that lies inside b: 4 columns at bx = 16 in a picture
// 20 wide. That part must lie wholly inside a, or there is no match.
bool SameMacroblock(const RgbPicture& a, int ax, int ay, const RgbPicture& b, int bx, int by)
{
    const int columns = std::min(16, b.width - bx), rows = std::min(16, b.height - by);
    if (ax < 0 || ay < 0 || ax + columns > a.width || ay + rows > a.height)
        return false;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (a.pixels[(static_cast<size_t>(ay) + y) * a.width + ax + x] !=
                b.pixels[(static_cast<size_t>(by) + y) * b.width + bx + x])
                return false;
        }
    }
    return true;
}

} // namespace

MovieBlob EncodeIntraFrame(const RgbPicture& picture, int quality)
{
    MovieBlob out = Header(picture, quality, 0);
    const std::array<double, 64> steps = Kind3Steps(quality);
    for (int my = 0; my < picture.height; my += 16) {
        for (int mx = 0; mx < picture.width; mx += 16) {
            const Sampled sampled = Sample(picture, mx, my, false);
            std::array<Levels, 6> levels;
            bool flat = true;
            for (size_t b = 0; b < 6; ++b) {
                levels[b] = Quantise(Forward(sampled.blocks[b]), steps, 127);
                // Flat is judged after quantising, so faint texture that rounds to zero counts as
                // flat too. The DC is left out of the test.
                flat = flat && std::all_of(levels[b].begin() + 1, levels[b].end(), [](int v) { return v == 0; });
            }
            MovieBlob data;
            if (flat) {
                // A flat value gives the same sample as a DC level of the same size.
                for (const Levels& block : levels)
                    data.push_back(static_cast<uint8_t>(block[0]));
                // With four equal luma levels one stands for all, giving 3 bytes in place of 6.
                if (data[0] == data[1] && data[0] == data[2] && data[0] == data[3])
                    data = {data[0], data[4], data[5]};
            } else {
                data = CodeKind3Macroblock(levels);
            }
            // The size fits its byte: 3 or 6 for flat macroblocks, and CodeKind3Macroblock keeps
            // to 255.
            out.push_back(static_cast<uint8_t>(data.size()));
            out.insert(out.end(), data.begin(), data.end());
        }
    }
    return out;
}

MovieBlob EncodeMotionFrame(const RgbPicture* pPrevious, const RgbPicture& picture, const MotionOptions& options)
{
    MovieBlob out = Header(picture, options.quality, (options.motionOff ? 1 : 0) | (options.altBlocks ? 2 : 0));
    const std::array<double, 64> steps = Kind4Steps(options.quality);
    HighBits bits;
    // One DC predictor each for luma, Cb and Cr. They start at 0 and run through the whole frame;
    // a copied macroblock leaves them as they were.
    std::array<int, 3> predictors{};
    for (int my = 0; my < picture.height; my += 16) {
        for (int mx = 0; mx < picture.width; mx += 16) {
            // With motion off no choice bit is written at all, so the header flag decides how the
            // stream is to be read.
            if (!options.motionOff) {
                bool copied = false;
                // Offsets run from -8 to 7, the range of four signed bits. The first match in this
                // order is taken, not the nearest one.
                for (int dy = -8; dy < 8 && !copied && pPrevious; ++dy) {
                    for (int dx = -8; dx < 8 && !copied; ++dx) {
                        // The offset says how far the content has moved, so its source is at mx -
                        // dx, my - dy: something now 3 pixels further right has dx = 3.
                        if (!SameMacroblock(*pPrevious, mx - dx, my - dy, picture, mx, my))
                            continue;
                        // A copy is ten bits: "10", then dx and dy in four bits each, -3 being
                        // written as 13. A coded macroblock begins with a single 0 instead.
                        bits.Put(0b10, 2);
                        bits.Put(static_cast<uint32_t>(dx) & 15, 4);
                        bits.Put(static_cast<uint32_t>(dy) & 15, 4);
                        copied = true;
                    }
                }
                if (copied)
                    continue;
                bits.Put(0, 1);
            }
            const Sampled sampled = Sample(picture, mx, my, options.altBlocks);
            for (size_t b = 0; b < 6; ++b) {
                const Levels levels = Quantise(Forward(sampled.blocks[b]), steps, 255);
                // Blocks 0 to 3 share predictor 0; block 4 uses 1 and block 5 uses 2.
                PutMpegBlock(bits, levels, b >= 4, predictors[b < 4 ? 0 : b - 3]);
            }
        }
    }
    // Words go out low byte first, so the first bit of the stream is the top bit of the fourth
    // byte. Unused bits of the last word stay zero.
    for (const uint32_t word : bits.words) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(word >> 8 * i));
    }
    return out;
}

} // namespace sample
