/*
 * Builds backgrounds in a target bitmap by measuring pieces of gump art and repeating or placing
 * them to fit the area. The frame functions lead to DrawResizePicRect, which lays the centre, then
 * the edges, then the corners, and finally scatters decorations at random spots along the sides.
 * The bar at the end draws no art: it uses the art's shape as a mask and brightens what the target
 * already holds, so it must come after the picture beneath it.
 */
#include "ui/frame_art.h"

#include "render/skip_draw.h"
#include "shared/base/multcli.h"
#include "shared/base/settings.h"
#include "ui/gump_tiles.h"

#include <array>
#include <cstdlib>

namespace {

// Offsets from the base art of the nine pieces.
enum Piece { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// The first art of each decoration pair.
enum Decoration { TopPair = 11, LeftPair = 13, RightPair = 15, BottomPair = 17 };

// Pieces 40 and 50 long need a side of at least 171, since 40 + 50 + 80 = 170 is still refused.
constexpr int kDecorationRoom = 80; // a pair needs this much besides its two pieces
constexpr int kDecorationInset = 10;

// The pair is an offset from the base art. With alongX the two pieces are spread over the width
// and the height places them across; otherwise the two dimensions change roles.
struct DecorationSide {
    int pair;
    bool alongX;
};

constexpr std::array<DecorationSide, 4> kDecorationSides{{
    {TopPair, true},
    {BottomPair, true},
    {LeftPair, false},
    {RightPair, false},
}};

int Length(Size size, bool alongX)
{
    return alongX ? size.width : size.height;
}

int RandomSpot(int length, int pieceLength)
{
    // For a length of 200 and a piece of 40 this is Random(140) + 10, which keeps the inset free
    // at both ends.
    return Random(length - pieceLength - 2 * kDecorationInset) + kDecorationInset;
}

// Decorations are copied as they are, their zero pixels included.
void DrawDecorations(const Rect& area, GumpArt baseArt, PixelView target)
{
    const Size extent = area.size();
    for (const DecorationSide& side : kDecorationSides) {
        const std::array<GumpArt, 2> arts{baseArt + side.pair, baseArt + side.pair + 1};
        const std::array<Size, 2> sizes{GetGumpArtSize(arts[0]), GetGumpArtSize(arts[1])};
        // A side whose pair lacks either art is left plain; the other sides still get theirs.
        if (sizes[0].width <= 0 || sizes[1].width <= 0)
            continue;
        const int length = Length(extent, side.alongX);
        const std::array<int, 2> lengths{Length(sizes[0], side.alongX), Length(sizes[1], side.alongX)};
        if (lengths[0] + lengths[1] + kDecorationRoom >= length)
            continue;
        std::array<int, 2> spots{};
        // Both spots are drawn again until they lie apart by the first piece's length and the
        // inset. The loop relies on the room test above to end: with pieces of 40 and 50 on a side
        // of 171, spots 10 and 60 already satisfy it.
        do {
            spots = {RandomSpot(length, lengths[0]), RandomSpot(length, lengths[1])};
        } while (std::abs(spots[0] - spots[1]) < lengths[0] + kDecorationInset);
        for (int i = 0; i < 2; ++i) {
            const bool farSide = side.pair == BottomPair || side.pair == RightPair;
            // Bottom and right pieces are pushed against the far edge: a piece 12 high in an area
            // 100 high starts at 88. Top and left pieces start at 0.
            const int across = farSide ? Length(extent, !side.alongX) - Length(sizes[i], !side.alongX) : 0;
            const Point at = side.alongX ? Point{spots[i], across} : Point{across, spots[i]};
            DrawGumpArtClipped(PixelCopy, arts[i], area, area.corner() + at, target);
        }
    }
}

} // namespace

void TileGumpArt(GumpArt art, PixelView target)
{
    TileGumpArtOver(art, target.bounds(), target);
}

void DrawResizePic(GumpArt baseArt, PixelView target, bool noDecorations)
{
    DrawResizePicRect(target.bounds(), baseArt, target, noDecorations);
}

void DrawResizePicRect(const Rect& area, GumpArt baseArt, PixelView target, bool noDecorations)
{
    // Strips and corners are measured from the whole area but drawn only within this part, so a
    // frame that reaches past the bitmap keeps its proportions.
    const Rect inside = area.clipped(target.bounds());
    if (inside.empty())
        return;
    const auto size = [&](Piece piece) { return GetGumpArtSize(baseArt + piece); };
    const auto tile = [&](Piece piece, const Rect& strip) {
        TileGumpArtOver(baseArt + piece, strip.clipped(inside), target);
    };
    const Rect& a = area;

    tile(Centre, {a.left + size(Left).width, a.top + size(Top).height, a.right - size(Right).width,
                  a.bottom - size(Bottom).height});
    // Edges run between their corners: in an area 200 wide with corners 20 and 30 wide, the top
    // strip goes from 20 to 170.
    tile(Top, {a.left + size(TopLeft).width, a.top, a.right - size(TopRight).width, a.top + size(Top).height});
    tile(Bottom, {a.left + size(BottomLeft).width, a.bottom - size(Bottom).height, a.right - size(BottomRight).width,
                  a.bottom});
    tile(Left, {a.left, a.top + size(TopLeft).height, a.left + size(Left).width, a.bottom - size(BottomLeft).height});
    tile(Right,
         {a.right - size(Right).width, a.top + size(TopRight).height, a.right, a.bottom - size(BottomRight).height});

    // Corners come after the strips and skip their zero pixels, so a corner thicker than the edges
    // lets the centre show through its gaps.
    const auto corner = [&](Piece piece, Point at) {
        DrawGumpArtClipped(PixelCopyTransparent, baseArt + piece, inside, at, target);
    };
    corner(TopLeft, a.corner());
    corner(TopRight, {a.right - size(TopRight).width, a.top});
    corner(BottomLeft, {a.left, a.bottom - size(BottomLeft).height});
    corner(BottomRight, {a.right - size(BottomRight).width, a.bottom - size(BottomRight).height});

    if (!noDecorations)
        DrawDecorations(inside, baseArt, target);
}

void DrawThreePieceBar(GumpArt baseArt, PixelView target)
{
    const Size left = GetGumpArtSize(baseArt);
    const Size middle = GetGumpArtSize(baseArt + 1);
    const Size right = GetGumpArtSize(baseArt + 2);
    if (left.width <= 0 || middle.width <= 0 || right.width <= 0)
        return;
    DrawGumpArt(PixelCopyTransparent, baseArt, {}, target);
    // The middle fills what the ends leave: a target 200 wide with ends of 20 and 30 gets a strip
    // from 20 to 170.
    const Rect strip{left.width, 0, target.width - right.width, target.height};
    TileGumpArtOver(baseArt + 1, strip.clipped(target.bounds()), target);
    DrawGumpArt(PixelCopyTransparent, baseArt + 2, {target.width - right.width, 0}, target);
}

namespace {

// Halfway to white, in the screen's format.
Pixel Lightened(Pixel pixel)
{
    // The mask removes the bit that the shift moves from one channel into the top of the next. Two
    // halves then cannot carry: a full 5-bit channel gives 15 + 15 = 30, and a zero one gives 15.
    constexpr Pixel kHalf555 = 0x3DEF;
    constexpr Pixel kHalf565 = 0x7BEF;
    const Pixel half = gUse565 ? kHalf565 : kHalf555;
    return static_cast<Pixel>((pixel >> 1 & half) + half);
}

// Points off the target are ignored, so callers need not clip the bar.
void LightenPixel(PixelView target, Point at)
{
    if (target.bounds().contains(at))
        target.row(at.y)[at.x] = Lightened(target.row(at.y)[at.x]);
}

// Where the art has an opaque pixel.
void LightenUnderArt(GumpArt art, Point at, PixelView target)
{
    const Size size = GetGumpArtSize(art);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            if (GetGumpArtPixel(art, {x, y}) != 0)
                LightenPixel(target, at + Point{x, y});
        }
    }
}

} // namespace

void DrawBarAt(Point at, int width, GumpArt baseArt, PixelView target)
{
    const Size left = GetGumpArtSize(baseArt);
    // The width covers both ends: 100 with ends of 10 and 12 leaves 78 for the middle. When the
    // ends use it all up, the middle loop does nothing.
    const int middle = width - left.width - GetGumpArtSize(baseArt + 1).width;
    LightenUnderArt(baseArt, at, target);
    for (int y = 0; y < left.height; ++y) {
        for (int x = 0; x < middle; ++x)
            LightenPixel(target, at + Point{left.width + x, y});
    }
    LightenUnderArt(baseArt + 1, at + Point{left.width + middle - 1, 0}, target);
}
