/*
 * Repeats gump art to fill areas, rows, tall backgrounds and bars of any length. Each function
 * measures its pieces first, steps by their size and leaves the cutting at the edges to the
 * clipped drawing call.
 */
#include "ui/gump_tiles.h"

#include "render/skip_draw.h"

void TileGumpArtOver(GumpArt art, const Rect& area, PixelView target, PixelOp operation)
{
    // An art without a size would keep the loops from advancing.
    const Size tile = GetGumpArtSize(art);
    if (tile.width <= 0 || tile.height <= 0)
        return;
    // A tile 32 wide over an area from 0 to 100 is drawn at 0, 32, 64 and 96, the last cut to 4
    // pixels.
    for (int y = area.top; y < area.bottom; y += tile.height) {
        for (int x = area.left; x < area.right; x += tile.width)
            DrawGumpArtClipped(operation, art, area, {x, y}, target);
    }
}

void TileGumpArtHorizontal(Point at, GumpArt art, PixelView target, const Rect& clip)
{
    const int width = GetGumpArtSize(art).width;
    for (; width > 0 && at.x <= clip.right; at.x += width) {
        // Just the copy that reaches the right edge is cut at `clip`; those before it are bounded
        // by the target alone.
        const bool reachesEdge = at.x + width >= clip.right;
        DrawGumpArtClipped(PixelCopyTransparent, art, reachesEdge ? clip : target.bounds(), at, target);
    }
}

void DrawVerticalGumpTiles(GumpArt topArt, int middleCount, PixelView target, int top, int bottomMargin)
{
    // With a top art of 100 and three middles, the middles are 101 to 103 and the bottom is 104.
    const GumpArt bottomArt = topArt + middleCount + 1;
    const Size topSize = GetGumpArtSize(topArt);
    const Size bottomSize = GetGumpArtSize(bottomArt);
    const Size firstMiddle = GetGumpArtSize(topArt + 1);
    const int bottomY = target.height - bottomSize.height - bottomMargin - 1;

    DrawGumpArt(PixelCopyTransparent, topArt, {0, top}, target);
    if (firstMiddle.height <= 0)
        return;

    // Each middle piece is centred on the top piece; the bottom one lines up with the first.
    const auto insetOf = [&](Size piece) { return std::max(topSize.width - piece.width, 0) / 2; };
    const int inset = insetOf(firstMiddle);
    const Rect aboveBottom{0, 0, target.width, bottomY};
    // The first middle piece overlaps the last row of the top piece, so no gap shows.
    int y = top + topSize.height - 1;
    // Testing `middleCount` also keeps the remainder below from dividing by zero.
    for (int count = 0; middleCount > 0 && y < bottomY; ++count) {
        const GumpArt art = topArt + 1 + count % middleCount;
        const Size piece = GetGumpArtSize(art);
        DrawGumpArtClipped(PixelCopyTransparent, art, aboveBottom, {insetOf(piece), y}, target);
        y += piece.height;
    }
    DrawGumpArt(PixelCopyTransparent, bottomArt, {bottomSize.width == topSize.width ? 0 : inset, bottomY}, target);
}

void DrawSeparatorBar(GumpArt firstArt, const Rect& clip, Point at, int width, int middleOffset, PixelView target)
{
    const GumpArt middleArt = firstArt + 1;
    const GumpArt lastArt = firstArt + 2;
    const int firstWidth = GetGumpArtSize(firstArt).width;
    const int middleWidth = GetGumpArtSize(middleArt).width;
    const int lastX = at.x + width - GetGumpArtSize(lastArt).width;
    DrawGumpArtClipped(PixelCopyTransparent, firstArt, clip, at, target);
    // The middle pieces stop where the last one begins, so nothing of them shows through its
    // transparent pixels.
    const Rect middleClip = clip.clipped({at.x, clip.top, lastX, clip.bottom});
    for (int x = at.x + firstWidth; middleWidth > 0 && x < lastX; x += middleWidth)
        DrawGumpArtClipped(PixelCopyTransparent, middleArt, middleClip, {x, at.y + middleOffset}, target);
    DrawGumpArtClipped(PixelCopyTransparent, lastArt, clip, {lastX, at.y}, target);
}
