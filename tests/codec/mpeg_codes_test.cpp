/*
 * Checks the tables of run/level and DC size codes by themselves, without a decoder. Codes are
 * turned into strings of 0 and 1 so that one helper can look for prefixes in a whole table, and
 * lookups are then tried on bit patterns whose results are written out by hand.
 */
#include "codec/mpeg_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Highest bit first, with leading zeros kept: bits 0b11 with length 3 give "011".
std::string Text(MovraCode code)
{
    std::string text;
    for (int i = code.length - 1; i >= 0; --i)
        text += (code.bits >> i & 1) ? '1' : '0';
    return text;
}

// No code is the start of another, and together they use no more than all the bit patterns there are.
void ExpectPrefixFree(const std::vector<std::string>& codes)
{
    // A code of n bits takes up 2^-n of all bit patterns, so codes of 1, 2 and 2 bits add up to
    // exactly 1.
    double kraft = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        kraft += std::ldexp(1.0, -static_cast<int>(codes[i].size()));
        for (size_t j = 0; j < codes.size(); ++j) {
            if (i != j) {
                // Searching backwards from position 0 can match only at the front, so 0 means a
                // prefix. Equal codes at two places fail too.
                ASSERT_NE(codes[j].rfind(codes[i], 0), 0u) << codes[i] << " begins " << codes[j];
            }
        }
    }
    EXPECT_LE(kraft, 1.0);
}

TEST(MovieMpegCodes, CodesArePrefixFree)
{
    std::vector<std::string> coefficients = {Text(kMovraEndOfBlock), Text(kMovraEscape)};
    for (const MovraRunLevel& entry : MovraRunLevelCodes()) {
        // The table's codes leave out the sign bit that follows them; both signs are added so that
        // the sum counts the whole pattern.
        coefficients.push_back(Text(entry.code) + "0");
        coefficients.push_back(Text(entry.code) + "1");
    }
    EXPECT_EQ(MovraRunLevelCodes().size(), 111u); // the pairs of the standard's table
    ExpectPrefixFree(coefficients);
    for (const auto* pTable : {&kMovraLumaDcSizes, &kMovraChromaDcSizes}) {
        std::vector<std::string> sizes;
        for (const MovraCode code : *pTable)
            sizes.push_back(Text(code));
        ExpectPrefixFree(sizes);
    }
}

// Codes looked up from the front of 16 bits, checked against the standard's printed table.
TEST(MovieMpegCodes, LooksCodesUpByTheirBits)
{
    struct Case {
        uint32_t next16;
        MovraCoefficientCode kind;
        int length, run, level;
    };
    const Case cases[] = {
        {0b1000'0000'0000'0000, MovraCoefficientCode::EndOfBlock, 2, 0, 0},
        {0b1100'0000'0000'0000, MovraCoefficientCode::RunLevel, 2, 0, 1},
        {0b0000'0100'0000'0000, MovraCoefficientCode::Escape, 6, 0, 0},
        {0b0010'0111'0000'0000, MovraCoefficientCode::RunLevel, 8, 10, 1},
        {0b0000'0000'0001'1111, MovraCoefficientCode::RunLevel, 16, 27, 1},
        {0b0000'0000'0011'0000, MovraCoefficientCode::RunLevel, 15, 0, 32},
        {0b0000'0000'0000'1111, MovraCoefficientCode::None, 0, 0, 0},
    };
    for (const Case& c : cases) {
        MovraCodeMatch match;
        EXPECT_EQ(MovraMatchCoefficient(c.next16, match), c.kind) << c.next16;
        EXPECT_EQ(match.length, c.length) << c.next16;
        EXPECT_EQ(match.run, c.run) << c.next16;
        EXPECT_EQ(match.level, c.level) << c.next16;
    }
    int length = 0;
    // The same bits read differently by table: luma takes 100 as size 0, chroma takes 10 as size
    // 2.
    EXPECT_EQ(MovraMatchDcSize(0b1000'0000'0000'0000, false, length), 0);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(MovraMatchDcSize(0b1000'0000'0000'0000, true, length), 2);
    EXPECT_EQ(length, 2);
    EXPECT_EQ(kMovraDefaultIntraMatrix[63], 83);
    EXPECT_EQ(kMovraDefaultIntraMatrix[8 * 4 + 0], 22);
}

} // namespace
