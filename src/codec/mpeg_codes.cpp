// The tables as the standard prints them, bits written out, and a lookup by the next 16 bits built from them once.
#include "codec/mpeg_codes.h"

#include <string_view>
#include <vector>

namespace {

constexpr int kPeekBits = 16;

// Runs at compile time, so the tables hold finished numbers and no text is parsed when the program
// runs. Spaces only group the digits, and a character other than '1' or a space counts as a 0 bit.
// "0010 1" gives bits 5 and length 5; the length has to be kept beside the bits because leading
// zeros vanish from the number: "00" and "0000" would both be 0. A text of more than 16 digits
// would lose its first bits.
consteval MovraCode Bits(std::string_view text)
{
    MovraCode code{0, 0};
    for (const char c : text) {
        if (c == ' ')
            continue;
        code.bits = static_cast<uint16_t>(code.bits << 1 | (c == '1'));
        ++code.length;
    }
    return code;
}

// The order of the rows doesn't matter to the lookup, but the codes must stay prefix-free, also
// against the end-of-block and escape codes, since a clash would overwrite slots in the lookup.
// The longest codes have 16 bits, which is why kPeekBits is 16.
constexpr MovraRunLevel kRunLevels[] = {
    {Bits("11"), 0, 1},
    {Bits("011"), 1, 1},
    {Bits("0100"), 0, 2},
    {Bits("0101"), 2, 1},
    {Bits("0010 1"), 0, 3},
    {Bits("0011 1"), 3, 1},
    {Bits("0011 0"), 4, 1},
    {Bits("0001 10"), 1, 2},
    {Bits("0001 11"), 5, 1},
    {Bits("0001 01"), 6, 1},
    {Bits("0001 00"), 7, 1},
    {Bits("0000 110"), 0, 4},
    {Bits("0000 100"), 2, 2},
    {Bits("0000 111"), 8, 1},
    {Bits("0000 101"), 9, 1},
    {Bits("0010 0110"), 0, 5},
    {Bits("0010 0001"), 0, 6},
    {Bits("0010 0101"), 1, 3},
    {Bits("0010 0100"), 3, 2},
    {Bits("0010 0111"), 10, 1},
    {Bits("0010 0011"), 11, 1},
    {Bits("0010 0010"), 12, 1},
    {Bits("0010 0000"), 13, 1},
    {Bits("0000 0010 10"), 0, 7},
    {Bits("0000 0011 00"), 1, 4},
    {Bits("0000 0010 11"), 2, 3},
    {Bits("0000 0011 11"), 4, 2},
    {Bits("0000 0010 01"), 5, 2},
    {Bits("0000 0011 10"), 14, 1},
    {Bits("0000 0011 01"), 15, 1},
    {Bits("0000 0010 00"), 16, 1},
    {Bits("0000 0001 1101"), 0, 8},
    {Bits("0000 0001 1000"), 0, 9},
    {Bits("0000 0001 0011"), 0, 10},
    {Bits("0000 0001 0000"), 0, 11},
    {Bits("0000 0001 1011"), 1, 5},
    {Bits("0000 0001 0100"), 2, 4},
    {Bits("0000 0001 1100"), 3, 3},
    {Bits("0000 0001 0010"), 4, 3},
    {Bits("0000 0001 1110"), 6, 2},
    {Bits("0000 0001 0101"), 7, 2},
    {Bits("0000 0001 0001"), 8, 2},
    {Bits("0000 0001 1111"), 17, 1},
    {Bits("0000 0001 1010"), 18, 1},
    {Bits("0000 0001 1001"), 19, 1},
    {Bits("0000 0001 0111"), 20, 1},
    {Bits("0000 0001 0110"), 21, 1},
    {Bits("0000 0000 1101 0"), 0, 12},
    {Bits("0000 0000 1100 1"), 0, 13},
    {Bits("0000 0000 1100 0"), 0, 14},
    {Bits("0000 0000 1011 1"), 0, 15},
    {Bits("0000 0000 1011 0"), 1, 6},
    {Bits("0000 0000 1010 1"), 1, 7},
    {Bits("0000 0000 1010 0"), 2, 5},
    {Bits("0000 0000 1001 1"), 3, 4},
    {Bits("0000 0000 1001 0"), 5, 3},
    {Bits("0000 0000 1000 1"), 9, 2},
    {Bits("0000 0000 1000 0"), 10, 2},
    {Bits("0000 0000 1111 1"), 22, 1},
    {Bits("0000 0000 1111 0"), 23, 1},
    {Bits("0000 0000 1110 1"), 24, 1},
    {Bits("0000 0000 1110 0"), 25, 1},
    {Bits("0000 0000 1101 1"), 26, 1},
    {Bits("0000 0000 0111 11"), 0, 16},
    {Bits("0000 0000 0111 10"), 0, 17},
    {Bits("0000 0000 0111 01"), 0, 18},
    {Bits("0000 0000 0111 00"), 0, 19},
    {Bits("0000 0000 0110 11"), 0, 20},
    {Bits("0000 0000 0110 10"), 0, 21},
    {Bits("0000 0000 0110 01"), 0, 22},
    {Bits("0000 0000 0110 00"), 0, 23},
    {Bits("0000 0000 0101 11"), 0, 24},
    {Bits("0000 0000 0101 10"), 0, 25},
    {Bits("0000 0000 0101 01"), 0, 26},
    {Bits("0000 0000 0101 00"), 0, 27},
    {Bits("0000 0000 0100 11"), 0, 28},
    {Bits("0000 0000 0100 10"), 0, 29},
    {Bits("0000 0000 0100 01"), 0, 30},
    {Bits("0000 0000 0100 00"), 0, 31},
    {Bits("0000 0000 0011 000"), 0, 32},
    {Bits("0000 0000 0010 111"), 0, 33},
    {Bits("0000 0000 0010 110"), 0, 34},
    {Bits("0000 0000 0010 101"), 0, 35},
    {Bits("0000 0000 0010 100"), 0, 36},
    {Bits("0000 0000 0010 011"), 0, 37},
    {Bits("0000 0000 0010 010"), 0, 38},
    {Bits("0000 0000 0010 001"), 0, 39},
    {Bits("0000 0000 0010 000"), 0, 40},
    {Bits("0000 0000 0011 111"), 1, 8},
    {Bits("0000 0000 0011 110"), 1, 9},
    {Bits("0000 0000 0011 101"), 1, 10},
    {Bits("0000 0000 0011 100"), 1, 11},
    {Bits("0000 0000 0011 011"), 1, 12},
    {Bits("0000 0000 0011 010"), 1, 13},
    {Bits("0000 0000 0011 001"), 1, 14},
    {Bits("0000 0000 0001 0011"), 1, 15},
    {Bits("0000 0000 0001 0010"), 1, 16},
    {Bits("0000 0000 0001 0001"), 1, 17},
    {Bits("0000 0000 0001 0000"), 1, 18},
    {Bits("0000 0000 0001 0100"), 6, 3},
    {Bits("0000 0000 0001 1010"), 11, 2},
    {Bits("0000 0000 0001 1001"), 12, 2},
    {Bits("0000 0000 0001 1000"), 13, 2},
    {Bits("0000 0000 0001 0111"), 14, 2},
    {Bits("0000 0000 0001 0110"), 15, 2},
    {Bits("0000 0000 0001 0101"), 16, 2},
    {Bits("0000 0000 0001 1111"), 27, 1},
    {Bits("0000 0000 0001 1110"), 28, 1},
    {Bits("0000 0000 0001 1101"), 29, 1},
    {Bits("0000 0000 0001 1100"), 30, 1},
    {Bits("0000 0000 0001 1011"), 31, 1},
};

// What each value of the next 16 bits begins with.
struct Lookup {
    std::vector<MovraCodeMatch> matches = std::vector<MovraCodeMatch>(1 << kPeekBits);
    // Slots that no code fills keep None and a match length of 0. The values 0 to 15 are such
    // slots, as every code has a 1 somewhere in its first 12 bits.
    std::vector<MovraCoefficientCode> kinds =
        std::vector<MovraCoefficientCode>(1 << kPeekBits, MovraCoefficientCode::None);

