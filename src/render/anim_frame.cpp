/*
 * Decodes run-length coded animation frames from cached record bytes and paints, shadows or
 * hit-tests them. GetAnimRecord wraps the bytes, AnimRecord::frame finds one frame, and the
 * functions at the end pass it to ForEachRun, which hands each run to their callback. Run
 * positions stay relative to the anchor until a painter adds the anchor less ViewCorner().
 * Painters and hit test stop early, so they count on runs stored from top to bottom.
 */
#include "render/anim_frame.h"

#include "app/core/byte_reader.h"
#include "app/files/data_cache.h"
#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/span_walker.h"
#include "shared/base/hue.h"

namespace {

constexpr size_t kPaletteBytes = 256 * sizeof(Pixel);
constexpr uint32_t kEndOfRuns = 0x7FFF7FFF;

struct AnimRunHeader {
    uint32_t word = 0;

    // The low 12 bits are the length; x is the signed top 10 bits and y the signed 10 between,
    // each -512..511. The word 0xFFBF6005 gives x -2, y -10 and length 5.
    size_t length() const { return word & 0xFFF; }
    int x() const { return static_cast<int32_t>(word) >> 22; }
    int y() const { return static_cast<int32_t>(word << 10) >> 22; }
};

// Calls `visit(offset, indices)` for each run, top down, until it answers false. The offset leads from the anchor to
// the run's left end.
template <class Visit>
void ForEachRun(const AnimFrame& frame, bool mirrored, Visit visit)
{
    ByteReader reader(frame.runs);
    for (;;) {
        const AnimRunHeader header{reader.u32le()};
        if (header.word == kEndOfRuns || reader.overran())
            return;
        const Bytes indices = reader.bytes(std::min(header.length(), reader.remaining()));
        // Mirroring sends column c to -c - 1. A run of 5 at x -2 covers -2..2 and mirrored covers
        // -3..1, so its left end is 2 - 5 = -3.
        const int left = mirrored ? -header.x() - static_cast<int>(indices.size()) : header.x();
        if (!visit(Point{left, header.y()}, indices))
            return;
    }
}

// Each covered pixel becomes mix(that pixel, the frame's colour).
template <class Mix>
void PaintFrame(const AnimFrame& frame, bool mirrored, Point anchor, const Rect& clip, Mix mix)
{
    const SpanWalker walker(gBackBuffer, clip);
    const Point origin = anchor - ViewCorner();
    const uint8_t* pPalette = frame.palette.data();
    ForEachRun(frame, mirrored, [&](Point offset, Bytes indices) {
        const Point start = origin + offset;
        const int length = static_cast<int>(indices.size());
        walker.Walk(start, length, [&](Pixel* pDest, int skipped, int count) {
            const int step = mirrored ? -1 : 1;
            // A mirrored run is read backwards from its last index. With length 5 and 2 pixels
            // clipped at the left, it starts at index 2.
            int next = mirrored ? length - 1 - skipped : skipped;
            for (int i = 0; i < count; ++i, next += step)
                pDest[i] = mix(pDest[i], StoredPixel(pPalette, indices[next]));
        });
        return !walker.isBelow(start.y);
    });
}

// In darken mode a dark colour of the frame darkens what is behind it, and a bright one does nothing.
Pixel DarkenedBy(Pixel under, Pixel colour)
{
    // Red 0 gives darkness 23, which leaves 9/32 of each channel. Red above 23 would go below 0,
    // and the clamp keeps the darkness in ShadePixel's range.
    constexpr int kBrightest = 23;
    return ShadePixel(under, std::max(kBrightest - (colour >> gRedShift), 0));
}

} // namespace

AnimRecord::AnimRecord(Bytes record)
{
    ByteReader reader(record);
    reader.skip(kPaletteBytes);
    const size_t count = reader.u32le();
    if (reader.overran())
        return;
    record_ = record;
    // A count larger than the table is cut to the offsets that fit: 10 bytes left hold 2.
    frameCount_ = static_cast<int>(std::min(count, reader.remaining() / sizeof(uint32_t)));
}

