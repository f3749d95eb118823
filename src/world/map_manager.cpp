/*
 * Holds the view centre and the current map, and answers questions about land, distance and sight.
 * A new centre is stored first, and the view is updated from it only if the player is in the
 * world. SetCenter takes a place as given, whereas MoveCenter goes by a difference and wraps on
 * the torus, shifting the loaded world along so that the picture stays still.
 */
#include "world/map_manager.h"

#include "app/core/report.h"
#include "render/dirty_rects.h"
#include "render/draw_manager.h"
#include "render/effects.h"
#include "shared/base/objects.h"
#include "world/map_files.h"
#include "world/seasons.h"

#include <cstdlib>

int gMapCenterX = 0;
int gMapCenterY = 0;
int gMapCenterZ = 0;
Rect gServerMapBounds;

namespace {

constexpr int kFixedPointBits = 16;

int gMapIndex = MapManager::kNoMapIndex;
Rect gBlockBounds;

bool IsPlayerPlaced()
{
    return pPlayerObject && pPlayerObject->inWorld;
}

void StoreCenter(Location centre)
{
    gMapCenterX = centre.x;
    gMapCenterY = centre.y;
    gMapCenterZ = centre.z;
}

// What brings a coordinate that has just left the torus back onto it.
int WrapShift(int coordinate, int extent)
{
    // With an extent of 5120, 5120 gets -5120 and becomes 0, while -1 gets 5120 and becomes 5119.
    // One shift is enough only for less than a full extent beyond the edge.
    return coordinate >= extent ? -extent : coordinate < 0 ? extent : 0;
}

// The view goes along, so nothing moves on the screen.
void ShiftWorld(Point tiles)
{
    for (const auto& cells : DrawMapThingie::table) {
        for (CDrawItem* pItem : cells) {
            for (; pItem; pItem = pItem->nextDraw)
                pItem->ShiftAcrossSeam(tiles);
        }
    }
    for (CObj* pObj : gWorldObjects) {
        // Listed objects were moved by the pass over the draw table, and must not be moved twice.
        if (!pObj->inDrawList)
            pObj->ShiftAcrossSeam(tiles);
    }
    for (CObj* pComponent : gMultiCompList) {
        if (!pComponent->inWorld)
            pComponent->ShiftAcrossSeam(tiles);
    }
    gViewLeft += TilesToPixels(tiles).x;
    gViewTop += TilesToPixels(tiles).y;
}

// So many steps along a line of `steps`, in fixed point.
int Interpolate(int from, int to, int step, int steps)
{
    // The shift rounds down: from 0 to 2 in 3 steps gives 0 and 1 on the way, from 0 to -2 gives
    // -1 and -2. `steps` must not be 0.
    const int64_t perStep = (int64_t{to - from} << kFixedPointBits) / steps;
    return from + static_cast<int>(perStep * step >> kFixedPointBits);
}

} // namespace

void MapManager::startup()
{
    ZOReport::message("MapManager::startup: begin.\n");
    StoreCenter({});
    gMapIndex = kNoMapIndex;
    ForgetStatics();
}

void MapManager::Reset()
{
    ForgetStatics();
    // With no index kept, the next real one makes SetMapIndex work out the block bounds again.
    gMapIndex = kNoMapIndex;
    DrawManager::PurgeAll();
}

void MapManager::SetCenter(Location centre, int mapIndex)
{
    SetMapIndex(mapIndex);
    // Here only the map changes, and the centre stays as it was.
    if (centre.x == kKeepCentre)
        return;
    StoreCenter(centre);
    if (IsPlayerPlaced()) {
        UpdateView();
        CGumpManager::DeleteMissileGumps();
    }
}

// gServerMapBounds must be up to date before a new index is set, because the block bounds are
// derived from it here and left alone while the index stays the same.
void MapManager::SetMapIndex(int mapIndex)
{
    DirtyWholeScreen();
    if (mapIndex == gMapIndex)
        return;
    gMapIndex = mapIndex;
    const Point extent = BlockOf({gServerMapBounds.width(), gServerMapBounds.height()});
    gBlockBounds = Rect::At(BlockOf(gServerMapBounds.corner()), {extent.x, extent.y});
}

void MapManager::MoveCenter(Point by, int z)
{
    Point tile = center().tile() + by;
    // The old centre decides, as the outer area does not wrap. A step east from column 5119 gives
    // 5120, so the world shifts by -5120 and the centre lands on column 0.
    if (gMapCenterX < kWrapWidth) {
        const Point shift{WrapShift(tile.x, kWrapWidth), WrapShift(tile.y, kMapHeight)};
        if (shift != Point{})
            ShiftWorld(shift);
        tile += shift;
    }
    StoreCenter({tile.x, tile.y, z});
    if (IsPlayerPlaced())
        UpdateView();
}

Location MapManager::center()
{
    return {gMapCenterX, gMapCenterY, gMapCenterZ};
}

int MapManager::mapIndex()
{
    return gMapIndex;
}

Rect MapManager::blockBounds()
{
    return gBlockBounds;
}

bool MapManager::IsNearCenter(Point tile, int tiles)
{
    // Nothing wraps here, so a tile across the seam has to be given beyond the map: around column
    // 5119, column 5121 is 2 away, but column 1 is far off.
    return std::abs(tile.x - gMapCenterX) <= tiles && std::abs(tile.y - gMapCenterY) <= tiles;
}

int MapManager::GetDistance(Location a, Location b)
{
    return GetDistanceTo(a, b.tile());
}

int MapManager::GetDistanceTo(Location a, Point tile)
{
    const bool wraps = a.x < kWrapWidth;
    // The torus and the outer area are not connected, so no distance joins them.
    if (wraps != (tile.x < kWrapWidth))
        return kUnreachable;
    const int dx = std::abs(a.x - tile.x);
    const int dy = std::abs(a.y - tile.y);
    // The longer axis counts, each taken the shorter way round on the torus: columns 5118 and 2
    // are 4 apart, not 5116.
    return wraps ? std::max(std::min(dx, kWrapWidth - dx), std::min(dy, kMapHeight - dy)) : std::max(dx, dy);
}

int MapManager::GetLandTile(Point tile)
{
    if (!kMapTiles.contains(tile))
        return kNoLand;
    return SeasonMapLand(ReadMapCell(tile).landId);
}

CornerHeights MapManager::GetCornerHeights(Point tile)
{
    if (!kMapTiles.contains(tile))
        return {};
    // Behind the last column or row the neighbour comes from the first one.
    const Point far{(tile.x + 1) % kMapWidth, (tile.y + 1) % kMapHeight};
    return {ReadMapCell(tile).z, ReadMapCell({far.x, tile.y}).z, ReadMapCell(far).z, ReadMapCell({tile.x, far.y}).z};
}

bool MapManager::LineOfSight(Location from, Location to, uint32_t blockingFlags)
{
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    // Both ends are left out, so the same or adjoining tiles always see each other, whatever their
    // heights.
    for (int step = 1; step < steps; ++step) {
        const CObj* pObj = CObjectManager::FindObjectAt({Interpolate(from.x, to.x, step, steps),
                                                         Interpolate(from.y, to.y, step, steps),
                                                         Interpolate(from.z, to.z, step, steps)});
        if (pObj && (pObj->GetTileFlags() & blockingFlags))
            return false;
    }
    return true;
}
