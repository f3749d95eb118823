// The height at which a mobile is drawn in the middle of a step, and the view that follows the player.

#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "world/direction.h"
#include "world/land.h"
#include "world/player.h"
#include "world/tile_data.h"
#include "world/walking.h"

#include <algorithm>

namespace {

// From the top corner of the player's tile to the point that is kept in the middle of the game area.
constexpr Point kViewFocus = {1, 23};

// A step crosses from one tile to the next in the middle; each half is measured from its own tile's centre.
enum StepOffset : int { Centre, Halfway, Edge };

// A fall starts when the edge has been reached.
constexpr int kFramesBeforeFall = Edge;

struct Foothold {
    Location tile;
    int offset;
    int direction; // from the tile's centre
};

int RiseDirection(uint32_t stairFlags)
{
    if (stairFlags & TileFlag::StairBack)
        return stairFlags & TileFlag::StairRight ? Direction::South : Direction::East;
    return stairFlags & TileFlag::StairRight ? Direction::West : Direction::North;
}

int HeightOnStair(const CObj& stair, const Foothold& foothold)
{
    const int height = stair.GetHeight();
    const int turn = DirectionOf(foothold.direction - RiseDirection(stair.GetTileFlags()));
    const bool across = turn == Direction::East || turn == Direction::West;
    if (across || (foothold.offset != Halfway && foothold.offset != Edge))
        return height >> 1;

    const int fromEnd = foothold.offset == Halfway ? height >> 2 : 0;
    const bool downhill = turn > Direction::East && turn < Direction::West;
    return downhill ? fromEnd : height - fromEnd;
}

// The first item whose top is where the mobile stands.
const CObj* ItemUnderfoot(const Foothold& foothold)
{
    for (const CDrawItem* pItem = DrawMapThingie::CellOf(foothold.tile.tile()); pItem; pItem = pItem->nextDraw) {
        const CObj* pObj = AsObj(pItem);
        if (pObj && pObj->GetTopZ() == foothold.tile.z)
            return pObj;
    }
    return nullptr;
}

// Sloped land is climbed by degrees as a flight is, from the tile's centre to the edge that the step crosses, so that
// a figure on a hillside does not jump at the middle of each step.
std::optional<int> SlopeZ(const Foothold& foothold)
{
    for (const CDrawItem* pItem = DrawMapThingie::CellOf(foothold.tile.tile()); pItem; pItem = pItem->nextDraw) {
        if (!pItem->IsStretched() || pItem->position.tile() != foothold.tile.tile())
            continue;
        const auto& land = static_cast<const CStretchedLandObj&>(*pItem);
        if (land.GetTopZ() != foothold.tile.z)
            return std::nullopt;
        return GetZVal(land.corners, LandSplitsOnRiseDiagonal(land.corners), std::clamp(foothold.offset, 0, 2),
                       foothold.direction);
    }
    return std::nullopt;
}

int FallingZ(int fromZ, int toZ, int framesDone, int framesPerTile)
{
    if (framesDone < kFramesBeforeFall)
        return fromZ;
    if (framesPerTile <= kFramesBeforeFall)
        return toZ;
    return fromZ + (toZ - fromZ) * (framesDone - kFramesBeforeFall) / (framesPerTile - kFramesBeforeFall);
}

// A bridge item gives the height on its flight, another item its top; a fall runs from its start to its end.
int DrawnZ(const Foothold& foothold, std::optional<int> fallingZ)
{
    if (const CObj* pItem = ItemUnderfoot(foothold)) {
        if (pItem->GetTileFlags() & TileFlag::Bridge)
            return pItem->position.z + HeightOnStair(*pItem, foothold);
        return fallingZ.value_or(foothold.tile.z);
    }
    return fallingZ ? *fallingZ : SlopeZ(foothold).value_or(foothold.tile.z);
}

} // namespace

void CMobile::UpdateDrawOffset()
{
    const int framesPerTile = GetFramesPerTile();
    const int framesDone = framesPerTile - stepFramesLeft;
    const bool firstHalf = stepFramesLeft != 0 && stepFramesLeft > framesPerTile / 2;
    const Foothold foothold = firstHalf ? Foothold{previousPosition, framesDone, facing}
                                        : Foothold{position, stepFramesLeft, OppositeOf(facing)};
    drawnZ = DrawnZ(foothold,
                    falling ? std::optional(FallingZ(position.z + fallHeight, position.z, framesDone, framesPerTile))
                            : std::nullopt);
}

void CPlayerMobile::UpdateDrawOffset()
{
    const int framesDone = gWalk.framesIntoStep;
    Foothold foothold{position, framesDone, facing};
    if (framesDone > Edge && gWalk.IsStepPending()) {
        const WalkQueueEntry& step = gWalk.queue[gWalk.animatedIndex];
        foothold = {position.moved(StepOf(step.direction)), 2 * Edge - framesDone, OppositeOf(facing)};
        foothold.tile.z = step.z;
    }
    drawnZ = DrawnZ(foothold, gWalk.falling ? std::optional(FallingZ(gWalk.fallStartZ, gWalk.fallTargetZ, framesDone,
                                                                     gWalk.framesPerTile))
                                            : std::nullopt);

    const Point focus = Location{position.x, position.y, drawnZ}.topCorner() + gWalk.stepScroll + kViewFocus;
    gViewLeft = focus.x - GraphicManager::getGameplayWindowCenterX();
    gViewTop = focus.y - GraphicManager::getGameplayWindowCenterY();
}
