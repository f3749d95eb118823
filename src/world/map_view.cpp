// Makes the land and the statics around the view centre.

#include "world/map_manager.h"

#include "render/back_buffer.h"
#include "render/dirty_rects.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "shared/base/obj_mem.h"
#include "windows/maps/radar_gump.h"
#include "world/map_files.h"
#include "world/tile_data.h"

namespace {

constexpr Size kStaticsWindow = {6, 6}; // blocks
constexpr Rect kOuterArea = {kWrapWidth, 0, kMapWidth, kMapHeight};

// What surrounds the outer area.
constexpr int kVoidLand = 580;
constexpr int kLandIdMask = 0x7FFF;

// The height cut lies this far above the view centre.
constexpr int kHeadroom = 16;

// The blocks whose statics are in the world.
Rect gLoadedBlocks;

void LoadBlock(Point block)
{
    // Copied out first: placing an item fetches its art, which may push the block out of the data cache.
    static std::vector<StaticRecord> records;
    ReadStatics(block, records);

    for (const StaticRecord& record : records) {
        CObj* pStatic = NewStaticObj(record.graphic > kGraphicMask ? kBlankGraphic : record.graphic);
        pStatic->hue = record.hue;
        if (pStatic->IsLightSource())
            pStatic->facing = gItemTileData[pStatic->graphic()].quality;
        pStatic->PlaceInWorld(record.at);
    }
}

void UpdateStatics()
{
    const Rect window = Rect::At(BlockOf({gMapCenterX - kViewRange, gMapCenterY - kViewRange}), kStaticsWindow);
    if (window == gLoadedBlocks)
        return;

    for (CObj* pObj : gWorldObjects) {
        if (!window.contains(BlockOf(pObj->position.tile())) && !pObj->IsDynamic() && !pObj->IsMultiComponent())
            pObj->Release();
    }
    for (int y = window.top; y < window.bottom; ++y) {
        for (int x = window.left; x < window.right; ++x) {
            if (!gLoadedBlocks.contains({x, y}))
                LoadBlock({x, y});
        }
    }
    gLoadedBlocks = window;
}

// A level cell beside a slope is drawn from its texture too, so that the shading runs on without an edge.
bool IsSloped(Point tile, const CornerHeights& corners)
{
    if (std::count(corners.begin(), corners.end(), corners[0]) != std::ssize(corners))
        return true;

    const Rect around{tile.x - 1, tile.y - 1, tile.x + 3, tile.y + 3};
    if (around.clipped(kMapTiles) != around)
        return false;
    for (int y = around.top; y < around.bottom; ++y) {
        for (int x = around.left; x < around.right; ++x) {
            if (ReadMapCell({x, y}).z != corners[0])
                return true;
        }
    }
    return false;
}

// The land stands at `tile` and has the shape of the map's cell `source`.
void AddLand(Point tile, Point source, int landId)
{
    const auto graphic = static_cast<Graphic>(landId & kLandIdMask);
    const CornerHeights corners = MapManager::GetCornerHeights(source);
    if (gLandTileData[graphic].textureId != 0 && IsSloped(source, corners)) {
        const int meanZ = (corners[0] + corners[1] + corners[2] + corners[3]) >> 2;
        NewStretchedLandObj(graphic, {tile.x, tile.y, meanZ}, corners)->AddToDrawList();
    } else {
        NewLandObj(graphic, {tile.x, tile.y, corners[0]})->AddToDrawList();
    }
}

void AddLandTile(Point tile)
{
    const Point source{(tile.x + kWrapWidth) % kWrapWidth, (tile.y + kMapHeight) % kMapHeight};
    AddLand(tile, source, MapManager::GetLandTile(source));
}

void AddLandTileOutside(Point tile)
{
    AddLand(tile, tile, kOuterArea.contains(tile) ? MapManager::GetLandTile(tile) : kVoidLand);
}

const CDrawItem* FindLand(Point tile)
{
    const CDrawItem* pItem = DrawMapThingie::CellOf(tile);
    while (pItem && !(pItem->position.tile() == tile && pItem->IsLand()))
        pItem = pItem->nextDraw;
    return pItem;
}

void UpdateLand()
{
    const auto addLandTile = gMapCenterX < kWrapWidth ? AddLandTile : AddLandTileOutside;
    for (int y = gMapCenterY - kViewRange; y <= gMapCenterY + kViewRange; ++y) {
        for (int x = gMapCenterX - kViewRange; x <= gMapCenterX + kViewRange; ++x) {
            if (!FindLand({x, y}))
                addLandTile({x, y});
        }
    }
}

void UpdateHeightCut()
{
    const CDrawItem* pLand = FindLand({gMapCenterX, gMapCenterY});
    const int level = gMapCenterZ + kHeadroom;
    const bool underground = level < (pLand ? pLand->position.z : 0);
    if (underground == gHeightCutActive && (!underground || level == gHeightCutZ))
        return;

    if (!gHeightCutActive)
        ClearRingArea(RingSpace::GameArea, GameAreaRect());
    gHeightCutActive = underground;
    if (underground)
        gHeightCutZ = level;
    DirtyWholeScreen();
}

} // namespace

void MapManager::ForgetStatics()
{
    gLoadedBlocks = {};
}

void MapManager::UpdateView()
{
    DrawManager::Recentre();
    UpdateStatics();
    UpdateLand();
    RenderRadar();
    UpdateHeightCut();
}
