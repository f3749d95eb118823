/*
 * Turns pictures and table rows into the byte layouts of the data files. Several formats begin
 * with offsets to parts of varying length, so those parts are collected in a second writer whose
 * size so far gives the next offset, and are appended at the end. The unit and the starting point
 * of the offsets differ from format to format. Animations share one palette among their frames,
 * which is filled while the frames are encoded but written ahead of them.
 */
#include "sampledata/kit/encoders.h"

#include <unordered_map>

namespace sample {
namespace {

constexpr size_t kTileNameSize = 20;

// Calls back with the first column and the length of each stretch of opaque pixels in a row.
template <class Visit>
void ForEachRun(const Canvas& picture, int y, Visit visit)
{
    for (int x = 0; x < picture.width(); ++x) {
        const int start = x;
        // Past the right edge at() is transparent, which ends the last stretch. The outer loop
        // then steps over the transparent pixel that ended it: a row of one clear, two opaque, one
        // clear and one opaque pixel gives (1, 2) and (4, 1).
        while (picture.at({x, y}).opaque)
            ++x;
        if (x > start)
            visit(start, x - start);
    }
}

void PutPixels(ByteWriter& writer, const Canvas& picture, Point first, int count)
{
    for (int i = 0; i < count; ++i)
        writer.u16le(picture.at(first + Point{i, 0}).pixel());
}

// Numbers colours in the order they are first met. They are told apart by their 16-bit pixel, so
// shades that are stored alike share one entry.
class AnimationPalette {
public:
    uint8_t IndexOf(Colour colour)
    {
        // With 256 colours known, the size no longer fits the byte and wraps to 0, but that entry
        // is then replaced by the nearest colour. It stays in the map, so the search runs once per
        // new pixel value.
        const auto [known, isNew] = indexes_.try_emplace(colour.pixel(), colours_.size());
        if (isNew && colours_.size() < kSize)
            colours_.push_back(colour);
        else if (isNew)
            known->second = Nearest(colour);
        return known->second;
    }

    void Put(ByteWriter& writer) const
    {
        // Filled up with 0 to 256 entries, so that what follows starts at a fixed place.
        for (size_t i = 0; i < kSize; ++i)
            writer.u16le(i < colours_.size() ? colours_[i].pixel() : 0);
    }

private:
    static constexpr size_t kSize = 256;

    uint8_t Nearest(Colour wanted) const
    {
        const auto distance = [&](Colour c) {
            return std::abs(c.red - wanted.red) + std::abs(c.green - wanted.green) + std::abs(c.blue - wanted.blue);
        };
        const auto closer = [&](Colour a, Colour b) { return distance(a) < distance(b); };
        return static_cast<uint8_t>(std::min_element(colours_.begin(), colours_.end(), closer) - colours_.begin());
    }

