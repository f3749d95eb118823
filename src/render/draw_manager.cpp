/*
 * Keeps the world's drawable items in a ring of cells around the view centre, paints them back to
 * front and picks them front to back. Recentre moves the ring's corner and purges the cells whose
 * tiles change; painting and picking then walk one precomputed order of offsets from that corner.
 * Within a cell, nextDraw leads towards the front and prevDraw towards the back. Item bounds are
 * in world-screen pixels, so areas and points given in game-area pixels are first moved by the
 * view corner.
 */
#include "render/draw_manager.h"

#include "app/core/report.h"
#include "render/back_buffer.h"
#include "render/circle_trans.h"
#include "render/dirty_rects.h"
#include "render/skip_draw.h"
#include "shared/base/settings.h"
#include "windows/character/party.h"
#include "world/land.h"
#include "world/map_manager.h"
#include "world/player.h"

#include <array>
#include <cstdlib>

using DrawMapThingie::CellOf;
using DrawMapThingie::kSide;

int gViewLeft = 0;
int gViewTop = 0;
bool gHeightCutActive = false;
int gHeightCutZ = 0;
int gRoofCutZ = kNoRoofCut;
int gRoofFloodZ = kNoRoofCut;
bool gFoliageRecheck = false;

DrawMapThingie::DrawCell DrawMapThingie::table[kSide][kSide];

namespace {

constexpr int kCentreCell = kSide / 2;

// How many half tiles to each side of the centre, and above and below it, can be seen.
constexpr int kVisibleColumns = 29;
constexpr int kVisibleRows = 33;
// Has to equal what BuildDrawOrder emits. The sums 31 to 97 hold 34 odd rows of 30 cells and 33
// even rows of 29, which makes 1020 + 957 = 1977. With a smaller number the constant would not
// compile, as the fill would run past the array.
constexpr size_t kVisibleCells = 1977;

// Far enough from every place for the next recentring to purge all cells.
constexpr Point kNowhere = {-2 * kSide, -2 * kSide};

constexpr int kFarthestLand = 9999;

constexpr std::array<Point, kVisibleCells> BuildDrawOrder()
{
    std::array<Point, kVisibleCells> order;
    size_t count = 0;
    // Tiles with the same x + y share a screen row, and a greater sum lies further to the front; x
    // - y gives the column. The centre cell has sum 64 and column 0.
    for (int sum = kSide - kVisibleRows; sum <= kSide + kVisibleRows; ++sum) {
        for (int x = 0; x < kSide; ++x) {
            const int y = sum - x;
            if (y >= 0 && y < kSide && x - y >= -kVisibleColumns && x - y <= kVisibleColumns)
                order[count++] = {x, y};
        }
    }
    return order;
}

constexpr std::array<Point, kVisibleCells> kDrawOrder = BuildDrawOrder();

// The tile in the table's corner.
Point gCorner = kNowhere;

// An earlier corner, moved to this side of the seam if the centre has crossed it.
int SameSideAs(int now, int before, int extent)
{
    // With an extent of 4096, a corner that goes from 4060 to -30 has its old value turned into
    // -36, a move of 6 tiles instead of 4090.
    if (before >= extent - kSide && now < 0)
        return before - extent;
    if (before < 0 && now > extent - kSide)
        return before + extent;
    return before;
}

// Purges every cell of `tiles`, which is no larger than the table.
void PurgeArea(const Rect& tiles)
{
    for (int x = tiles.left; x < tiles.right; ++x) {
        for (int y = tiles.top; y < tiles.bottom; ++y)
            DrawManager::PurgeCell({x, y});
    }
}

CDrawItem* FirstToPurge(Point cell)
{
    CDrawItem* pItem = CellOf(cell);
    while (pItem && !pItem->IsDynamic() && !pItem->IsLand())
        pItem = pItem->nextDraw;
    return pItem;
}

// Unlike Rect::overlaps, rectangles that only touch meet.
bool Meet(const Rect& a, const Rect& b)
{
    return a.left <= b.right && a.right >= b.left && a.top <= b.bottom && a.bottom >= b.top;
}

// The front-most item whose bounds hold the world-screen point and that `accept` takes.
template <class Accept>
CDrawItem* FindFromFront(Point at, Accept accept)
{
    // Returns at the first item accepted, so an `accept` that keeps answering false gets to see
    // each item under the point.
    for (auto offset = kDrawOrder.rbegin(); offset != kDrawOrder.rend(); ++offset) {
        for (CDrawItem* pItem = DrawManager::GetTopItemInCell(gCorner + *offset); pItem; pItem = pItem->prevDraw) {
            if (pItem->bounds.contains(at) && accept(*pItem))
                return pItem;
        }
    }
    return nullptr;
}

bool CanBePicked(const CDrawItem& item, bool skipLand)
{
    if (item.IsHidden() || item.IsBigMobComponent() || item.IsEffect())
        return false;
    if (item.IsLand())
        return !skipLand && !(gHeightCutActive && item.position.z > gHeightCutZ);
    const CObj* pObj = AsObj(&item);
    return !(pObj && gUseCircleTrans && IsUnderCircleTrans(*pObj));
}

} // namespace

