/*
 * Reads run-length coded item pictures from art records and paints them, or plain pixel blocks,
 * through a PixelOp. An ItemArt finds a row's runs by its offset table; DrawClipped hands them to
 * a SpanWalker that clips them, while PixelAt searches them for one pixel. Draw and DrawClipped
 * paint on the shared target, so SetTarget must come first; the bitmap functions take theirs as a
 * parameter.
 */
#include "render/skip_draw.h"

#include "app/core/byte_reader.h"
#include "app/core/report.h"
#include "app/files/data_cache.h"
#include "render/art_runs.h"
#include "render/span_walker.h"

namespace {

PixelView gSkipTarget;

} // namespace

ItemArt::ItemArt(Bytes record)
{
    ByteReader reader(record);
    reader.skip(sizeof(uint32_t));
    const Size size{.width = reader.u16le(), .height = reader.u16le()};
    const Bytes rowOffsets = reader.bytes(size.height * sizeof(uint16_t));
    // A record without run data leaves the picture at size 0, which tests false.
    if (reader.remaining() == 0)
        return;
    size_ = size;
    rowOffsets_ = rowOffsets;
    runs_ = reader.rest();
}

Bytes ItemArt::row(int y) const
{
    // Offsets count 16-bit words from the start of the runs: 10 means byte 20. One past the end is
    // clamped and gives an empty row.
    const size_t offset = ByteReader(rowOffsets_.subspan(y * sizeof(uint16_t))).u16le() * sizeof(uint16_t);
    return runs_.subspan(std::min(offset, runs_.size()));
}

ItemArt GetItemArt(int graphic)
{
    return graphic < 0 ? Bytes{} : SkipDrawHandler::GetArt(kFirstItemArt + graphic);
}

namespace SkipDrawHandler {

void startup()
{
    ZOReport::message("SkipDrawHandler::startup: begin.\n");
}

Bytes GetArt(int artIndex)
{
    return CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, artIndex).bytes;
}

void SetTarget(PixelView target)
{
    gSkipTarget = target;
}

void Draw(PixelOp op, const ItemArt& art, Point at)
{
    DrawClipped(op, art, gSkipTarget.bounds(), at);
}

void DrawClipped(PixelOp op, const ItemArt& art, const Rect& clip, Point at)
{
    const SpanWalker walker(gSkipTarget, clip);
    const Rect visible = walker.visible(Rect::At(at, art.size()));
    if (visible.empty())
        return;
    for (int y = visible.top; y < visible.bottom; ++y)
        ForEachRun(art, y - at.y, [&](int column, Bytes pixels) { walker.WalkStored(op, {at.x + column, y}, pixels); });
}

Pixel PixelAt(const ItemArt& art, Point at)
{
    // ItemArt::row needs a row of the picture, so this test must come before the runs are read.
    if (!Rect::At({}, art.size()).contains(at))
        return 0;
    Pixel found = 0;
    // Walks the row's runs on each call, so the cost grows with their number.
    ForEachRun(art, at.y, [&](int column, Bytes pixels) {
        if (at.x >= column && at.x - column < static_cast<int>(pixels.size() / sizeof(Pixel)))
            found = StoredPixel(pixels.data(), at.x - column);
    });
    return found;
}

bool IsNormalRenderMode(int mode)
{
    // Compares addresses, not contents: a mode is normal when it shares mode 0's table.
    return &BlendTableFor(mode) == &BlendTableFor(0);
}

void SelectBlendTable(int mode)
{
    // Stays in force until the next call.
    gBlendTable = &BlendTableFor(mode);
}

} // namespace SkipDrawHandler

void BlitBitmap(PixelOp op, PixelView source, Point at, PixelView target)
{
    BlitBitmapClipped(op, source, target.bounds(), at, target);
}

void BlitBitmapClipped(PixelOp op, PixelView source, const Rect& clip, Point at, PixelView target)
{
    const SpanWalker walker(target, clip);
    const Rect visible = walker.visible(source.bounds().moved(at));
    for (int y = visible.top; y < visible.bottom; ++y) {
        walker.Walk({visible.left, y}, visible.width(), [&](Pixel* pDest, int, int count) {
            // Skips the source columns that clipping cut off on the left.
            op(pDest, source.row(y - at.y) + (visible.left - at.x), count);
        });
    }
}

void FillPixels(PixelView target, const Rect& area, Pixel colour)
{
    const Rect visible = area.clipped(target.bounds());
    if (visible.empty())
        return;
    for (int y = visible.top; y < visible.bottom; ++y)
        std::fill_n(target.row(y) + visible.left, visible.width(), colour);
}