    std::vector<Colour> colours_;
    std::unordered_map<Pixel, uint8_t> indexes_;
};

void PutFrame(ByteWriter& writer, const Sprite& frame, AnimationPalette& colours)
{
    constexpr uint32_t kEndOfRuns = 0x7FFF7FFF;
    constexpr uint32_t kOffsetMask = 0x3FF;
    const Canvas& picture = frame.picture;
    writer.u16le(frame.anchor.x);
    writer.u16le(frame.anchor.y - picture.height()); // counted up from the bottom
    writer.u16le(picture.width());
    writer.u16le(picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        ForEachRun(picture, y, [&](int x, int length) {
            // Ten bits for each offset from the anchor and twelve for the length. Negative offsets
            // wrap within their ten bits: -3 becomes 1021. A length of 4096 or more would spill
            // into the offset above it.
            writer.u32le(((x - frame.anchor.x) & kOffsetMask) << 22 | ((y - frame.anchor.y) & kOffsetMask) << 12 |
                         length);
            for (int i = 0; i < length; ++i)
                writer.u8(colours.IndexOf(picture.at({x + i, y})));
        });
    }
    writer.u32le(kEndOfRuns);
}

} // namespace

Blob EncodeItemArt(const Canvas& picture)
{
    ByteWriter record;
    record.u32le(0);
    record.u16le(picture.width());
    record.u16le(picture.height());
    ByteWriter rows;
    for (int y = 0; y < picture.height(); ++y) {
        // Counted in 16-bit units from the end of this table, and itself 16 bits wide, which
        // limits how much the rows can hold.
        record.u16le(rows.written().size() / 2);
        int covered = 0;
        ForEachRun(picture, y, [&](int x, int length) {
            // The gap since the last stretch, not the column. The row with stretches (1, 2) and
            // (4, 1) is written as 1, 2, two pixels, 1, 1, one pixel.
            rows.u16le(x - covered);
            rows.u16le(length);
            PutPixels(rows, picture, {x, y}, length);
            covered = x + length;
        });
        // A gap and a length of 0 end the row; stretches have at least one pixel, so none looks
        // like this.
        rows.u32le(0);
    }
    record.bytes(rows.written());
    return ToBlob(record);
}

Blob EncodeGumpArt(const Canvas& picture)
{
    ByteWriter record;
    ByteWriter rows;
    for (int y = 0; y < picture.height(); ++y) {
        // Counted in units of four bytes from the start of the record, the table included: in a
        // picture 3 high the first row is at 3. One stretch of equal pixels takes one unit.
        record.u32le(picture.height() + rows.written().size() / 4);
        for (int x = 0; x < picture.width();) {
            const int start = x;
            const Pixel pixel = picture.at({x, y}).pixel();
            // The width has to be checked, because at() past the edge gives 0 and a transparent
            // stretch would never end.
            while (x < picture.width() && picture.at({x, y}).pixel() == pixel)
                ++x;
            rows.u16le(pixel);
            rows.u16le(x - start);
        }
    }
    record.bytes(rows.written());
    return ToBlob(record);
}

Blob EncodeLandArt(const Canvas& tile)
{
    ByteWriter record;
    for (int y = 0; y < kLandTileSize.height; ++y) {
        // Rows grow from 2 pixels at the top to 44 in rows 21 and 22, then shrink back to 2, which
        // makes 1012 pixels.
        const int half = std::min(y + 1, kLandTileSize.height - y);
        PutPixels(record, tile, {kLandTileSize.width / 2 - half, y}, 2 * half);
    }
    return ToBlob(record);
}

Blob EncodePixels(const Canvas& picture)
{
    ByteWriter record;
    for (int y = 0; y < picture.height(); ++y)
        PutPixels(record, picture, {0, y}, picture.width());
    return ToBlob(record);
}

Blob EncodeAnimation(const std::vector<Sprite>& frames)
{
    AnimationPalette colours;
    ByteWriter table;
    ByteWriter body;
    table.u32le(frames.size());
    for (const Sprite& frame : frames) {
        // Counted from the start of this table, behind the palette. With two frames the first is
        // at 4 * 3 = 12.
        table.u32le(4 * (1 + frames.size()) + body.written().size());
        PutFrame(body, frame, colours);
    }
    ByteWriter record;
    colours.Put(record);
    record.bytes(table.written());
    record.bytes(body.written());
    return ToBlob(record);
}

Blob EncodeTile(const LandInfo& land)
{
    ByteWriter record;
    record.u32le(land.flags);
    record.u16le(land.texture);
    record.text(land.name, kTileNameSize);
    return ToBlob(record);
}

Blob EncodeTile(const ItemInfo& item)
{
    ByteWriter record;
    record.u32le(item.flags);
    record.u8(item.weight);
    record.u8(item.quality);
    record.u32le(0); // the amount of a static item
    record.u16le(item.animation);
    record.u16le(0); // its hue
    record.u16le(item.flags & TileFlag::LightSource ? item.quality : 0);
    record.u8(item.height);
    record.text(item.name, kTileNameSize);
    return ToBlob(record);
}

Blob IffChunk(std::string_view tag, Bytes data)
{
    ByteWriter chunk;
    chunk.bytes(AsBytes(tag));
    chunk.u32be(data.size());
    chunk.bytes(data);
    // Data of odd length is padded to an even one, but the size leaves the padding out: 3 bytes
    // are stored as 4 with size 3. A surrounding form does count it, as part of its content.
    if (data.size() % 2 != 0)
        chunk.u8(0);
    return ToBlob(chunk);
}

Blob IffForm(std::string_view type, const std::vector<Blob>& children)
{
    ByteWriter content;
    content.bytes(AsBytes(type));
    for (const Blob& child : children)
        content.bytes(child);
    return IffChunk("FORM", content.written());
}

Blob EncodeVersionFile(const std::vector<VersionEntry>& entries)
{
    constexpr size_t kEntrySize = 20;
    ByteWriter file;
    ByteWriter data;
    file.u32le(entries.size());
    for (const VersionEntry& entry : entries) {
        file.u32le(entry.file);
        file.u32le(entry.block);
        // Counted from the start of the file, past the count and all entries of five 32-bit
        // values. With two entries the first data is at 4 + 40 = 44.
        file.u32le(4 + entries.size() * kEntrySize + data.written().size());
        file.u32le(entry.data.size());
        file.u32le(entry.extra);
        data.bytes(entry.data);
    }
    file.bytes(data.written());
    return ToBlob(file);
}

} // namespace sample
