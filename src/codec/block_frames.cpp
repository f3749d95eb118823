// Kinds 3 and 4. Every count, code and vector is checked against the data and the frame as it is read; a frame that
// fails is given up part-way, which only the current surface sees, and the player shows and swaps nothing for it.
#include "codec/block_frames.h"

#include "app/core/byte_reader.h"
#include "codec/frame_limits.h"
#include "codec/mpeg_codes.h"

#include <algorithm>
#include <cstring>

// A zigzag that goes to index 8 first and then to 1, the transpose of the usual order.
// MovraInverseTransform leaves its result transposed as well, so the two cancel and the samples
// come out in picture rows. Changing one without the other would mirror each block about its
// diagonal.
const std::array<uint8_t, 64> kMovraScan = {
    0,  8,  1,  2,  9,  16, 24, 17, 10, 3,  4,  11, 18, 25, 32, 40, 33, 26, 19, 12, 5,  6,
    13, 20, 27, 34, 41, 48, 56, 49, 42, 35, 28, 21, 14, 7,  15, 22, 29, 36, 43, 50, 57, 58,
    51, 44, 37, 30, 23, 31, 38, 45, 52, 59, 60, 53, 46, 39, 47, 54, 61, 62, 55, 63,
};

namespace {

constexpr int kQualityMax = 100;
constexpr int kMacroblockSide = 16;
// Byte lengths that select the form of a kind 3 macroblock. Lengths below 13 other than 3, 6 and
// 12 draw nothing.
constexpr size_t kFlatShort = 3, kFlatFull = 6, kFlatWide = 12, kCodedMinimum = 13;

int SignExtend(uint32_t value, int bits)
{
    // Flipping the sign bit and subtracting it again maps the upper half of the range to
    // negatives. With 4 bits, 15 becomes 7 - 8 = -1, while 7 becomes 15 - 8 = 7.
    const uint32_t sign = 1u << (bits - 1);
    return static_cast<int>((value ^ sign) - sign);
}

int64_t FloorDiv(int64_t value, int64_t divisor)
{
    // Plain division rounds towards zero; this rounds negatives down, so -1 over 65536 gives -1
    // and not 0. The divisor must be positive.
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

void FillFlat(MovraMacroblock& samples, const int (&values)[6], int64_t dcEntry)
{
    for (size_t b = 0; b < samples.size(); ++b) {
        // Gives, up to rounding, what a DC-only block would give through the transform, whose last
        // step shifts by 17. At quality 100 the entry is 65536, so a value of 10 becomes 10 and
        // then 5, and 655360 >> 17 is 5 too.
        const int64_t sample = FloorDiv(values[b] * dcEntry + 32768, 65536) >> 1;
        samples[b].fill(sample);
    }
}

// Flat or coded, by the length of the macroblock's data; false for a malformed one.
bool DecodeKind3Macroblock(MovraFrameState& state, Bytes data, int x, int y)
{
    MovraMacroblock samples{};
    const auto signedAt = [&](size_t i) { return static_cast<int>(static_cast<int8_t>(data[i])); };
    if (data.size() == kFlatShort) {
        // One luma value serves all four luma blocks; the other two bytes are the chroma blocks, 4
        // and 5.
        const int values[6] = {signedAt(0), signedAt(0), signedAt(0), signedAt(0), signedAt(1), signedAt(2)};
        FillFlat(samples, values, state.dequant[0]);
    } else if (data.size() == kFlatFull || data.size() == kFlatWide) {
        // The 12-byte form uses every second byte. A coded block without further coefficients also
        // takes two bytes, its DC and one run of 63 zeros, so a coded macroblock with any other
        // coefficient needs more than 12 bytes.
        const size_t step = data.size() / kFlatFull;
        int values[6];
        for (size_t i = 0; i < 6; ++i)
            values[i] = signedAt(i * step);
        FillFlat(samples, values, state.dequant[0]);
    } else if (data.size() >= kCodedMinimum) {
        // The six blocks share one reader and follow each other without padding, so they must be
        // decoded in order.
        MovraKind3Bits bits(data);
        for (MovraBlock& block : samples) {
            if (!MovraDecodeKind3Block(bits, state.dequant, block))
                return false;
            MovraInverseTransform(block);
        }
    } else {
        return true; // nothing is drawn
    }
    MovraWriteMacroblock(state, samples, x, y, false);
    return true;
}

// An escaped level: a signed byte, where 0 and -128 lead to a further byte for the larger magnitudes.
int ReadEscapedLevel(MovraWordBits& bits)
{
    const uint32_t first = bits.take(8);
    if (first == 0)
        return static_cast<int>(bits.take(8));
    // The bytes 0x00, 200 give 200, and 0x80, 56 give 56 - 256 = -200. Other first bytes are the
    // level itself, from -127 to 127.
    if (first == 0x80)
        return static_cast<int>(bits.take(8)) - 256;
    return SignExtend(first, 8);
}

// The 16x16 macroblock at (x, y) from the previous picture at (x - dx, y - dy), clipped to the frame like every
// macroblock; false when its source leaves the previous picture.
bool CopyMacroblock(MovraFrameState& state, int x, int y, int dx, int dy)
{
    const int columns = std::min(kMacroblockSide, state.width - x), rows = std::min(kMacroblockSide, state.height - y);
    const int fromX = x - dx, fromY = y - dy;
    // Checks the clipped size, so a macroblock cut off by the right or bottom edge may copy from a
    // source that would not hold a full 16x16.
    if (!state.havePicture || fromX < 0 || fromY < 0 || fromX + columns > state.width || fromY + rows > state.height)
        return false;
    const int pixelBytes = MovraBlockPixelBytes(state);
    for (int row = 0; row < rows; ++row)
        std::memcpy(state.frame.data() + static_cast<ptrdiff_t>(y + row) * state.pitch + x * pixelBytes,
                    state.prevFrame.data() + static_cast<ptrdiff_t>(fromY + row) * state.pitch + fromX * pixelBytes,
                    static_cast<size_t>(columns) * pixelBytes);
    return true;
}

bool DecodeMotionMacroblock(MovraFrameState& state, MovraWordBits& bits, std::array<int64_t, 3>& predictors, int x,
                            int y)
{
    // With motionOff set the flag bit is not in the stream, and the short circuit leaves it
    // unread. A copied macroblock does not touch the predictors, so the next coded one continues
    // from the last coded one.
    if (!state.motionOff && bits.take(1)) {
        bits.take(1); // reserved
        // The horizontal part comes first in the stream, and each part lies in -8 to 7.
        const int dx = SignExtend(bits.take(4), 4), dy = SignExtend(bits.take(4), 4);
        return !bits.overran() && CopyMacroblock(state, x, y, dx, dy);
    }
    MovraMacroblock samples;
    for (size_t b = 0; b < samples.size(); ++b) {
        // Blocks 0 to 3 share the luma predictor; blocks 4 and 5 have one each.
        const size_t component = b < 4 ? 0 : b - 3;
        if (!MovraDecodeMpegBlock(bits, component != 0, predictors[component], state.dequant, samples[b]))
            return false;
        MovraInverseTransform(samples[b]);
    }
    MovraWriteMacroblock(state, samples, x, y, state.altBlocks);
    return true;
}

} // namespace

bool MovraReadBlockHeader(MovraFrameState& state, Bytes payload, bool motion)
{
    ByteReader reader(payload);
    const int width = reader.s16le(), height = reader.s16le(), quality = reader.u8();
    reader.skip(2);
    const uint8_t flags = reader.u8();
    // All checks come before the first write, so a refused header leaves the state as it was. It
    // also refuses a payload shorter than the eight header bytes, which the frame decoders rely on
    // when they skip them.
    if (reader.overran() || width <= 0 || height <= 0 || width > kMovraMaxFrameSide || height > kMovraMaxFrameSide ||
        quality > kQualityMax)
        return false;
    state.width = width;
    state.height = height;
    state.quality = quality;
    if (motion) {
        state.motionOff = flags & 1;
        state.altBlocks = flags & 2;
    }
    return true;
}

bool MovraDecodeMpegBlock(MovraWordBits& bits, bool chroma, int64_t& predictor, const std::array<int64_t, 64>& dequant,
                          MovraBlock& block)
{
    block.fill(0);
    int length = 0;
    const int size = MovraMatchDcSize(bits.peek(16), chroma, length);
    if (size < 0)
        return false;
    bits.take(length);
    if (size > 0) {
        const auto raw = static_cast<int64_t>(bits.take(size));
        // A set top bit means a positive difference. With size 3, raw 5 (101) adds 5, and raw 2
        // (010) adds 2 - 7 = -5.
        predictor += (raw >> (size - 1)) ? raw : raw - ((int64_t{1} << size) - 1);
    }
    // The predictor stays in undequantised units, because the next block of the component adds its
    // difference to it.
    block[0] = predictor * dequant[0];
    for (size_t k = 1;;) {
        MovraCodeMatch match;
        // Matching only peeks; the code's own length is taken once its kind is known. Past the end
        // the peek sees zeros, so overran is tested before a block is accepted.
        const MovraCoefficientCode kind = MovraMatchCoefficient(bits.peek(16), match);
        int run = 0, level = 0;
        if (kind == MovraCoefficientCode::None)
            return false;
        if (kind == MovraCoefficientCode::EndOfBlock) {
            bits.take(match.length);
            return !bits.overran();
        }
        if (kind == MovraCoefficientCode::Escape) {
            bits.take(match.length);
            run = static_cast<int>(bits.take(6));
            level = ReadEscapedLevel(bits);
        } else {
            bits.take(match.length);
            run = match.run;
            // The sign is a separate bit after the matched code, and a set bit means negative.
            level = bits.take(1) ? -match.level : match.level;
        }
        k += static_cast<size_t>(run);
        // Must come before the scan table is indexed: at k = 60 a run of 4 gives 64, one past the
        // last position.
        if (k > 63 || bits.overran())
            return false;
        block[kMovraScan[k]] = level * dequant[kMovraScan[k]];
        ++k;
    }
}

std::array<int64_t, 64> MovraKind3Dequantiser(int quality)
{
    const std::array<int64_t, 64>& scale = MovraTransformScale();
    // The weight climbs with r + c from e1 to e1 + step: from 30 to 60 at quality 0, and from 8 to
    // 10 at quality 100.
    const int e1 = (2200 - 22 * quality) / 100 + 8;
    const int step = (5000 - 50 * quality) / 100 + 10 - e1;
    std::array<int64_t, 64> table{};
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const size_t i = 8 * static_cast<size_t>(r) + c;
            table[i] = scale[i] * ((r + c) * step / 14 + e1);
        }
    }
    return table;
}

