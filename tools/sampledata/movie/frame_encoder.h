// Codes pictures as the movie's four kinds of frame: palettized key and delta frames, and transform-coded frames
// with and without motion copies. Written apart from the client's decoders, so that each checks the other.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace sample {

using MovieBlob = std::vector<uint8_t>;

struct IndexPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> indexes;                // rows top down
    std::vector<std::array<uint8_t, 3>> palette; // red, green, blue; at most 256
};

struct RgbPicture {
    int width = 0, height = 0;
    std::vector<std::array<uint8_t, 3>> pixels; // rows top down
};

// How often the key-frame packer used each of its commands: short, medium and long references, literal runs, end.
struct PackingCounts {
    std::array<int, 5> commands{};
};

MovieBlob EncodeKeyFrame(const IndexPicture& picture, PackingCounts* pCounts = nullptr);

// Blocks that the previous picture holds within a few pixels are moved, others given whole or in four colours.
// The width must be a multiple of 4.
MovieBlob EncodeDeltaFrame(const IndexPicture& previous, const IndexPicture& current);

// Quality 0-100.
MovieBlob EncodeIntraFrame(const RgbPicture& picture, int quality);

struct MotionOptions {
    int quality = 100;
    bool motionOff = false;
    bool altBlocks = false;
};

// Macroblocks that the previous picture holds exactly, up to 8 pixels away, are copied from it. Without a previous
// picture (null) every macroblock is coded.
MovieBlob EncodeMotionFrame(const RgbPicture* pPrevious, const RgbPicture& picture, const MotionOptions& options);

} // namespace sample