void DrawManager::startup()
{
    ZOReport::message("DrawManager::startup: begin.\n");
    gHeightCutActive = false;
}

void DrawManager::ClearDrawTable()
{
    for (auto& cells : DrawMapThingie::table)
        std::fill(std::begin(cells), std::end(cells), nullptr);
    // The centre being at 0 or more, the next corner is at least -32, which is 96 or more from
    // -128 and so purges the whole table.
    gCorner = kNowhere;
}

std::span<const Point> DrawManager::DrawOrder()
{
    return kDrawOrder;
}

void DrawManager::Recentre()
{
    const Point now{gMapCenterX - kCentreCell, gMapCenterY - kCentreCell};
    Point before = gCorner;
    if (now == before)
        return;
    if (before != kNowhere && before.x + kCentreCell < kWrapWidth)
        before = {SameSideAs(now.x, before.x, kWrapWidth), SameSideAs(now.y, before.y, kMapHeight)};

    if (std::abs(now.x - before.x) >= kSide || std::abs(now.y - before.y) >= kSide) {
        PurgeAll();
    } else {
        // Going from x = 100 to 103 purges columns 100 to 102, whose slots 36 to 38 tiles 164 to
        // 166 will use. Going back purges the same slots. The other axis runs over all 64 slots,
        // as CellOf masks the coordinates.
        PurgeArea({std::min(now.x, before.x), 0, std::max(now.x, before.x), kSide});
        PurgeArea({0, std::min(now.y, before.y), kSide, std::max(now.y, before.y)});
    }
    gCorner = now;
}

void DrawManager::PurgeCell(Point cell)
{
    CDrawItem* pPlayer = nullptr;

    // Searched anew each time, since an object may take others of the cell with it.
    while (CDrawItem* pItem = FirstToPurge(cell)) {
        const CMobile* pMobile = AsMobile(pItem);
        pItem->RemoveFromDrawList();
        // The player is put back only after the loop; added here, it could be found again without
        // end. Party members leave the list but are not released.
        if (pItem->IsPlayer())
            pPlayer = pItem;
        else if (!pMobile || !gParty.IsMember(pMobile->serial))
            pItem->Release();
    }
    if (pPlayer) {
        DirtyWholeScreen();
        pPlayer->AddToDrawList();
    }
}

void DrawManager::PurgeAll()
{
    PurgeArea({0, 0, kSide, kSide});
}

void DrawManager::DrawWorldRect(const Rect& area)
{
    SkipDrawHandler::SetTarget(gBackBuffer);
    // Items above the cut are not painted, so older pixels would show through where they stood.
    if (gHeightCutActive)
        FillPixels(gBackBuffer, area, 0);

    const Rect inWorld = area.moved(ViewCorner());
    const Point corner = gCorner;
    for (const Point offset : kDrawOrder) {
        for (CDrawItem* pItem = CellOf(corner + offset); pItem; pItem = pItem->nextDraw) {
            if (!Meet(pItem->bounds, inWorld))
                continue;
            if (!pItem->IsHidden())
                pItem->DrawClip(area);
            else if (pItem->IsPaintedWhenHidden())
                AsObj(pItem)->DrawSeeThrough(area);
        }
    }
}

CDrawItem* DrawManager::GetItemAtScreenLoc(Point at, bool skipLand)
{
    const Point inWorld = at + ViewCorner();
    return FindFromFront(inWorld,
                         [=](const CDrawItem& item) { return CanBePicked(item, skipLand) && item.HitTest(inWorld); });
}

// Among the land whose bounds hold the point, takes the one whose centre is nearest, counting
// steps across plus steps down: 10 right and 4 below is 14. The visitor never accepts, so that the
// search goes through all candidates; on a tie the front-most stays.
CLandObj* DrawManager::GetLandAtScreenLoc(Point at)
{
    const Point inWorld = at + ViewCorner();
    CLandObj* pNearest = nullptr;
    int nearest = kFarthestLand;
    FindFromFront(inWorld, [&](CDrawItem& item) {
        const Point fromCentre = inWorld - item.bounds.centre();
        const int distance = std::abs(fromCentre.x) + std::abs(fromCentre.y);
        if (item.IsLand() && distance < nearest) {
            nearest = distance;
            pNearest = AsLand(&item);
        }
        return false;
    });
    return pNearest;
}

CDrawItem* DrawManager::GetTopItemInCell(Point tile)
{
    CDrawItem* pItem = CellOf(tile);
    while (pItem && pItem->nextDraw)
        pItem = pItem->nextDraw;
    return pItem;
}
