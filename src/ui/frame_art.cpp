#include "ui/frame_art.h"

#include "platform/clock.h"
#include "render/skip_draw.h"
#include "ui/gump_tiles.h"

namespace {

namespace Piece {
enum : int { TopLeft, Top, TopRight, Left, Middle, Right, BottomLeft, Bottom, BottomRight };
} // namespace Piece

// A pair of decorations of one edge: the arts that follow the base, and which edge they lie on.
struct DecorationPair {
    int first;
    bool across; // along the top or the bottom edge
    bool far;    // on the bottom or the right edge
};
constexpr DecorationPair kDecorations[] = {
    {11, true, false},
    {17, true, true},
    {13, false, false},
    {15, false, true},
};

// A pair goes only on an edge with room for both and some to spare.
constexpr int kDecorationRoom = 80;
constexpr int kDecorationEdgeGap = 10;
constexpr int kDecorationGap = 10;
constexpr int kPlacingTries = 64;

int Along(Size size, bool across)
{
    return across ? size.width : size.height;
}

int RandomPlace(int length, int pieceLength)
{
    const int span = length - pieceLength - 2 * kDecorationEdgeGap;
    return span > 0 ? platform::RandomNumber() % span + kDecorationEdgeGap : kDecorationEdgeGap;
}

void DrawDecorations(int baseArt, const Rect& area, PixelView target)
{
    for (const DecorationPair& pair : kDecorations) {
        const GumpArt arts[] = {baseArt + pair.first, baseArt + pair.first + 1};
        const Size sizes[] = {GetGumpArtSize(arts[0]), GetGumpArtSize(arts[1])};
        const int length = Along(area.size(), pair.across);
        const int first = Along(sizes[0], pair.across);
        const int second = Along(sizes[1], pair.across);
        if (first <= 0 || second <= 0 || first + second + kDecorationRoom >= length)
            continue;

        int places[] = {RandomPlace(length, first), 0};
        int tries = 0;
        do
            places[1] = RandomPlace(length, second);
        while (std::abs(places[1] - places[0]) < first + kDecorationGap && ++tries < kPlacingTries);

        for (int index = 0; index < 2; ++index) {
            const int across = pair.far ? Along(area.size(), !pair.across) - Along(sizes[index], !pair.across) : 0;
            const Point at = pair.across ? Point{places[index], across} : Point{across, places[index]};
            DrawGumpArtClipped(PixelCopy, arts[index], area, area.corner() + at, target);
        }
    }
}

} // namespace

void DrawResizePicRect(const Rect& area, int baseArt, PixelView target, bool noDecorations)
{
    std::array<Size, 9> sizes;
    for (int piece = 0; piece < std::ssize(sizes); ++piece)
        sizes[piece] = GetGumpArtSize(baseArt + piece);
    const Rect inner{area.left + sizes[Piece::Left].width, area.top + sizes[Piece::Top].height,
                     area.right - sizes[Piece::Right].width, area.bottom - sizes[Piece::Bottom].height};
    const Rect inside = area.clipped(target.bounds());

    // Each edge runs between the corners at its ends.
    const Rect edges[] = {
        {area.left + sizes[Piece::TopLeft].width, area.top, area.right - sizes[Piece::TopRight].width, inner.top},
        {area.left, area.top + sizes[Piece::TopLeft].height, inner.left, area.bottom - sizes[Piece::BottomLeft].height},
        {inner.right, area.top + sizes[Piece::TopRight].height, area.right,
         area.bottom - sizes[Piece::BottomRight].height},
        {area.left + sizes[Piece::BottomLeft].width, inner.bottom, area.right - sizes[Piece::BottomRight].width,
         area.bottom},
    };
    constexpr int kEdgePieces[] = {Piece::Top, Piece::Left, Piece::Right, Piece::Bottom};
    TileGumpArtOver(baseArt + Piece::Middle, inner.clipped(inside), target);
    for (int edge = 0; edge < 4; ++edge)
        TileGumpArtOver(baseArt + kEdgePieces[edge], edges[edge].clipped(inside), target);

    const Point corners[] = {
        area.corner(),
        {area.right - sizes[Piece::TopRight].width, area.top},
        {area.left, area.bottom - sizes[Piece::BottomLeft].height},
        {area.right - sizes[Piece::BottomRight].width, area.bottom - sizes[Piece::BottomRight].height},
    };
    constexpr int kCornerPieces[] = {Piece::TopLeft, Piece::TopRight, Piece::BottomLeft, Piece::BottomRight};
    for (int corner = 0; corner < 4; ++corner)
        DrawGumpArtClipped(PixelCopyTransparent, baseArt + kCornerPieces[corner], inside, corners[corner], target);

    if (!noDecorations)
        DrawDecorations(baseArt, inside, target);
}

void DrawResizePic(int baseArt, PixelView target, bool noDecorations)
{
    DrawResizePicRect(Rect::At({}, target.size()), baseArt, target, noDecorations);
}