    // Writes the code into each slot whose leading bits equal it, whatever bits follow, so that a
    // match later takes one index and no search. For "0010 1" there are 11 free bits, and the
    // slots 0x2800 to 0x2FFF all get length 5, run 0, level 3. A 16-bit code has no free bits and
    // fills one slot. The code may not be longer than kPeekBits, or the shift count would be
    // negative.
    void Add(MovraCode code, MovraCoefficientCode kind, uint8_t run, uint8_t level)
    {
        const int free = kPeekBits - code.length;
        for (uint32_t tail = 0; tail < (1u << free); ++tail) {
            const uint32_t at = uint32_t{code.bits} << free | tail;
            matches[at] = {code.length, run, level};
            kinds[at] = kind;
        }
    }
};

const Lookup& CoefficientLookup()
{
    // Built on the first call and kept until the program ends; the language makes the
    // initialisation of a local static happen once even if two threads arrive together.
    static const Lookup lookup = [] {
        Lookup table;
        for (const MovraRunLevel& entry : kRunLevels)
            table.Add(entry.code, MovraCoefficientCode::RunLevel, entry.run, entry.level);
        // These two carry no run or level, so their matches give just the length to skip, 2 or 6
        // bits. They fill 0x8000 to 0xBFFF and 0x0400 to 0x07FF, which no run/level code touches.
        table.Add(kMovraEndOfBlock, MovraCoefficientCode::EndOfBlock, 0, 0);
        table.Add(kMovraEscape, MovraCoefficientCode::Escape, 0, 0);
        return table;
    }();
    return lookup;
}

} // namespace

