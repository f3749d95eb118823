// How the ground looks: flat land is copied, sloping land is two shaded triangles of a texture.
#include "world/land.h"

#include "app/files/data_cache.h"
#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/land_tile.h"
#include "render/textured_triangle.h"
#include "world/map_manager.h"
#include "world/player.h"
#include "world/tile_data.h"

#include <cmath>

namespace {

constexpr Graphic kUndrawnLand = 2;
constexpr int kTextureCount = 4096;

// From a tile to the tiles whose own corners are its four.
constexpr Point kCornerTiles[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// From the top-left of the diamond's box. They lie a little outside the diamond, so that neighbours leave no gaps.
constexpr Point kVertexOffsets[] = {{22, -1}, {46, 22}, {23, 45}, {0, 22}};

struct Vector {
    int x = 0;
    int y = 0;
    int z = 0;

    Vector operator+(const Vector& other) const { return {x + other.x, y + other.y, z + other.z}; }
};

// Slopes come from the two diagonals: left against right for x, top against bottom for y. The z
// part is a positive constant, so a level cell gives (0, 0, 968) and no normal has zero length.
Vector CellNormal(Point tile)
{
    constexpr int kSlopeScale = kHalfTile * kPixelsPerZ;
    const CornerHeights heights = MapManager::GetCornerHeights(tile);
    return {kSlopeScale * (heights[3] - heights[1]), -kSlopeScale * (heights[2] - heights[0]), kHalfTile * kTileSide};
}

// From the sum of the normals of the four cells around a corner.
uint8_t CornerDarkness(const Vector& sum)
{
    constexpr Vector kLight{100, -30, 23};
    constexpr int kLightScale = 1000;
    constexpr double kNormalLength = 256;
    constexpr int kDarkest = 15;

    // Four cells were summed, so the shift by two takes their mean. On level ground the scaled
    // mean is (0, 0, 256), the product 23 * 256 = 5888, and the darkness 5.
    const Vector mean{sum.x >> 2, sum.y >> 2, sum.z >> 2};
    const double length = std::sqrt(1.0 * mean.x * mean.x + 1.0 * mean.y * mean.y + 1.0 * mean.z * mean.z);
    const auto scaled = [&](int component) { return static_cast<int>(component * kNormalLength / length); };
    const int product = kLight.x * scaled(mean.x) + kLight.y * scaled(mean.y) + kLight.z * scaled(mean.z);
    return static_cast<uint8_t>(std::clamp(product / kLightScale, 0, kDarkest));
}

// Gives nothing for texture number 0 or one past the table, and the sloping tile is then not
// painted at all.
std::optional<LandTexture> TextureOf(Graphic land)
{
    const int textureId = gLandTileData[land].textureId;
    if (textureId == 0 || textureId >= kTextureCount)
        return std::nullopt;
    const CacheItem item = CDHDCache::GetCacheItem(FILEID_TEXIDX, FILEID_TEXMAPS, textureId);
    return LandTexture::From(item.bytes, item.extra);
}

bool IsAboveHeightCut(int z)
{
    // Land exactly at the cut's height is still shown.
    return gHeightCutActive && z > gHeightCutZ;
}

} // namespace

// The tile is cut along the diagonal whose ends differ less in height, and a tie goes to corners 0
// and 2. Heights {0, 0, 8, 2} differ by 8 and by 2, so that tile is cut from corner 1 to corner 3.
bool LandSplitsOnRiseDiagonal(const CornerHeights& corners)
{
    return std::abs(corners[0] - corners[2]) <= std::abs(corners[1] - corners[3]);
}

// Tests the diamond by its diagonals: x + y bounds the upper left and lower right edges, y - x the
// other two. In a box of 44 by 44 the middle (22, 22) passes, while the box's corner (0, 0) fails
// with a sum of 0. Items without art fall back on this too.
bool CDrawItem::HitTest(Point at) const
{
    constexpr int kUpperLeftEdge = 20;
    constexpr int kLowerRightEdge = 66;
    const auto [x, y] = at - bounds.corner();
    return x + y > kUpperLeftEdge && x + y < kLowerRightEdge && std::abs(y - x) <= kHalfTile;
}

void CLandObj::CalcScreenRect()
{
    // One column to the left, because the diamond is centred on its column's line.
    bounds = Rect::At({(column - 1) * kHalfTile, row * kHalfTile - position.z * kPixelsPerZ}, {kTileSide, kTileSide});
}

bool CLandObj::IsHidden() const
{
    return !inDrawList || IsAboveHeightCut(position.z);
}

void CLandObj::DrawClip(const Rect& clip)
{
    if (graphic != kUndrawnLand)
        (IsPlayerGhost() ? DrawLandTileMapped : DrawLandTile)(graphic, bounds.corner() - ViewCorner(), clip);
}

// Needs the corner heights to be set already, and must run before IsHidden or DrawClip, which read
// the triangles and darkness made here.
void CStretchedLandObj::InitShape()
{
    // The normals of this cell and its eight neighbours, with this cell in the middle at [1][1].
    Vector normals[3][3];
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            normals[y][x] = CellNormal(position.tile() + Point{x - 1, y - 1});
    }
    // Each corner sums the four cells that meet there: corner 2 at (1, 1) takes [1][1] to [2][2].
    // A neighbouring tile sums the same four for a shared corner, so the shading runs on without a
    // seam.
    for (size_t corner = 0; corner < darkness.size(); ++corner) {
        const auto [x, y] = kCornerTiles[corner];
        darkness[corner] =
            CornerDarkness(normals[y][x] + normals[y][x + 1] + normals[y + 1][x] + normals[y + 1][x + 1]);
    }

