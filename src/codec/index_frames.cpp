// Kinds 1 and 2. Both are checked whole before anything is written, so a malformed frame leaves the index frames as
// they were and the next delta still has its reference.
#include "codec/index_frames.h"

#include "app/core/byte_reader.h"
#include "codec/frame_limits.h"

#include <algorithm>
#include <cstring>

namespace {

// Twelve bytes: width, height, two skipped bytes, colour count and four skipped bytes. The palette
// follows at three bytes a colour, then the packed picture.
constexpr size_t kKeyHeaderSize = 12;
// Four 16-bit counts fill the first eight bytes; ReadDeltaLayout seeks over the rest.
constexpr size_t kDeltaHeaderSize = 12;
constexpr int kBlockSide = 4;
constexpr int kBlockBytes = kBlockSide * kBlockSide;
constexpr int kVectorBits = 10;
// Unpacked fields are returned in 32-bit entries, so a wider one could not be held.
constexpr int kMaxFieldBits = 32;
constexpr int kPaletteSize = 256;

// Integer division drops the remainder, so 5 rounded to 4 gives 8 / 4 * 4 = 8, while 8 gives 11 /
// 4 * 4 and stays 8. Values must not be negative.
int RoundUp(int value, int step)
{
    return (value + step - 1) / step * step;
}

// The index frames of a new size start zeroed, with the block map and row offsets to match.
void ResizeIndexFrames(MovraFrameState& state, int width, int height)
{
    // With an unchanged size both pictures survive, which a key frame relies on when its data turn
    // out malformed.
    if (width == state.indexWidth && height == state.indexHeight)
        return;
    // The height is rounded up to whole blocks because a delta writes its bottom row of blocks in
    // full. A 320x198 picture is stored as 200 rows, 64000 bytes.
    const size_t size = static_cast<size_t>(RoundUp(width * RoundUp(height, kBlockSide), 16));
    state.indexFrame.assign(size, 0);
    state.prevIndexFrame.assign(size, 0);
    // One entry for each 4x4 block, partial ones included: 320x198 needs 80 * 50 = 4000.
    state.blockMap.assign(static_cast<size_t>(RoundUp(width, kBlockSide) / kBlockSide) *
                              static_cast<size_t>(RoundUp(height, kBlockSide) / kBlockSide),
                          0);
    state.rowOffsets.resize(2 * static_cast<size_t>(height));
    // Entry height + k is the offset of the row k rows down, for k from -height to height - 1.
    int offset = -height * width;
    // For 320x200 the entries run from -64000 at 0 through 0 at 200 to 63680 at 399, so a negative
    // vertical move needs no special case in ReadVectors.
    for (int32_t& rowOffset : state.rowOffsets) {
        rowOffset = offset;
        offset += width;
    }
    state.indexWidth = width;
    state.indexHeight = height;
}

// Flipping the sign bit and subtracting it again moves the upper half of the range below zero.
// With 10 bits, 0x3FF becomes 0x1FF - 0x200 = -1, 0x200 becomes -512 and 5 stays 5. Bits above the
// field must be clear.
int SignExtend(uint32_t value, int bits)
{
    const uint32_t sign = 1u << (bits - 1);
    return static_cast<int>((value ^ sign) - sign);
}

// The parts of a delta payload in the order they are stored. ReadDeltaLayout checks their lengths,
// so the later steps can index them by the counts.
struct DeltaLayout {
    int vectorCount, literalCount, fourColourCount, mapBits;
    Bytes vectorData, literals, fourColours, map;
};

std::optional<DeltaLayout> ReadDeltaLayout(Bytes payload, size_t blockCount)
{
    ByteReader reader(payload);
    DeltaLayout layout{};
    layout.vectorCount = reader.u16le();
    layout.literalCount = reader.u16le();
    layout.fourColourCount = reader.u16le();
    layout.mapBits = reader.u16le();
    reader.seek(kDeltaHeaderSize);
    // A vector is two 10-bit fields, and the section is padded to whole 32-bit words: three
    // vectors take 60 bits, and (60 + 31) / 8 / 4 * 4 gives 8 bytes.
    const size_t vectorBytes = (20 * static_cast<size_t>(layout.vectorCount) + 31) / 8 / 4 * 4;
    layout.vectorData = reader.bytes(vectorBytes);
    layout.literals = reader.bytes(kBlockBytes * static_cast<size_t>(layout.literalCount));
    // Eight bytes a block: four palette indexes and a 32-bit selector.
    layout.fourColours = reader.bytes(8 * static_cast<size_t>(layout.fourColourCount));
    layout.map = reader.rest();
    // The map must hold mapBits for every block: 4000 blocks at 10 bits need 5000 bytes. A width
    // of 0 needs no map bytes at all and is valid.
    if (reader.overran() || layout.mapBits > kMaxFieldBits ||
        (static_cast<size_t>(layout.mapBits) * blockCount + 7) / 8 > layout.map.size())
        return std::nullopt;
    return layout;
}

// The vectors as offsets; false when one is not whole in the reading.
bool ReadVectors(MovraFrameState& state, const DeltaLayout& layout)
{
    const auto count = static_cast<size_t>(layout.vectorCount);
    std::vector<uint32_t> numbers(2 * count);
    // The fields come in pairs, horizontal first, so vector i is at 2i and 2i + 1.
    if (!MovraUnpackBits(numbers, layout.vectorData, 2 * count, kVectorBits))
        return false;
    state.vectors.resize(2 * count);
    // The size of this vector is the vector count that BlocksStayInside and MovraApplyDeltaBlocks
    // use to tell moves from stored blocks.
    state.vectorOffsets.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const int dx = SignExtend(numbers[2 * i], kVectorBits);
        const int dy = SignExtend(numbers[2 * i + 1], kVectorBits);
        // Keeps the lookup below inside rowOffsets, which covers only moves of less than one
        // picture height.
        if (dy <= -state.indexHeight || dy >= state.indexHeight)
            return false;
        // The components are kept beside the joined offset because BlocksStayInside needs them
        // apart: an offset alone cannot show that a move has crossed the left or right edge into a
        // neighbouring row.
        state.vectors[2 * i] = static_cast<int16_t>(dx);
        state.vectors[2 * i + 1] = static_cast<int16_t>(dy);
        const int row = dy + state.indexHeight; // 1 to 2 * height - 1 by the check above
        // At width 320, a move of dx -4 and dy 2 becomes 640 - 4 = 636 bytes.
        state.vectorOffsets[i] = state.rowOffsets[static_cast<size_t>(row)] + dx;
    }
    return true;
}

