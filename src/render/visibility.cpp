// What is left out of the picture so that the player can be seen: roofs and upper floors over the player's head, and
// foliage in front. Mobiles under somebody else's roof are left out too.
#include "render/dirty_rects.h"
#include "render/draw_manager.h"
#include "world/graphic_range.h"
#include "world/map_manager.h"
#include "world/player.h"
#include "world/tile_data.h"

#include <bitset>
#include <utility>

namespace {

constexpr int kHeadroom = 14;  // what is no higher than this above the player is not overhead
constexpr int kLowestCut = 16; // above the player
// Measured from one piece to its neighbour: a piece at 20 leads on to one at 26, but not to one at
// 27.
constexpr int kLargestRoofStep = 6;
constexpr int kCoverHeight = 20; // above a mobile

// Each is one plant, cut into upright strips that stand side by side.
constexpr GraphicRange kFoliageGroups[] = {{3397, 3404}, {3405, 3411}, {3420, 3426}, {3427, 3433}, {3443, 3449},
                                           {3450, 3455}, {3463, 3467}, {3468, 3472}, {4798, 4807}};

// The first item of the tile's cell, mobiles apart, that passes the test.
template <class Test>
const CObj* FindItemInCell(Point tile, Test test)
{
    // The walk ends at the first match, so a test that answers false throughout sees every item;
    // LowerRoofCut relies on this.
    for (const CDrawItem* pListed = DrawMapThingie::CellOf(tile); pListed; pListed = pListed->nextDraw) {
        const CObj* pItem = AsObj(pListed);
        if (pItem && !pItem->IsMobile() && test(*pItem))
            return pItem;
    }
    return nullptr;
}

bool HasLandBefore(const CDrawItem& item, int atOrAboveZ)
{
    for (const CDrawItem* pBefore = item.prevDraw; pBefore; pBefore = pBefore->prevDraw) {
        if (pBefore->IsLand() && pBefore->position.z >= atOrAboveZ)
            return true;
    }
    return false;
}

// Needs a player object; CObj::IsHidden has made sure of one before it gets here.
bool StandsInFrontOfPlayer(const CObj& item)
{
    return item.bounds.overlaps(pPlayerObject->bounds) && item.position.row() > pPlayerObject->position.row();
}

// A plant is hidden as a whole: one strip in front of the player is enough to hide the strips
// beside it as well.
bool FoliageHidesPlayer(const CObj& foliage)
{
    const auto* pGroup = std::find_if(std::begin(kFoliageGroups), std::end(kFoliageGroups),
                                      [&](const GraphicRange& group) { return group.contains(foliage.graphic()); });
    if (pGroup == std::end(kFoliageGroups))
        return StandsInFrontOfPlayer(foliage);

    for (const CObj* pStrip : gFoliageList) {
        // Strips belong to the same plant when they share a row and are as far apart as their
        // graphic numbers: 3397 and 3400 must be at distance 3.
        if (pStrip->inDrawList && pGroup->contains(pStrip->graphic()) && StandsInFrontOfPlayer(*pStrip) &&
            pStrip->position.row() == foliage.position.row() &&
            MapManager::GetDistance(pStrip->position, foliage.position) ==
                std::abs(pStrip->graphic() - foliage.graphic()))
            return true;
    }
    return false;
}

// The flag makes CObj::IsHidden work out foliageHidden anew; at other times it returns the stored
// answer and is spared the search through the foliage list.
void RecheckFoliage()
{
    gFoliageRecheck = true;
    for (const CObj* pFoliage : gFoliageList) {
        // Read first, because IsHidden overwrites it.
        const bool wasHidden = pFoliage->foliageHidden;
        if (pFoliage->inDrawList && pFoliage->IsHidden() != wasHidden)
            pFoliage->Invalidate();
    }
    gFoliageRecheck = false;
}

// All five tiles must have a cover, so a mobile at the edge of a roof stays in the picture. Pieces
// that are themselves hidden do not count: once a roof is cut away for the player, those below it
// can be seen.
bool IsCovered(const CMobile& mobile)
{
    const auto covers = [&](const CObj& item) {
        return item.position.z >= mobile.position.z + kCoverHeight &&
               item.GetTileFlags() & (TileFlag::Roof | TileFlag::Surface) && !item.IsHidden();
    };
    constexpr Point kTestedTiles[] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}, {2, 2}};
    return std::all_of(std::begin(kTestedTiles), std::end(kTestedTiles),
                       [&](Point offset) { return FindItemInCell(mobile.position.tile() + offset, covers); });
}