    // Returns the number of the corner, not its height; equal heights give the one listed first.
    const auto highestOf = [this](std::initializer_list<uint8_t> candidates) {
        return std::max(candidates, [this](uint8_t a, uint8_t b) { return corners[a] < corners[b]; });
    };
    if (LandSplitsOnRiseDiagonal(corners))
        triangles = {Triangle{{0, 1, 2}, highestOf({0, 1, 2})}, Triangle{{2, 3, 0}, highestOf({2, 3, 0})}};
    else
        triangles = {Triangle{{0, 1, 3}, highestOf({0, 1, 3})}, Triangle{{1, 2, 3}, highestOf({2, 3, 1})}};
}

void CStretchedLandObj::CalcScreenRect()
{
    // The height of each corner lifts its row, so the box grows and shrinks with the slope.
    const auto rowOf = [this](int corner) {
        return row * kHalfTile + TilesToPixels(kCornerTiles[corner]).y - corners[corner] * kPixelsPerZ;
    };
    const auto [top, bottom] = std::minmax({rowOf(0), rowOf(1), rowOf(2), rowOf(3)});
    bounds = {(column - 1) * kHalfTile, top, (column + 1) * kHalfTile, bottom};
}

bool CStretchedLandObj::IsHidden() const
{
    // Hidden only when both triangles are cut away. With the cut at 10 and heights {0, 20, 0, 0},
    // the triangle holding corner 1 goes but the other stays, so the tile is still drawn.
    return !inDrawList || (IsAboveHeightCut(corners[triangles[0].highestCorner]) &&
                           IsAboveHeightCut(corners[triangles[1].highestCorner]));
}

void CStretchedLandObj::DrawClip(const Rect& clip)
{
    if (backFacing || graphic == kUndrawnLand)
        return;
    const std::optional<LandTexture> texture = TextureOf(graphic);
    if (!texture)
        return;

    // Starts from the unraised row, not from bounds.top, which already contains heights; each
    // vertex is raised by its own corner below.
    const Point origin = Point{bounds.left, row * kHalfTile} - ViewCorner();
    std::array<LandVertex, 4> vertices;
    for (int corner = 0; corner < std::ssize(vertices); ++corner) {
        const Point raised{0, -corners[corner] * kPixelsPerZ};
        vertices[corner] = {origin + kVertexOffsets[corner] + raised, corner, darkness[corner]};
    }

    // Under a cliff at the left corner the second triangle lies on its back, and would leave a crack beside the first.
    constexpr int kCliffHeight = 20;
    // Equal heights at corners 0, 1 and 2 always split the tile from 0 to 2, so the second
    // triangle is the one that holds the left corner.
    const bool cliffOnTheLeft =
        corners[0] == corners[1] && corners[0] == corners[2] && corners[3] > corners[0] + kCliffHeight;
    const auto draw = IsPlayerGhost() ? DrawTexturedTriangleGrey : DrawTexturedTriangle;
    for (const Triangle& triangle : triangles) {
        const auto [a, b, c] = triangle.corners;
        if (!IsAboveHeightCut(corners[triangle.highestCorner]))
            draw(gBackBuffer, *texture, {vertices[a], vertices[b], vertices[c]}, clip);
        // Runs after the first triangle is drawn, so only the second one sees the top vertex moved
        // a pixel to the right.
        if (cliffOnTheLeft && !gHeightCutActive)
            ++vertices[0].at.x;
    }
}
