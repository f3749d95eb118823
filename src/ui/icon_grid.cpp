#include "ui/icon_grid.h"

#include "render/back_buffer.h"
#include "shared/base/gumps.h"
#include "shared/base/settings.h"

std::vector<int> gIconSlotX;
std::vector<int> gIconSlotY;

namespace {

constexpr Size kIconCell{96, 64};
constexpr Point kFirstSlot{16, 16};

// Room for a whole icon is left at the right and bottom edges.
constexpr Size kEdgeMargin{112, 80};

constexpr int kClearedFrame = 2;

bool IsTaken(Point slot)
{
    for (size_t index = 0; index < gIconSlotX.size(); ++index) {
        if (gIconSlotX[index] == slot.x && gIconSlotY[index] == slot.y)
            return true;
    }
    return false;
}

void Take(Point slot)
{
    if (gIconSlotX.size() == gIconSlotX.capacity()) {
        gIconSlotX.reserve(gIconSlotX.size() + kIconSlotGrowth);
        gIconSlotY.reserve(gIconSlotY.size() + kIconSlotGrowth);
    }
    gIconSlotX.push_back(slot.x);
    gIconSlotY.push_back(slot.y);
}

} // namespace

size_t IconSlotCount()
{
    return gIconSlotX.size();
}

void FindFreeIconSlot(Point& slot)
{
    const Point limit{gScreenWidth - kEdgeMargin.width, gScreenHeight - kEdgeMargin.height};
    if (limit.x <= kFirstSlot.x)
        return;
    for (int x = kFirstSlot.x; x < limit.x; x += kIconCell.width) {
        for (int y = kFirstSlot.y; y < limit.y; y += kIconCell.height) {
            if (!IsTaken({x, y})) {
                Take({x, y});
                slot = {x, y};
                return;
            }
        }
    }
}

void ReleaseIconSlot(Point slot)
{
    for (size_t index = 0; index < gIconSlotX.size(); ++index) {
        if (gIconSlotX[index] == slot.x && gIconSlotY[index] == slot.y) {
            gIconSlotX.erase(gIconSlotX.begin() + static_cast<std::ptrdiff_t>(index));
            gIconSlotY.erase(gIconSlotY.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
    }
}

// Minimising an icon or restoring a full window changes nothing, so that no caller can lose the normal position.
void MinimizeGump(CGump& window)
{
    if (window.minimised)
        return;
    if (window.iconSlot == Point{} && gAutoArrangeMinimized) {
        FindFreeIconSlot(window.iconSlot);
        window.minimisedPosition = window.iconSlot;
    }
    window.restorePosition = window.position;
    window.minimised = true;
    window.position = window.minimisedPosition;
}

// The frame may be smaller than the window; only its own pixels are cleared.
void MinimizeGumpClearFrame(CGump& window)
{
    if (window.minimised)
        return;
    if (std::ssize(window.frames) > kClearedFrame)
        window.frames[kClearedFrame].Clear();
    MinimizeGump(window);
}

// The window keeps its place in the grid, so that it goes back there when it is minimised again. The place stays
// taken until the window's destructor gives it back: were it free meanwhile, another window's icon could take it and
// the two icons would lie on top of each other once this one is minimised again.
void RestoreGump(CGump& window)
{
    if (!window.minimised)
        return;
    window.minimisedPosition = window.position;
    window.minimised = false;
    window.position = window.restorePosition;
}