// Finds the lowest piece of a connected roof.
class RoofFlood {
public:
    // Goes on to the four neighbours with the height of the piece just found, not that of the
    // first, so a roof can rise or fall a long way in small steps. Flags are not cleared, so each
    // search needs a new object.
    int From(int lowest, Point tile, int z)
    {
        const int cell = (tile.y & DrawMapThingie::kMask) * DrawMapThingie::kSide + (tile.x & DrawMapThingie::kMask);
        if (visited_[cell])
            return lowest;
        // Marked before the neighbours are tried, or two adjacent pieces would call each other
        // without end.
        visited_[cell] = true;

        const CObj* pPiece = FindItemInCell(tile, [z](const CObj& item) {
            return item.GetTileFlags() & TileFlag::Roof && std::abs(item.position.z - z) <= kLargestRoofStep;
        });
        if (!pPiece)
            return lowest;
        lowest = std::min(lowest, pPiece->position.z);
        for (const Point step : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}})
            lowest = From(lowest, tile + step, pPiece->position.z);
        return lowest;
    }

private:
    std::bitset<DrawMapThingie::kSide * DrawMapThingie::kSide> visited_;
};

// A roof piece is a ceiling only if it is also a surface; the others are left to IsSlopingRoof, so
// no item is of both kinds.
bool IsCeiling(uint32_t flags)
{
    return !(flags & (TileFlag::Foliage | TileFlag::Transparent)) &&
           (!(flags & TileFlag::Roof) || flags & TileFlag::Surface);
}

bool IsSlopingRoof(uint32_t flags)
{
    return flags & TileFlag::Roof && !(flags & (TileFlag::Surface | TileFlag::Transparent));
}

// Lowers the roof cut to the lowest item of a kind that is over the player's head; answers whether there was one.
bool LowerRoofCut(Point tile, bool (*isOfKind)(uint32_t flags))
{
    const int before = gRoofCutZ;
    // The test does its work on the side and always answers false, so that the whole cell is
    // looked through. With the player at 0, an item at 14 is passed over and one at 15 counts.
    FindItemInCell(tile, [&](const CObj& item) {
        if (item.position.z > pPlayerObject->position.z + kHeadroom && isOfKind(item.GetTileFlags()))
            gRoofCutZ = std::min(gRoofCutZ, item.position.z);
        return false;
    });
    return gRoofCutZ != before;
}

} // namespace

bool CObj::IsHidden() const
{
    if (!inDrawList || !pPlayerObject || position.z >= gRoofCutZ)
        return true;
    if (gHeightCutActive && (position.z >= gHeightCutZ || HasLandBefore(*this, gHeightCutZ)))
        return true;

    const uint32_t flags = GetTileFlags();
    // As soon as there is a cut, roof pieces go whatever their height, even those below it.
    if (flags & TileFlag::NeverDrawn || (flags & TileFlag::Roof && gRoofCutZ != kNoRoofCut))
        return true;
    if (!(flags & TileFlag::Foliage))
        return false;
    if (gFoliageRecheck)
        foliageHidden = FoliageHidesPlayer(*this);
    return foliageHidden;
}

bool CMobile::IsHidden() const
{
    // Land must be higher than the height cut here, not level with it as for items. The search for
    // a cover comes last, as it is the longest.
    return !inDrawList || position.z >= gRoofCutZ || (gHeightCutActive && HasLandBefore(*this, gHeightCutZ + 1)) ||
           IsCovered(*this);
}

void DrawManager::UpdateRoofCut()
{
    // Both start from no cut because LowerRoofCut can only lower the value it finds.
    const int oldCut = std::exchange(gRoofCutZ, kNoRoofCut);
    const int oldFlood = std::exchange(gRoofFloodZ, kNoRoofCut);
    if (!pPlayerObject || !pPlayerObject->inDrawList)
        return;

    const Location player = pPlayerObject->position;
    const Point inFront = player.tile() + Point{1, 1};
    LowerRoofCut(player.tile(), IsCeiling);
    gRoofFloodZ = gRoofCutZ;
    // A sloping roof counts only where it is lower than the ceiling already found. The flood then
    // follows it to its lowest piece: from 30 overhead down to eaves at 20, the cut becomes 20.
    if (LowerRoofCut(inFront, IsSlopingRoof))
        gRoofFloodZ = RoofFlood().From(gRoofCutZ, inFront, gRoofCutZ);
    RecheckFoliage();

    // The cut stays at least 16 above the player: a ceiling at 15 over a player at 0 gives a cut
    // at 16.
    gRoofCutZ = std::max(gRoofFloodZ, player.z + kLowestCut);
    if (gRoofCutZ != oldCut || gRoofFloodZ != oldFlood)
        DirtyWholeScreen();
}
