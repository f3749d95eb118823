/*
 * Builds a frame of any size from nine pieces of art, drawn from the top band through the middle
 * rows to the bottom band. Corners are drawn once, while edges and middle are repeated and cut by
 * clip rectangles.
 */
#include "chat/html_frame.h"

#include "render/skip_draw.h"

#include <algorithm>

namespace {

// A piece repeated from x up to the end, each copy cut at the end.
void PaintAcross(PixelView target, GumpArt art, int from, int to, int y, const Rect& clip)
{
    // A piece without width would keep the loop from ever advancing.
    const int step = GetGumpArtSize(art).width;
    if (step <= 0)
        return;
    const Rect cut{clip.left, clip.top, std::min(clip.right, to), clip.bottom};
    for (int x = from; x < to; x += step)
        DrawGumpArtClipped(PixelCopy, art, cut, {x, y}, target);
}

} // namespace

void PaintNinePieces(PixelView target, GumpArt first, Size extent)
{
    const auto piece = [&](int n) { return first + n; };
    const auto size = [&](int n) { return GetGumpArtSize(piece(n)); };
    const Rect whole = Rect::At({}, extent).clipped(target.bounds());
    const int W = extent.width;
    const int H = extent.height;
    // The height of the top edge serves for the bottom band as well.
    const int band = size(1).height;

    DrawGumpArtClipped(PixelCopy, piece(0), whole, {0, 0}, target);
    PaintAcross(target, piece(1), size(0).width, W - size(2).width, 0, {whole.left, 0, whole.right, band});
    DrawGumpArtClipped(PixelCopy, piece(2), whole, {W - size(2).width, 0}, target);

    // Rows advance by the lowest of the three pieces, so none leaves a gap; taller ones are
    // overlapped by the next row.
    const int step = std::min({size(3).height, size(4).height, size(5).height});
    // Stops the last row of the middle where the bottom band begins.
    const Rect middle{whole.left, whole.top, whole.right, std::min(whole.bottom, H - band)};
    for (int y = band; step > 0 && y < H - band; y += step) {
        DrawGumpArtClipped(PixelCopy, piece(3), middle, {0, y}, target);
        PaintAcross(target, piece(4), size(3).width, W - size(5).width, y, middle);
        DrawGumpArtClipped(PixelCopy, piece(5), middle, {W - size(5).width, y}, target);
    }

    const int bottom = H - band;
    DrawGumpArtClipped(PixelCopy, piece(6), whole, {0, bottom}, target);
    PaintAcross(target, piece(7), size(6).width, W - size(8).width, bottom, whole);
    DrawGumpArtClipped(PixelCopy, piece(8), whole, {W - size(8).width, bottom}, target);
}
