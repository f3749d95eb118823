// The transform-coded frames: kind 3 codes each macroblock with a compact code of its own or as flat colour; kind 4
// uses the MPEG-1 intra block syntax and may copy a macroblock from the previous picture instead.
#pragma once

#include "codec/block_transform.h"

constexpr size_t kMovraBlockHeaderSize = 8;

// Dequantisers by quality (0-100), the transform scale folded in, at index 8r + c.
std::array<int64_t, 64> MovraKind3Dequantiser(int quality);
std::array<int64_t, 64> MovraKind4Dequantiser(int quality);

// The scan order: scan position k to array index.
extern const std::array<uint8_t, 64> kMovraScan;

// Bits least-significant first from consecutive bytes of one macroblock.
class MovraKind3Bits {
public:
    explicit MovraKind3Bits(Bytes data) : data_(data) {}

    // The next `count` (up to 16) bits without taking them; past the end they read as zero.
    uint32_t peek(int count) const
    {
        uint32_t window = 0;
        for (size_t i = 0; i < 3; ++i) {
            if (const size_t at = at_ / 8 + i; at < data_.size())
                window |= uint32_t{data_[at]} << 8 * i;
        }
        return (window >> at_ % 8) & ((1u << count) - 1);
    }

    uint32_t take(int count)
    {
        const uint32_t value = peek(count);
        at_ += static_cast<size_t>(count);
        return value;
    }

    bool overran() const { return at_ > 8 * data_.size(); }

private:
    Bytes data_;
    size_t at_ = 0;
};

// One kind-3 coded block; false when its codes leave the data or the block.
bool MovraDecodeKind3Block(MovraKind3Bits& bits, const std::array<int64_t, 64>& dequant, MovraBlock& block);

// Bits most-significant first from 32-bit little-endian words; a short last word reads as padded with zeros.
class MovraWordBits {
public:
    explicit MovraWordBits(Bytes data) : data_(data), end_((data.size() + 3) / 4 * 32) {}

    uint32_t peek(int count) const
    {
        uint64_t window = uint64_t{word(at_ / 32)} << 32 | word(at_ / 32 + 1);
        window <<= at_ % 32;
        return static_cast<uint32_t>(window >> (64 - count));
    }

    uint32_t take(int count)
    {
        const uint32_t value = count == 0 ? 0 : peek(count);
        at_ += static_cast<size_t>(count);
        return value;
    }

    bool overran() const { return at_ > end_; }

private:
    uint32_t word(size_t index) const
    {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i) {
            const size_t at = 4 * index + i;
            if (at < data_.size())
                value |= uint32_t{data_[at]} << 8 * i;
        }
        return value;
    }

    Bytes data_;
    size_t end_;
    size_t at_ = 0;
};

// One kind-4 coded block: its DC difference added to the component's predictor, then run/level codes to the end of
// the block. False when a code is unknown or leaves the data or the block.
bool MovraDecodeMpegBlock(MovraWordBits& bits, bool chroma, int64_t& predictor, const std::array<int64_t, 64>& dequant,
                          MovraBlock& block);

bool MovraDecodeBlockFrame(MovraFrameState& state, Bytes payload);
bool MovraDecodeMotionFrame(MovraFrameState& state, Bytes payload);

// Size, quality and, for kind 4, the flags; false for a header no frame can have.
bool MovraReadBlockHeader(MovraFrameState& state, Bytes payload, bool motion);
