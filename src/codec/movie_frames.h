// The movie codec's frames: the palettized kinds 1 (key) and 2 (delta) and the transform-coded kinds 3 (intra) and
// 4 (intra with motion copies), decoded into the current of two frame surfaces that the decoder owns, and the copy of
// a decoded frame onto the screen. The movie player queues payloads and calls these; nothing here reads a file.
#pragma once

#include "app/core/types.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

enum class MovraFrameKind { PaletteKey = 1, PaletteDelta = 2, BlockIntra = 3, BlockMotion = 4 };

// Option bits of the player that the frames obey.
namespace MovraFlag {
constexpr uint32_t AddXOffset = 0x1;
constexpr uint32_t AddYOffset = 0x2;
constexpr uint32_t CentreX = 0x4;
constexpr uint32_t CentreY = 0x8;
constexpr uint32_t DoubleLines = 0x10;
constexpr uint32_t AlternateLines = 0x20;
constexpr uint32_t DoubleWidth = 0x40;
constexpr uint32_t OutWidth = 0x80;
constexpr uint32_t OutHeight = 0x100;
constexpr uint32_t Brightness = 0x100000;
} // namespace MovraFlag

// Where the components of an output pixel lie. 8 bits per pixel means palette indexes.
struct MovraPixelFormat {
    int redBits = 5, greenBits = 5, blueBits = 5;
    int redShift = 10, greenShift = 5, blueShift = 0;
    int pixelBits = 15;
};

constexpr MovraPixelFormat kMovraRgb555{};
constexpr MovraPixelFormat kMovraRgb565{5, 6, 5, 11, 5, 0, 16};

// Tables of the transform-coded kinds' colour conversion, made once a movie.
struct MovraColourTables {
    // The fast path, by 7-bit sample: Y' and the chroma contributions of the formulas, before clamping.
    std::array<int16_t, 128> luma{}, redCr{}, greenCb{}, greenCr{}, blueCb{};
    // A component (index value + kClampBias) clamped and packed at its place, reduced by truncation or by rounding.
    static constexpr int kClampBias = 512;
    std::array<std::array<uint32_t, 1024>, 3> packTruncated{}, packRounded{};
    // The clamped path: the luma tables of each component and the chroma products, by 8-bit sample.
    std::array<std::array<uint32_t, 512>, 3> altLuma{};
    std::array<int16_t, 256> altRedCr{}, altGreenCr{}, altGreenCb{}, altBlueCb{};
};

// Everything the frame decoders keep from one frame to the next.
struct MovraFrameState {
    // Set by the player before the first frame.
    uint32_t flags = 0;
    MovraPixelFormat format;
    int brightness = 100;

    // The latest frame header.
    int width = 0, height = 0;
    int quality = 0;
    bool motionOff = false, altBlocks = false;

    // The two frame surfaces, made with the first frame, rows `pitch` bytes apart; the current one is decoded into.
    std::vector<uint8_t> frame, prevFrame;
    int surfaceWidth = 0, surfaceHeight = 0, pitch = 0;
    bool havePicture = false; // a frame has been decoded since the surfaces were made

    // Kinds 1 and 2.
    std::array<uint8_t, 3 * 256> paletteRgb{};
    int paletteCount = 0;
    std::array<uint32_t, 256> paletteMap{};
    std::vector<uint8_t> indexFrame, prevIndexFrame;
    int indexWidth = 0, indexHeight = 0;
    std::vector<uint32_t> blockMap;
    std::vector<int32_t> rowOffsets;
    std::vector<uint8_t> blockBuffer;
    std::vector<int16_t> vectors;
    std::vector<int32_t> vectorOffsets;

    // Kinds 3 and 4.
    std::array<int64_t, 64> dequant{};
    MovraColourTables colours;
};

// Prepares a state for a movie: the colour tables for its format and brightness.
void MovraInitOutput(MovraFrameState& state);

// Decodes one frame into `frame`. A frame that is malformed in any way, or a delta with nothing to refer to, is
// skipped (false): the previous picture stays in `prevFrame` and the index frames, ready for the next frame.
bool MovraDecodeFrame(MovraFrameState& state, MovraFrameKind kind, Bytes payload);

// Frees the surfaces and the index frames at the end of a movie; the next frame starts afresh.
void MovraReleaseOutput(MovraFrameState& state);

// After a decoded frame the current surface becomes the previous one.
void MovraSwapSurfaces(MovraFrameState& state);

// The screen a frame is shown on: 16-bit pixels in rows `pitch` pixels apart.
struct MovraScreen {
    std::span<uint16_t> pixels;
    int width = 0, height = 0, pitch = 0;
};

// Where and how large the frame is shown.
struct MovraPlacement {
    int xOffset = 0, yOffset = 0;
    int outWidth = 0, outHeight = 0;
};

// Shows the current frame of 15- or 16-bit output on the screen, clipped to it, as the flags ask.
void MovraPresentFrame(const MovraFrameState& state, const MovraPlacement& placement, const MovraScreen& screen);

// Bytes of one decoded movie pixel in the current surfaces.
int MovraPalettizedPixelBytes(const MovraFrameState& state);
int MovraBlockPixelBytes(const MovraFrameState& state);
