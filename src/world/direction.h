// The eight directions, numbered clockwise from north.
#pragma once

#include "world/location.h"

#include <array>

namespace Direction {
enum : int { North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest, Count };
} // namespace Direction

// In a direction byte, beside the direction.
constexpr int kRunningBit = 0x80;

// Two more entries repeat the first two, so that a direction's neighbours need no masking.
inline constexpr std::array<int, Direction::Count + 2> gDirDeltaX = {0, 1, 1, 1, 0, -1, -1, -1, 0, 1};
inline constexpr std::array<int, Direction::Count + 2> gDirDeltaY = {-1, -1, 0, 1, 1, 1, 0, -1, -1, -1};

constexpr int DirectionOf(int directionByte)
{
    return directionByte & (Direction::Count - 1);
}

constexpr int OppositeOf(int direction)
{
    return DirectionOf(direction + Direction::Count / 2);
}

// One step, in tiles.
constexpr Point StepOf(int direction)
{
    return {gDirDeltaX[DirectionOf(direction)], gDirDeltaY[DirectionOf(direction)]};
}

// The pixels covered by so many frames of a step. `framesPerTile` must not be 0.
constexpr Point StepPixels(int direction, int frames, int framesPerTile)
{
    const Point whole = TilesToPixels(StepOf(direction));
    return {whole.x * frames / framesPerTile, whole.y * frames / framesPerTile};
}

// By the signs of the differences alone; north-west when the two are the same tile.
constexpr int DirectionTowards(Point from, Point to)
{
    const Point signs{std::clamp(to.x - from.x, -1, 1), std::clamp(to.y - from.y, -1, 1)};
    int direction = Direction::North;
    while (direction < Direction::NorthWest && StepOf(direction) != signs)
        ++direction;
    return direction;
}

// From the tile that a step leaves to the nearest one that is painted no earlier than either of its ends.
constexpr Point FrontOfStep(int direction)
{
    const Point step = StepOf(direction);
    return {std::max(step.x, 0), std::max(step.y, 0)};
}
