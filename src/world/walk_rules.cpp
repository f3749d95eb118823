// The step rule: which heights a step starts from, what stands on the tile it reaches, and where the player ends up.

#include "app/main_window.h"
#include "render/draw_manager.h"
#include "world/direction.h"
#include "world/dynamic_obj.h"
#include "world/graphic_range.h"
#include "world/map_manager.h"
#include "world/player.h"
#include "world/tile_data.h"
#include "world/walking.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// GetZVal checks its offset against the first and last of these, so a new value must keep Centre
// lowest and Edge highest.
enum ZOffset : int { Centre, Halfway, Edge };

// The cell's own records stop here; the tile's mobiles and the closing record come on top.
constexpr size_t kMaxCellObstacles = 256;

constexpr int kLowest = -128;
constexpr int kMobileHeight = 16;
constexpr int kHeadroom = 15; // a blocker must start more than this above a floor
constexpr int kStepUp = 2;    // what the reach adds to the height the step starts from

// Closes the sorted list in CanStepTo, so the gap above the last real obstacle is examined too.
// With the headroom rule, a floor there can be at most 112 high: 128 must exceed its top by more
// than 15.
constexpr Obstacle kCeiling = {.flags = ObstacleFlag::Blocks, .baseZ = 128, .topZ = 128, .height = 128};

// Land that is walked over as if it were not there: the void and the cave entrances.
constexpr GraphicRange kNoLand[] = {{2, 2}, {430, 437}, {475, 475}};

// Passable for a ghost, as doors and what can be moved are.
constexpr Graphic kGhostPassable[] = {1682, 1781, 1782, 2118, 2163};

// Server items that never block.
constexpr GraphicRange kNeverBlock[] = {{130, 130}, {14662, 14692}};

constexpr int kGhostBody = 987;

// A wrong offset is reported once in the program's life; a wrong direction each time it comes.
bool gReportedOffset = false;

// Walkable land carries Bridge as well as Surface, so CanStepTo can accept a slope by its base
// even when its top is out of reach. Impassable land only blocks and is never a place to stand.
std::optional<Obstacle> LandObstacle(const CLandObj& land)
{
    if (IsInRanges(land.graphic, kNoLand))
        return std::nullopt;
    const uint16_t flags = gLandTileData[land.graphic].has(TileFlag::Impassable)
                               ? ObstacleFlag::Blocks
                               : ObstacleFlag::Blocks | ObstacleFlag::Surface | ObstacleFlag::Bridge;
    return Obstacle{.flags = flags,
                    .baseZ = land.GetBaseZ(),
                    .topZ = land.GetTopZ(),
                    .height = land.GetTopZ() - land.GetBaseZ(),
                    .pObject = &land};
}

// Impassable outweighs the other tile flags, so an impassable surface cannot be stood on. A result
// of 0 means the item plays no part in a step, and GetObstacles leaves it out.
uint16_t ItemFlags(const CObj& item, bool ghost)
{
    const uint32_t tileFlags = item.GetTileFlags();
    uint16_t flags = 0;
    if (tileFlags & TileFlag::Impassable) {
        flags = ObstacleFlag::Blocks;
    } else {
        if (tileFlags & TileFlag::Surface)
            flags = ObstacleFlag::Blocks | ObstacleFlag::Surface;
        if (tileFlags & TileFlag::Bridge)
            flags |= ObstacleFlag::Bridge;
    }

    const bool dynamic = AsDynamic(&item) != nullptr;
    const bool ghostPasses = std::ranges::find(kGhostPassable, item.graphic()) != std::end(kGhostPassable) ||
                             (tileFlags & TileFlag::Door) || (dynamic && item.IsMovable());
    // Only Blocks is taken away. A surface a ghost passes through can still be stood on, but no
    // longer closes the space around it.
    if ((ghost && ghostPasses) || (dynamic && IsInRanges(item.graphic(), kNeverBlock)))
        flags &= ~ObstacleFlag::Blocks;
    return flags;
}

