// The height at which a mobile is drawn in the middle of a step, and the view that follows the player.

#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "world/direction.h"
#include "world/player.h"
#include "world/tile_data.h"
#include "world/walking.h"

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

std::optional<int> StairZ(const Foothold& foothold)
{
    for (const CDrawItem* pItem = DrawMapThingie::CellOf(foothold.tile.tile()); pItem; pItem = pItem->nextDraw) {
        const CObj* pObj = AsObj(pItem);
        if (!pObj || pObj->GetTopZ() != foothold.tile.z)
            continue;
        if (pObj->GetTileFlags() & TileFlag::Bridge)
            return pObj->position.z + HeightOnStair(*pObj, foothold);
        break;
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

} // namespace

void CMobile::UpdateDrawOffset()
{
    const int framesPerTile = GetFramesPerTile();
    const int framesDone = framesPerTile - stepFramesLeft;
    const bool firstHalf = stepFramesLeft != 0 && stepFramesLeft > framesPerTile / 2;
    const Foothold foothold = firstHalf ? Foothold{previousPosition, framesDone, facing}
                                        : Foothold{position, stepFramesLeft, OppositeOf(facing)};
    drawnZ = StairZ(foothold).value_or(
        falling ? FallingZ(position.z + fallHeight, position.z, framesDone, framesPerTile) : foothold.tile.z);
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
    drawnZ = StairZ(foothold).value_or(
        gWalk.falling ? FallingZ(gWalk.fallStartZ, gWalk.fallTargetZ, framesDone, gWalk.framesPerTile)
                      : foothold.tile.z);

    const Point focus = Location{position.x, position.y, drawnZ}.topCorner() + gWalk.stepScroll + kViewFocus;
    gViewLeft = focus.x - GraphicManager::getGameplayWindowCenterX();
    gViewTop = focus.y - GraphicManager::getGameplayWindowCenterY();
}
