// The inverse transform of the block-coded frames and the conversion of its output, macroblock by macroblock, to
// pixels of the output format.
#pragma once

#include "codec/movie_frames.h"

#include <array>

using MovraBlock = std::array<int64_t, 64>;

// The six blocks of a macroblock: four of luma (top-left, top-right, bottom-left, bottom-right), Cb and Cr.
using MovraMacroblock = std::array<MovraBlock, 6>;

// The scale of the transform that the dequantisers fold in: 8192 / (s(r) s(c)), s(0) = 1, s(k) = sqrt 2 cos(k pi/16).
const std::array<int64_t, 64>& MovraTransformScale();

// One pass over eight values; the column pass scales its results down to samples.
void MovraIdctRow(const int64_t* pIn, int64_t* pOut);
void MovraIdctColumn(const int64_t* pIn, int64_t* pOut);

// Coefficients at index 8r + c (r the horizontal frequency) to samples at 8y + x.
void MovraInverseTransform(MovraBlock& block);

void MovraBuildColourTables(MovraFrameState& state);

// Packs a component value 0..255 at its place, reduced to its bit count by truncation or by rounding.
uint32_t MovraPackColour(int value, int bits, int shift, bool rounded);

// Writes a macroblock's samples at the pixel (x, y) of the current surface, clipped to the frame. `alternate` is the
// clamped conversion.
void MovraWriteMacroblock(MovraFrameState& state, const MovraMacroblock& samples, int x, int y, bool alternate);