std::array<int64_t, 64> MovraKind4Dequantiser(int quality)
{
    const std::array<int64_t, 64>& scale = MovraTransformScale();
    std::array<int64_t, 64> table{};
    for (size_t i = 0; i < table.size(); ++i) {
        if (quality >= kQualityMax) {
            table[i] = scale[i] * 8;
        } else {
            // M (107 - q) / 16 in 16.16 fixed point: exact, as 65536 / 16 is whole.
            const int64_t m = int64_t{kMovraDefaultIntraMatrix[i]} * (107 - quality) * 4096;
            table[i] = (scale[i] * m + 32768) / 65536;
        }
    }
    // The DC step does not depend on quality: 8192 * 8 = 65536, which is half a sample after the
    // column pass.
    table[0] = scale[0] * 8;
    return table;
}

bool MovraDecodeKind3Block(MovraKind3Bits& bits, const std::array<int64_t, 64>& dequant, MovraBlock& block)
{
    block.fill(0);
    block[0] = SignExtend(bits.take(8), 8) * dequant[0];
    // No code ends a block; the loop runs until positions 1 to 63 are all accounted for. Codes are
    // told apart by their lowest bits: 0 for the 3-bit codes, 01 for longer runs of zeros, 11 for
    // levels.
    for (size_t k = 1; k < 64;) {
        const uint32_t code = bits.peek(16);
        size_t zeros = 0;
        int level = 0;
        if ((code & 1) == 0) {
            bits.take(3);
            switch (code & 7) {
            case 0:
                zeros = 1;
                break;
            case 4:
                zeros = 2;
                break;
            case 2:
                level = 1;
                break;
            default:
                level = -1;
                break;
            }
        } else if ((code & 2) == 0) {
            bits.take(8);
            const uint32_t pairs = (code >> 3) & 31;
            if (pairs == 0)
                return false;
            zeros = 2 * pairs + ((code >> 2) & 1);
        } else if ((code & 0xFF) != 0xFF) {
            // Six bits hold the level. The byte 0xFF would mean -1, which has a 3-bit code
            // already, so it is free to announce a full signed byte.
            bits.take(8);
            level = SignExtend((code >> 2) & 63, 6);
        } else {
            bits.take(16);
            level = SignExtend((code >> 8) & 0xFF, 8);
        }
        if (zeros > 0) {
            k += zeros;
            // Exactly 64 is the normal end of a block that finishes in zeros, as when a run of 63
            // starts at k = 1.
            if (k > 64)
                return false;
            continue;
        }
        block[kMovraScan[k]] = level * dequant[kMovraScan[k]];
        ++k;
    }
    // Missing bits read as zero, which is the code for a single zero, so a truncated block still
    // reaches 64 and is caught only here.
    return !bits.overran();
}