void AddMobiles(std::vector<Obstacle>& list, Point tile, bool ghost)
{
    // Mobiles stand in the way only of a living player whose stamina is not full; at full stamina
    // none are added.
    if (gAlternateMapSelected || ghost || !pPlayerObject || pPlayerObject->stamina == pPlayerObject->maxStamina)
        return;
    for (const CMobile* pMobile : gMobiles) {
        if (pMobile->IsPlayer() || pMobile->IsGhost() || !pMobile->inWorld || pMobile->position.tile() != tile)
            continue;
        const int z = pMobile->position.z;
        // Without Surface or Bridge a mobile is never a floor. One at z 10 fills 10 to 26, which
        // denies a floor at 0 because 10 is not more than 15 above it.
        list.push_back({.flags = ObstacleFlag::Blocks, .baseZ = z, .topZ = z + kMobileHeight, .height = kMobileHeight});
    }
}

} // namespace

// The tile is folded along one diagonal, and split tells which pair of opposite corners the centre
// is averaged from. The shifts round down, for negative heights too.
int GetZVal(const CornerHeights& corners, bool split, int offset, int direction)
{
    const int centre = split ? (corners[0] + corners[2]) >> 1 : (corners[1] + corners[3]) >> 1;
    if (offset < Centre || offset > Edge) {
        if (!std::exchange(gReportedOffset, true))
            ShowMessageBox("Someone tried to call GetZVal with theOffset not between 0 and 2", "Bugger");
        return centre;
    }
    if (direction < 0 || direction >= Direction::Count) {
        ShowMessageBox("Someone tried to call GetZVal with theDir not between 0 and 7", "Bugger");
        return centre;
    }
    if (offset == Centre)
        return centre;

    // A straight direction leads to the middle of an edge, a diagonal one to a corner.
    const size_t corner = (direction + 1) / 2 % corners.size();
    // Direction 2 averages corners 1 and 2, direction 3 takes corner 2, and direction 7 wraps
    // round to corner 0. With corners 0, 10, 20, 5 and split set, the centre is 10, the edge in
    // direction 2 is 15 and halfway is 12.
    const int point =
        direction % 2 == 1 ? corners[corner] : (corners[direction / 2] + corners[(direction / 2 + 1) % 4]) >> 1;
    return offset == Edge ? point : (centre + point) >> 1;
}

bool IsGhostWalker()
{
    return pPlayerObject && (pPlayerObject->IsGhost() || pPlayerObject->graphic() == kGhostBody);
}

std::vector<Obstacle> GetObstacles(Point tile, bool ghost)
{
    std::vector<Obstacle> list;
    // The limit is tested before each cell record, so the mobiles added afterwards are never
    // crowded out.
    for (CDrawItem* pItem = DrawMapThingie::CellOf(tile); pItem && list.size() < kMaxCellObstacles;
         pItem = pItem->nextDraw) {
        // Mobiles are left to AddMobiles, which applies the stamina and ghost rules; taking them
        // here would bypass those.
        if (pItem->IsEffect() || pItem->IsMobile())
            continue;
        if (const CLandObj* pLand = AsLand(pItem)) {
            if (const std::optional<Obstacle> land = LandObstacle(*pLand))
                list.push_back(*land);
            continue;
        }
        CObj* pObj = AsObj(pItem);
        if (!pObj)
            continue;
        if (const uint16_t flags = ItemFlags(*pObj, ghost))
            list.push_back({.flags = flags,
                            .baseZ = pObj->position.z,
                            .topZ = pObj->GetTopZ(),
                            .height = pObj->GetHeight(),
                            .pObject = pObj});
    }
    AddMobiles(list, tile, ghost);
    return list;
}

