// The palettized frames: a key frame is a palette and an LZ-packed picture of palette indexes; a delta frame builds
// the next picture from 4x4 blocks, each moved from the previous picture or given in the frame.
#pragma once

#include "codec/movie_frames.h"

#include <optional>

// Unpacks a key frame's picture. Without `decode` only the unpacked size in its header is read. Nothing (and the
// destination only partly written) when the data runs out, refers before its start or would overrun the destination.
std::optional<size_t> MovraUnpackIndexFrame(Bytes source, std::span<uint8_t> destination, bool decode);

// `count` fields of `bits` bits (1-32), least-significant bit first. False when the source is too short.
bool MovraUnpackBits(std::span<uint32_t> destination, Bytes source, size_t count, int bits);

bool MovraLoadPalette(MovraFrameState& state, Bytes payload);
bool MovraDecodeKeyFrame(MovraFrameState& state, Bytes payload);
bool MovraDecodeDeltaFrame(MovraFrameState& state, Bytes payload);
void MovraBuildPaletteMap(MovraFrameState& state);

// Writes the index frame in the output format, rows `pitch` bytes apart.
void MovraOutputPalettizedFrame(const MovraFrameState& state, std::span<uint8_t> destination, int pitch);

// Every byte twice.
void MovraDoublePixels8(const uint8_t* pSource, uint8_t* pDestination, size_t count);

// Builds a delta picture: block map entry e below the vector count moves a block of the previous picture by vector e,
// and any other entry copies block e - vector count of the block buffer. Every entry is already checked.
void MovraApplyDeltaBlocks(std::span<const uint32_t> blockMap, const uint8_t* pPrevious, uint8_t* pCurrent,
                           std::span<const int32_t> vectorOffsets, std::span<const uint8_t> blockBuffer, int width,
                           int blocksPerRow, int blockRows);