// Literal blocks as they stand, then the four-colour blocks expanded after them.
void FillBlockBuffer(MovraFrameState& state, const DeltaLayout& layout)
{
    // Assigning drops the blocks of the previous delta, so map entries count from this frame's
    // first literal.
    state.blockBuffer.assign(layout.literals.begin(), layout.literals.end());
    for (size_t i = 0; i < static_cast<size_t>(layout.fourColourCount); ++i) {
        const Bytes block = layout.fourColours.subspan(8 * i, 8);
        const uint32_t selector = block[4] | block[5] << 8 | block[6] << 16 | uint32_t{block[7]} << 24;
        // Pixels take their two bits from the top of the selector downwards. With 0xC0000000,
        // pixel 0 shifts by 30 and gets colour 3, and the other fifteen get colour 0.
        for (int j = 0; j < kBlockBytes; ++j)
            state.blockBuffer.push_back(block[(selector >> 2 * (15 - j)) & 3]);
    }
}

// Every moved block must come whole from inside the previous picture.
bool BlocksStayInside(const MovraFrameState& state, int blocksPerRow, int blockRows)
{
    const auto vectorCount = static_cast<uint32_t>(state.vectorOffsets.size());
    // Map entries number the vectors first and the stored blocks after them, so this sum is the
    // first invalid entry.
    const auto entries = vectorCount + static_cast<uint32_t>(state.blockBuffer.size() / kBlockBytes);
    for (int by = 0; by < blockRows; ++by) {
        for (int bx = 0; bx < blocksPerRow; ++bx) {
            const uint32_t entry = state.blockMap[static_cast<size_t>(by) * blocksPerRow + bx];
            // This also catches a frame with neither vectors nor blocks, whose zero-filled map
            // would point at an entry 0 that does not exist.
            if (entry >= entries)
                return false;
            // A stored block does not read the previous picture, so it has no position to check.
            if (entry >= vectorCount)
                continue;
            const int x = bx * kBlockSide + state.vectors[2 * entry];
            const int y = by * kBlockSide + state.vectors[2 * entry + 1];
            // The lower bound of the picture is its padded height, since the bottom blocks may lie
            // partly in the padding. At 198 rows there are 50 block rows and y may reach 196.
            if (x < 0 || y < 0 || x > state.indexWidth - kBlockSide || y > blockRows * kBlockSide - kBlockSide)
                return false;
        }
    }
    return true;
}