// The z of destination is the height the step starts from, not the one it reaches. standingZ
// becomes the highest support at or below that height, or -128 if there is none, and reach the
// highest level the step can climb to.
StepZRange GetStepZRange(Location destination, int direction, bool ghost)
{
    const Point start = destination.tile() - StepOf(direction);
    StepZRange range{.standingZ = kLowest, .reach = destination.z};
    for (const Obstacle& obstacle : GetObstacles(start, ghost)) {
        const bool land = obstacle.pObject && obstacle.pObject->IsLand();
        if (land) {
            // Land above the starting height is ignored, as for a player beneath the ground.
            // Otherwise the height of the edge being crossed counts, so walking up a slope extends
            // the reach: from z 10 over an edge at 14 the reach becomes 16.
            if (obstacle.topZ <= destination.z) {
                const int edge = obstacle.pObject->GetEdgeZ(direction);
                range.standingZ = std::max(range.standingZ, edge);
                range.reach = std::max(range.reach, edge);
            }
            continue;
        }
        if (obstacle.has(ObstacleFlag::Blocks) && obstacle.topZ <= destination.z && obstacle.topZ > range.standingZ)
            range.standingZ = obstacle.topZ;
        // Applies only to a bridge whose top is exactly where the player stands. With base 10,
        // height 10 and top 15, reach rises to 20 before the step-up is added, and standingZ drops
        // to 10, so headroom is measured from the foot.
        if (obstacle.has(ObstacleFlag::Bridge) && obstacle.topZ == destination.z) {
            range.reach = std::max(range.reach, obstacle.baseZ + obstacle.height);
            range.standingZ = std::min(range.standingZ, obstacle.baseZ);
        }
    }
    range.reach += kStepUp;
    return range;
}

// Walks up the obstacles of the tile looking for gaps tall enough to stand in, and among the
// reachable floors below such gaps picks the one nearest to the starting height. Land at 0 under a
// plain surface item with its top at 5, entered from z 0 with reach 2, gives nothing: the item is
// too high and the land is covered.
std::optional<int> CanStepTo(Point tile, int z, int direction)
{
    const bool ghost = IsGhostWalker();
    const StepZRange range = GetStepZRange({tile.x, tile.y, z}, direction, ghost);
    std::vector<Obstacle> list = GetObstacles(tile, ghost);
    std::ranges::stable_sort(list, [](const Obstacle& a, const Obstacle& b) {
        return std::pair(a.baseZ, a.height) < std::pair(b.baseZ, b.height);
    });
    list.push_back(kCeiling);

    // A sloping edge can put standingZ above the given z, and distances are then measured from the
    // edge.
    z = std::max(z, range.standingZ);
    int floor = range.standingZ;
    int highestTop = kLowest;
    int bestDistance = 1000000;
    std::optional<int> newZ;
    for (size_t i = 0; i < list.size(); ++i) {
        const Obstacle& blocker = list[i];
        if (!blocker.has(ObstacleFlag::Blocks))
            continue;
        // The gap must be at least 16 high: over a floor at 0 a blocker at 16 opens it, one at 15
        // does not.
        if (blocker.baseZ > floor + kHeadroom) {
            for (size_t j = i; j-- > 0;) {
                const Obstacle& below = list[j];
                // A floor qualifies only if no blocker passed so far rises above it and this
                // blocker leaves headroom over it.
                const bool standable = below.has(ObstacleFlag::Surface | ObstacleFlag::Bridge) &&
                                       below.topZ >= highestTop && blocker.baseZ > below.topZ + kHeadroom;
                const bool reached = (below.has(ObstacleFlag::Surface) && below.topZ <= range.reach) ||
                                     (below.has(ObstacleFlag::Bridge) && below.baseZ <= range.reach);
                const int distance = std::abs(z - below.topZ);
                // The strict comparison keeps the candidate found first when two are equally far.
                if (standable && reached && distance < bestDistance) {
                    bestDistance = distance;
                    newZ = below.topZ;
                }
            }
        }
        // The two differ only in their start. floor begins at standingZ, highestTop at the lowest
        // height, so ground below the player still qualifies: from a standing height of 20, land
        // at 0 under open sky gives 0.
        floor = std::max(floor, blocker.topZ);
        highestTop = std::max(highestTop, blocker.topZ);
    }
    return newZ;
}
