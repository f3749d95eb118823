// The gump art blitters of skip_draw.h.
#include "render/skip_draw.h"

#include "app/core/byte_reader.h"
#include "app/files/data_cache.h"
#include "render/span_walker.h"
#include "shared/base/settings.h"

namespace {

constexpr int kMaxGumpWidth = 1024;

// Reads one gump's record: a table with a 32-bit offset for each row, counted in 4-byte units,
// then the rows as runs of a colour and a length.
class GumpArt {
public:
    explicit GumpArt(int gumpId)
    {
        const CacheItem item = CDHDCache::GetCacheItem(FILEID_GUMPIDX, FILEID_GUMPART, gumpId);
        record_ = item.bytes;
        // The width is in the upper half of the index entry's extra word, the height in the lower:
        // 0x00400020 is 64 by 32. A missing gump keeps the size 0 by 0.
        if (!record_.empty())
            size_ = {static_cast<uint16_t>(item.extra >> 16), static_cast<uint16_t>(item.extra)};
    }

    Size size() const { return size_; }

    // Fills `pixels` with the row from the column `first` on. What the record does not hold is transparent.
    void DecodeRow(int y, int first, std::span<Pixel> pixels) const
    {
        ByteReader reader(record_);
        reader.seek(y * sizeof(uint32_t));
        const size_t offset = reader.u32le() * sizeof(uint32_t);
        // When the row table itself is too short the reader stays overrun, the loop below is
        // skipped and the row comes out transparent.
        if (!reader.overran())
            reader.seek(offset);

        const int wanted = static_cast<int>(pixels.size());
        int filled = 0;
        // Starting at -first uses up the columns to the left without writing them: with first 10,
        // a run of 15 ends at 5 and fills five pixels.
        for (int runEnd = -first; filled < wanted && !reader.overran();) {
            const Pixel colour = reader.u16le();
            // A negative length counts as 0, so the end of a run never moves back.
            runEnd += std::max<int>(reader.s16le(), 0);
            for (const int end = std::min(runEnd, wanted); filled < end; ++filled)
                pixels[filled] = colour;
        }
        std::fill(pixels.begin() + filled, pixels.end(), Pixel{0});
    }

private:
    Bytes record_;
    Size size_;
};

void ConvertDrawnTo565(Pixel* pDest, const Pixel* pSource, int count)
{
    for (int i = 0; i < count; ++i) {
        // Where the source is transparent the target keeps its old pixel, which must not be
        // converted a second time.
        if (pSource[i] != 0)
            pDest[i] = To565(pDest[i]);
    }
}

} // namespace

Size GetGumpArtSize(int gumpId)
{
    return GumpArt(gumpId).size();
}

void DrawGumpArt(PixelOp op, int gumpId, Point at, PixelView target)
{
    DrawGumpArtClipped(op, gumpId, target.bounds(), at, target);
}

namespace {

void DrawGumpArtRows(PixelOp op, int gumpId, const Rect& clip, Point at, PixelView target, bool toScreenFormat)
{
    const GumpArt art(gumpId);
    const SpanWalker walker(target, clip);
    // The width is capped because a row has to fit into the fixed buffer below.
    const Rect visible = walker.visible(Rect::At(at, {std::min(art.size().width, kMaxGumpWidth), art.size().height}));
    Pixel row[kMaxGumpWidth];
    for (int y = visible.top; y < visible.bottom; ++y) {
        walker.Walk({visible.left, y}, visible.width(), [&](Pixel* pDest, int, int count) {
            art.DecodeRow(y - at.y, visible.left - at.x, std::span(row, count));
            op(pDest, row, count);
            if (toScreenFormat && gUse565)
                ConvertDrawnTo565(pDest, row, count);
        });
    }
}

} // namespace

void DrawGumpArtClipped(PixelOp op, int gumpId, const Rect& clip, Point at, PixelView target)
{
    DrawGumpArtRows(op, gumpId, clip, at, target, true);
}

void DrawGumpArtInWorld(PixelOp op, int gumpId, const Rect& clip, Point at, PixelView target)
{
    // Here the pixels stay as the operation left them, even when gUse565 is set.
    DrawGumpArtRows(op, gumpId, clip, at, target, false);
}

Pixel GetGumpArtPixel(int gumpId, Point at)
{
    const GumpArt art(gumpId);
    // Stays 0, transparent, for a point outside the art.
    Pixel pixel = 0;
    if (Rect::At({}, art.size()).contains(at))
        art.DecodeRow(at.y, at.x, {&pixel, 1});
    return ToScreenFormat(pixel);
}