// The two strides differ because a stored block has its rows 4 bytes apart and a picture has them
// a full width apart. The `width` here is the destination's stride, not the size of the copy.
void CopyBlock(const uint8_t* pSource, int sourceStep, uint8_t* pDestination, int width)
{
    for (int row = 0; row < kBlockSide; ++row)
        std::memcpy(pDestination + row * width, pSource + row * sourceStep, kBlockSide);
}

} // namespace

// Runs a loop of commands, each giving a count of literal bytes to take from the source and then a
// distance and length to copy from the output so far. Only the end command leaves the loop
// successfully, so a stream without one fails when the source runs out.
std::optional<size_t> MovraUnpackIndexFrame(Bytes source, std::span<uint8_t> destination, bool decode)
{
    ByteReader reader(source);
    const uint8_t flags = reader.u8();
    // Bit 0 of the flags decides whether four bytes or one lie before the size.
    reader.skip((flags & 1) ? 4 : 1);
    const uint32_t size = reader.u8() << 16 | reader.u8() << 8 | reader.u8();
    if (reader.overran())
        return std::nullopt;
    if (!decode)
        return size;

    size_t out = 0;
    for (;;) {
        const uint8_t c0 = reader.u8();
        size_t literals = 0, distance = 0, length = 0;
        bool end = false;
        // Two-byte command: distance 1 to 1024, length 3 to 10. For 0x25 0x0F that is 1 literal,
        // distance 256 + 15 + 1 = 272 and length 1 + 3 = 4.
        if (c0 < 0x80) {
            const uint8_t c1 = reader.u8();
            literals = c0 & 3;
            distance = ((c0 >> 5) & 3) * 256 + c1 + 1;
            length = ((c0 >> 2) & 7) + 3;
        } else if (c0 < 0xC0) {
            // Three-byte command: distance up to 16384, length 4 to 67.
            const uint8_t c1 = reader.u8(), c2 = reader.u8();
            literals = c1 >> 6;
            distance = (c1 & 63) * 256 + c2 + 1;
            length = (c0 & 63) + 4;
        } else if (c0 < 0xE0) {
            // Four-byte command: distance up to 131072, length 5 to 1028.
            const uint8_t c1 = reader.u8(), c2 = reader.u8(), c3 = reader.u8();
            literals = c0 & 3;
            distance = (c0 & 16) * 4096 + c1 * 256 + c2 + 1;
            length = ((c0 >> 2) & 3) * 256 + c3 + 5;
        } else if (c0 < 0xFC) {
            // Literals alone, 4 to 112 in steps of four; distance and length stay 0, so the copy
            // loop does nothing.
            literals = ((c0 & 31) + 1) * 4;
        } else {
            // The last command carries the 0 to 3 literals that the steps of four cannot express.
            literals = c0 & 3;
            end = true;
        }
        const Bytes copied = reader.bytes(literals);
        // Checked before either copy writes. The distance may reach back into this command's own
        // literals, because they are written before the repeat.
        if (reader.overran() || out + literals + length > destination.size() || distance > out + literals)
            return std::nullopt;
        std::copy(copied.begin(), copied.end(), destination.begin() + static_cast<std::ptrdiff_t>(out));
        out += literals;
        for (size_t i = 0; i < length; ++i, ++out)
            destination[out] = destination[out - distance]; // byte by byte: an overlap repeats recent output
        // A picture shorter than its header says is accepted, and the rest of the destination
        // keeps what it held. The result is the header's size, not the count written.
        if (end)
            return out <= size ? std::optional<size_t>(size) : std::nullopt;
    }
}

