/*
 * Finds a point to aim at by trying a square grid of points round the centre of the gameplay
 * window and asking the client's own picking what lies under each. Both searches differ only in
 * the test they hand to HitsNearCentre, and Middle picks one of its hits.
 */
#include "support/screen_points.h"

#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "shared/base/objects.h"

#include <functional>
#include <vector>

namespace {

// Far enough round the player for what the tests put near it, and few enough points to stay quick.
constexpr int kReach = 220;
constexpr int kStep = 3;

std::vector<Point> HitsNearCentre(const std::function<bool(Point)>& hit)
{
    const Point centre{GraphicManager::getGameplayWindowCenterX(), GraphicManager::getGameplayWindowCenterY()};
    std::vector<Point> hits;
    for (int y = centre.y - kReach; y <= centre.y + kReach; y += kStep) {
        for (int x = centre.x - kReach; x <= centre.x + kReach; x += kStep) {
            // Picking takes points relative to the game area; the offset turns a hit into a screen
            // point.
            if (hit({x, y}))
                hits.push_back(Point{x, y} + Point{gGameAreaX, gGameAreaY});
        }
    }
    return hits;
}

std::optional<Point> Middle(const std::vector<Point>& hits)
{
    if (hits.empty())
        return std::nullopt;
    // An actual hit, in scan order from the top row down, so it lies on the target whatever its
    // shape: of 5 hits, the one at index 2.
    return hits[hits.size() / 2];
}

} // namespace

std::optional<Point> ScreenPointOn(const CDrawItem& object)
{
    return Middle(HitsNearCentre([&](Point at) { return CObjectManager::GetObjAtScreenLoc(at) == &object; }));
}

std::optional<Point> ScreenPointOnLand(Location tile)
{
    return Middle(HitsNearCentre([&](Point at) {
        const CDrawItem* pUnder = DrawManager::GetItemAtScreenLoc(at, false);
        return pUnder && pUnder->IsLand() && pUnder->position == tile;
    }));
}