std::optional<AnimFrame> AnimRecord::frame(int index) const
{
    if (index < 0 || index >= frameCount_)
        return std::nullopt;

    // Offsets count from the frame count, which the table of offsets follows.
    ByteReader reader(record_.subspan(kPaletteBytes));
    reader.seek((1 + index) * sizeof(uint32_t));
    const uint32_t offset = reader.u32le();
    reader.seek(offset);
    // Braced initialisers run left to right, so these reads follow the byte order; reordering them
    // would mix up the fields.
    const AnimFrame found{.palette = record_.first(kPaletteBytes),
                          .centre = {reader.s16le(), reader.s16le()},
                          .size = {reader.u16le(), reader.u16le()},
                          .runs = reader.rest()};
    if (offset == 0 || reader.overran())
        return std::nullopt;
    return found;
}

AnimRecord GetAnimRecord(int recordIndex)
{
    return recordIndex < 0 ? AnimRecord()
                           : AnimRecord(CDHDCache::GetCacheItem(FILEID_ANIMIDX, FILEID_ANIM, recordIndex).bytes);
}

void DrawAnimFrame(const AnimFrame& frame, bool mirrored, Hue hue, Point anchor, const Rect& clip)
{
    const auto paint = [&](auto mix) { PaintFrame(frame, mirrored, anchor, clip, mix); };
    const HueEntry* pHue = HueEntryOf(hue);
    const bool greyOnly = hue & kHueGreyOnlyFlag;
    const auto plain = [](Pixel, Pixel colour) { return colour; };
    // Darkening takes nothing from the hue table, so any hue number but 0 darkens.
    if ((hue & kHueNumberMask) == 0)
        paint(plain);
    else if (hue & kHueDarkenFlag)
        paint([=](Pixel under, Pixel colour) {
            return greyOnly && !IsGrey(colour) ? colour : DarkenedBy(under, colour);
        });
    else if (!pHue)
        paint(plain);
    else if (greyOnly)
        paint([=](Pixel, Pixel colour) { return IsGrey(colour) ? pHue->colours[RedOf(colour)] : colour; });
    else
        paint([=](Pixel, Pixel colour) { return pHue->colours[RedOf(colour)]; });
}

// The shadow is the frame at half its height, leaning to the right.
void DrawAnimShadow(const AnimFrame& frame, bool mirrored, Point anchor, const Rect& clip)
{
    // Shifting the whole pixel drops each channel's low bit into the channel below, and the mask
    // clears those strays. White 0x7FFF becomes 0x3DEF, 15 in each channel.
    constexpr Pixel kHalvedChannels = 0x3DEF;
    const SpanWalker walker(gBackBuffer, clip);
    const Point origin = anchor - ViewCorner();
    ForEachRun(frame, mirrored, [&](Point offset, Bytes indices) {
        // Only even rows are drawn, so the halving is exact: row -40 lands on -20 and moves 20
        // pixels right.
        if (offset.y % 2 != 0)
            return true;
        const int halfway = offset.y / 2;
        const Point start = origin + Point{offset.x - halfway, halfway};
        walker.Walk(start, static_cast<int>(indices.size()), [](Pixel* pDest, int, int count) {
            for (int i = 0; i < count; ++i)
                pDest[i] = pDest[i] >> 1 & kHalvedChannels;
        });
        return !walker.isBelow(start.y);
    });
}

bool AnimFrameHitTest(const AnimFrame& frame, bool mirrored, Point anchor, Point point)
{
    const Point wanted = point - anchor;
    bool hit = false;
    ForEachRun(frame, mirrored, [&](Point offset, Bytes indices) {
        hit = Rect::At(offset, {static_cast<int>(indices.size()), 1}).contains(wanted);
        // Each run overwrites hit, so the walk must stop at the first hit; a run below the wanted
        // row ends it with false.
        return !hit && offset.y <= wanted.y;
    });
    return hit;
}