// All checks come before the first write, so a refusal leaves the destination as it was.
bool MovraUnpackBits(std::span<uint32_t> destination, Bytes source, size_t count, int bits)
{
    if (bits < 1 || bits > kMaxFieldBits || destination.size() < count ||
        (count * static_cast<size_t>(bits) + 7) / 8 > source.size())
        return false;
    size_t bit = 0;
    for (size_t i = 0; i < count; ++i) {
        uint64_t value = 0;
        for (int got = 0; got < bits;) {
            // Takes what the field still needs or what the current byte still has, whichever is
            // less. At 10 bits, the first field takes 8 bits of byte 0 and 2 of byte 1, the second
            // 6 of byte 1 and 4 of byte 2.
            const int take = std::min(bits - got, 8 - static_cast<int>(bit % 8));
            const uint64_t part = (source[bit / 8] >> (bit % 8)) & ((1u << take) - 1);
            value |= part << got;
            got += take;
            bit += static_cast<size_t>(take);
        }
        destination[i] = static_cast<uint32_t>(value);
    }
    return true;
}

bool MovraLoadPalette(MovraFrameState& state, Bytes payload)
{
    ByteReader reader(payload);
    const int width = reader.u16le(), height = reader.u16le();
    reader.skip(2);
    const int count = reader.u16le();
    reader.skip(4);
    const Bytes colours = reader.bytes(3 * static_cast<size_t>(count));
    // The bound keeps the copy within the 256 colours of paletteRgb. Nothing in the state changes
    // before it passes.
    if (reader.overran() || count > kPaletteSize)
        return false;
    state.width = width;
    state.height = height;
    state.paletteCount = count;
    // Brightness is a percentage: at 150, a component of 100 becomes 150 and one of 200 is held at
    // 255. Colours past the count keep their earlier values.
    for (size_t i = 0; i < colours.size(); ++i)
        state.paletteRgb[i] = static_cast<uint8_t>(std::min(colours[i] * state.brightness / 100, 255));
    return true;
}

bool MovraDecodeKeyFrame(MovraFrameState& state, Bytes payload)
{
    ByteReader reader(payload);
    const int width = reader.u16le(), height = reader.u16le();
    reader.skip(2);
    const int count = reader.u16le();
    // The sides are checked before ResizeIndexFrames allocates by them, and the payload must hold
    // the whole palette for the subspan below to be valid.
    if (reader.overran() || count > kPaletteSize || width == 0 || height == 0 || width > kMovraMaxFrameSide ||
        height > kMovraMaxFrameSide || payload.size() < kKeyHeaderSize + 3 * static_cast<size_t>(count))
        return false;
    ResizeIndexFrames(state, width, height);
    // A key frame starts from a blank picture: where its data fall short the picture is colour 0, not the previous
    // one. It is unpacked beside the current picture, which stays whole when the data turn out malformed.
    std::fill(state.prevIndexFrame.begin(), state.prevIndexFrame.end(), 0);
    // The span leaves out the padding rows, so the packed data cannot write there and they stay 0.
    const auto picture = std::span(state.prevIndexFrame).first(static_cast<size_t>(width) * height);
    if (!MovraUnpackIndexFrame(payload.subspan(kKeyHeaderSize + 3 * static_cast<size_t>(count)), picture, true))
        return false;
    // The unpacked picture becomes current; the next delta swaps again, reads from it and writes
    // over the blank one.
    std::swap(state.indexFrame, state.prevIndexFrame);
    std::fill(state.prevIndexFrame.begin(), state.prevIndexFrame.end(), 0);
    // Reads the same header again; its conditions were all met above.
    return MovraLoadPalette(state, payload);
}

// Every block of the current picture is written, so whatever it held before does not matter. The
// two pictures must be different buffers.
void MovraApplyDeltaBlocks(std::span<const uint32_t> blockMap, const uint8_t* pPrevious, uint8_t* pCurrent,
                           std::span<const int32_t> vectorOffsets, std::span<const uint8_t> blockBuffer, int width,
                           int blocksPerRow, int blockRows)
{
    for (int by = 0; by < blockRows; ++by) {
        for (int bx = 0; bx < blocksPerRow; ++bx) {
            const uint32_t entry = blockMap[static_cast<size_t>(by) * blocksPerRow + bx];
            // Byte position of the block's top-left pixel: block (2, 1) at width 320 starts at 1 *
            // 4 * 320 + 8 = 1288.
            const ptrdiff_t at = static_cast<ptrdiff_t>(by) * kBlockSide * width + bx * kBlockSide;
            if (entry < vectorOffsets.size())
                CopyBlock(pPrevious + at + vectorOffsets[entry], width, pCurrent + at, width);
            else
                CopyBlock(&blockBuffer[(entry - vectorOffsets.size()) * kBlockBytes], kBlockSide, pCurrent + at, width);
        }
    }
}

