#include "world/land.h"

#include "world/direction.h"

namespace {

// From a cell's top corner up to its bottom corner.
constexpr int kBackFacingRise = 11;

} // namespace

CLandObj::CLandObj(Graphic landGraphic, Location at) : graphic(landGraphic)
{
    position = at;
}

CStretchedLandObj::CStretchedLandObj(Graphic landGraphic, Location at, const CornerHeights& heights)
    : CLandObj(landGraphic, at), corners(heights), backFacing(heights[2] >= heights[0] + kBackFacingRise)
{
    InitShape();
}

int CStretchedLandObj::GetTopZ() const
{
    return (LandSplitsOnRiseDiagonal(corners) ? corners[0] + corners[2] : corners[1] + corners[3]) >> 1;
}

int CStretchedLandObj::GetBaseZ() const
{
    return *std::min_element(corners.begin(), corners.end());
}

int CStretchedLandObj::GetEdgeZ(int direction) const
{
    // A straight direction leads over the edge between two corners, a diagonal one over the second of them.
    const size_t first = DirectionOf(direction) / 2;
    const size_t second = (first + 1) % corners.size();
    return direction % 2 != 0 ? corners[second] : (corners[first] + corners[second]) >> 1;
}
