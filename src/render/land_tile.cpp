#include "render/land_tile.h"

#include "render/back_buffer.h"
#include "render/graphic_manager.h"
#include "render/span_walker.h"
#include "world/location.h"

namespace {

// The last row would be the first of the tiles in front.
constexpr int kDrawnRows = kTileSide - 1;

struct LandRow {
    int source = 0; // pixels into the record
    int column = 0;
    int width = 0;
};

constexpr std::array<LandRow, kDrawnRows> BuildLandRowTables()
{
    std::array<LandRow, kDrawnRows> rows;
    int source = 0;
    for (int y = 0; y < kDrawnRows; ++y) {
        // The lower rows lose the pixel at each end, which a neighbour draws.
        const bool lower = y >= kHalfTile;
        const int stored = 2 * (lower ? kTileSide - y : y + 1);
        const int width = lower ? stored - 2 : stored;
        rows[y] = {.source = lower ? source + 1 : source, .column = kHalfTile - width / 2, .width = width};
        source += stored;
    }
    return rows;
}

constexpr std::array kLandRows = BuildLandRowTables();

// Land is most of every picture. With each row's length known to the compiler, its copy is a few moves and no call.
template <size_t... kRow>
void CopyWholeDiamond(const uint8_t* pArt, Pixel* pCorner, std::ptrdiff_t pitch, std::index_sequence<kRow...>)
{
    (std::memcpy(pCorner + pitch * int{kRow} + kLandRows[kRow].column, pArt + kLandRows[kRow].source * sizeof(Pixel),
                 kLandRows[kRow].width * sizeof(Pixel)),
     ...);
}

void DrawDiamond(PixelOp op, int landId, Point at, const Rect& clip)
{
    const SpanWalker walker(gBackBuffer, clip);
    const Rect box = Rect::At(at, {kTileSide, kDrawnRows});
    const Rect visible = walker.visible(box);
    const Bytes art = visible.empty() ? Bytes{} : GetLandTileArt(landId);
    if (art.empty())
        return;

    if (op == PixelCopy && visible == box) {
        return CopyWholeDiamond(art.data(), gBackBuffer.row(at.y) + at.x, gBackBuffer.pitch,
                                std::make_index_sequence<kDrawnRows>());
    }
    for (int y = visible.top; y < visible.bottom; ++y) {
        const LandRow& row = kLandRows[y - at.y];
        walker.WalkStored(op, {at.x + row.column, y},
                          art.subspan(row.source * sizeof(Pixel), row.width * sizeof(Pixel)));
    }
}

} // namespace

void DrawLandTile(int landId, Point at, const Rect& clip)
{
    DrawDiamond(PixelCopy, landId, at, clip);
}

void DrawLandTileMapped(int landId, Point at, const Rect& clip)
{
    DrawDiamond(PixelGrey, landId, at, clip);
}