// Needs a successful MovraReadBlockHeader on the same payload first, for the size and quality and
// for the header bytes skipped below.
bool MovraDecodeBlockFrame(MovraFrameState& state, Bytes payload)
{
    state.dequant = MovraKind3Dequantiser(state.quality);
    ByteReader reader(payload.subspan(kMovraBlockHeaderSize));
    for (int y = 0; y < state.height; y += kMacroblockSide) {
        for (int x = 0; x < state.width; x += kMacroblockSide) {
            // Each macroblock has its own length byte, so its decoder cannot read into the next
            // one. Length 0 leaves that part of the surface as it is.
            const Bytes data = reader.bytes(reader.u8());
            if (reader.overran() || !DecodeKind3Macroblock(state, data, x, y))
                return false;
        }
    }
    return true;
}

bool MovraDecodeMotionFrame(MovraFrameState& state, Bytes payload)
{
    state.dequant = MovraKind4Dequantiser(state.quality);
    // The predictors start at zero in each frame and run through all its macroblocks, as does the
    // single bit reader. With no lengths in between, a failed macroblock leaves no place to
    // resume.
    std::array<int64_t, 3> predictors{};
    MovraWordBits bits(payload.subspan(kMovraBlockHeaderSize));
    for (int y = 0; y < state.height; y += kMacroblockSide) {
        for (int x = 0; x < state.width; x += kMacroblockSide) {
            if (!DecodeMotionMacroblock(state, bits, predictors, x, y))
                return false;
        }
    }
    return true;
}
