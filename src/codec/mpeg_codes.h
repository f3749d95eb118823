// The variable-length codes that the motion frames share with MPEG-1 intra blocks (ISO/IEC 11172-2): the DC size
// codes of luminance and chrominance, the run/level codes of the DCT coefficients, and the default intra matrix.
#pragma once

#include <array>
#include <cstdint>
#include <span>

struct MovraCode {
    uint16_t bits;  // the code, right-aligned, most significant bit first
    uint8_t length; // in bits
};

struct MovraRunLevel {
    MovraCode code; // without the sign bit that follows it
    uint8_t run;
    uint8_t level;
};

constexpr MovraCode kMovraEndOfBlock{0b10, 2};
constexpr MovraCode kMovraEscape{0b000001, 6};

// By DC size 0..8.
extern const std::array<MovraCode, 9> kMovraLumaDcSizes;
extern const std::array<MovraCode, 9> kMovraChromaDcSizes;

// Every run/level pair that has a code of its own, for coefficients after the first.
std::span<const MovraRunLevel> MovraRunLevelCodes();

// Row by row.
extern const std::array<uint8_t, 64> kMovraDefaultIntraMatrix;

// What a code at the front of 16 bits is: its length, 0 for none, and for a run/level code the run and level.
struct MovraCodeMatch {
    uint8_t length = 0;
    uint8_t run = 0;
    uint8_t level = 0;
};

enum class MovraCoefficientCode { RunLevel, EndOfBlock, Escape, None };

MovraCoefficientCode MovraMatchCoefficient(uint32_t next16, MovraCodeMatch& match);

// The DC size at the front of 16 bits, or -1 (length untouched).
int MovraMatchDcSize(uint32_t next16, bool chroma, int& length);