// Everything that can fail comes before the swap, so a refused delta changes only the working
// buffers, which the next one fills anew.
bool MovraDecodeDeltaFrame(MovraFrameState& state, Bytes payload)
{
    // Width 0 means there has been no key frame to refer to. Other widths must divide into whole
    // blocks, as only the height is padded.
    if (state.indexWidth == 0 || state.indexWidth % kBlockSide != 0)
        return false;
    const int blocksPerRow = state.indexWidth / kBlockSide;
    const int blockRows = RoundUp(state.indexHeight, kBlockSide) / kBlockSide;
    const auto blockCount = static_cast<size_t>(blocksPerRow) * static_cast<size_t>(blockRows);
    const std::optional<DeltaLayout> layout = ReadDeltaLayout(payload, blockCount);
    if (!layout || !ReadVectors(state, *layout))
        return false;
    FillBlockBuffer(state, *layout);
    // MovraUnpackBits refuses zero-bit fields, so a map without data is filled here: every block
    // uses entry 0.
    if (layout->mapBits == 0)
        std::fill(state.blockMap.begin(), state.blockMap.end(), 0);
    else if (!MovraUnpackBits(state.blockMap, layout->map, blockCount, layout->mapBits))
        return false;
    if (!BlocksStayInside(state, blocksPerRow, blockRows))
        return false;

    // The picture shown last becomes the reference, and the older one is overwritten.
    std::swap(state.indexFrame, state.prevIndexFrame);
    MovraApplyDeltaBlocks(state.blockMap, state.prevIndexFrame.data(), state.indexFrame.data(), state.vectorOffsets,
                          state.blockBuffer, state.indexWidth, blocksPerRow, blockRows);
    // A delta carries no size of its own and takes that of the index frames.
    state.width = state.indexWidth;
    state.height = state.indexHeight;
    return true;
}

void MovraBuildPaletteMap(MovraFrameState& state)
{
    const MovraPixelFormat& f = state.format;
    for (size_t i = 0; i < kPaletteSize; ++i) {
        // Each component keeps its top bits: in 5-5-5, a red of 255 becomes 31 << 10 = 0x7C00.
        const uint32_t value = uint32_t{state.paletteRgb[3 * i]} >> (8 - f.redBits) << f.redShift |
                               uint32_t{state.paletteRgb[3 * i + 1]} >> (8 - f.greenBits) << f.greenShift |
                               uint32_t{state.paletteRgb[3 * i + 2]} >> (8 - f.blueBits) << f.blueShift;
        // For doubled width the entry holds the pixel twice, 0x7C007C00 for that red, so one
        // 4-byte copy writes both.
        state.paletteMap[i] = (state.flags & MovraFlag::DoubleWidth) ? value | value << 16 : value;
    }
}

void MovraDoublePixels8(const uint8_t* pSource, uint8_t* pDestination, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        pDestination[2 * i] = pDestination[2 * i + 1] = pSource[i];
}

void MovraOutputPalettizedFrame(const MovraFrameState& state, std::span<uint8_t> destination, int pitch)
{
    const auto width = static_cast<size_t>(state.indexWidth);
    const int pixelBytes = MovraPalettizedPixelBytes(state);
    // Only the real rows are written, not the padding. The destination must have room for
    // indexHeight rows of `pitch` bytes.
    for (int y = 0; y < state.indexHeight; ++y) {
        const uint8_t* pIndex = state.indexFrame.data() + static_cast<size_t>(y) * width;
        uint8_t* pRow = destination.data() + static_cast<ptrdiff_t>(y) * pitch;
        if (state.format.pixelBits == 8 && pixelBytes == 1) {
            // Eight-bit output keeps the palette indexes themselves; the palette goes to the
            // caller separately.
            std::memcpy(pRow, pIndex, width);
        } else if (state.format.pixelBits == 8) {
            MovraDoublePixels8(pIndex, pRow, width);
        } else if (pixelBytes == 2) {
            for (size_t x = 0; x < width; ++x) {
                const auto value = static_cast<uint16_t>(state.paletteMap[pIndex[x]]);
                std::memcpy(pRow + 2 * x, &value, 2);
            }
        } else {
            for (size_t x = 0; x < width; ++x)
                std::memcpy(pRow + 4 * x, &state.paletteMap[pIndex[x]], 4);
        }
    }
}