// The position in the array is the DC size, so the entries can't be reordered: "00" stands second
// and means size 1, while size 0 has the longer "100".
const std::array<MovraCode, 9> kMovraLumaDcSizes = {
    Bits("100"),  Bits("00"),    Bits("01"),     Bits("101"),     Bits("110"),
    Bits("1110"), Bits("11110"), Bits("111110"), Bits("1111110"),
};

const std::array<MovraCode, 9> kMovraChromaDcSizes = {
    Bits("00"),    Bits("01"),     Bits("10"),      Bits("110"),      Bits("1110"),
    Bits("11110"), Bits("111110"), Bits("1111110"), Bits("11111110"),
};

// The matrix isn't symmetric: the first row has 26 in its fifth column, but the fifth row has 22
// in its first. Reading it by columns would therefore give other weights.
const std::array<uint8_t, 64> kMovraDefaultIntraMatrix = {
    8,  16, 19, 22, 26, 27, 29, 34, //
    16, 16, 22, 24, 27, 29, 34, 37, //
    19, 22, 26, 27, 29, 34, 34, 38, //
    22, 22, 26, 27, 29, 34, 37, 40, //
    22, 26, 27, 29, 32, 35, 40, 48, //
    26, 27, 29, 32, 35, 40, 48, 58, //
    26, 27, 29, 34, 38, 46, 56, 69, //
    27, 29, 35, 38, 46, 56, 69, 83,
};

std::span<const MovraRunLevel> MovraRunLevelCodes()
{
    return kRunLevels;
}

// Only the low 16 bits of `next16` count, with the next unread bit of the stream as bit 15.
// `match` is overwritten even when the answer is None. 0x2C00 begins with 0010 1 and gives
// RunLevel with length 5, run 0 and level 3; the sign bit isn't in that length, so the caller has
// to take it separately.
MovraCoefficientCode MovraMatchCoefficient(uint32_t next16, MovraCodeMatch& match)
{
    const Lookup& lookup = CoefficientLookup();
    match = lookup.matches[next16 & 0xFFFF];
    return lookup.kinds[next16 & 0xFFFF];
}

// Tries the nine codes in turn, which gives one possible answer because none begins another. For
// luminance 0xA000 the top three bits are 101: sizes 0, 1 and 2 fail and size 3 matches with
// length 3. Seven leading ones in luminance, or eight in chrominance, match nothing and give -1.
int MovraMatchDcSize(uint32_t next16, bool chroma, int& length)
{
    const std::array<MovraCode, 9>& codes = chroma ? kMovraChromaDcSizes : kMovraLumaDcSizes;
    for (size_t size = 0; size < codes.size(); ++size) {
        // Unlike the coefficient lookup, this doesn't mask `next16`, so a value with bits above
        // the low 16 matches no code.
        if ((next16 >> (kPeekBits - codes[size].length)) == codes[size].bits) {
            length = codes[size].length;
            return static_cast<int>(size);
        }
    }
    return -1;
}
