// The root of everything that stands in the world and is painted through the draw list. How each class looks on screen
// (DrawClip, CalcScreenRect, IsHidden, HitTest, GetScreenAnchor) is defined under render/.
#pragma once

#include "app/core/live_object.h"
#include "app/core/types.h"
#include "world/location.h"

class CDrawItem : public LiveObject {
public:
    virtual ~CDrawItem();

    // The only way an object is given up. One that came from a pool goes back to it.
    virtual void Release();

    // The clip is in game-area pixels.
    virtual void DrawClip(const Rect& clip) = 0;

    // Fills `bounds`.
    virtual void CalcScreenRect() = 0;

    virtual bool IsHidden() const { return !inDrawList; }

    // Hidden foliage is still painted, see-through.
    virtual bool IsPaintedWhenHidden() const { return false; }

    // Whether a world-screen point that lies within the bounds is on the item. Here: on its land diamond.
    virtual bool HitTest(Point at) const;

    // Both mark the item's rectangle dirty. Adding an item that is in the list inserts it anew.
    virtual void AddToDrawList();
    virtual void RemoveFromDrawList();

    // Marks the bounds dirty, if the item is in the draw list.
    void Invalidate() const;

    virtual bool IsObj() const { return false; }
    virtual bool IsLand() const { return false; }
    virtual bool IsStretched() const { return false; }
    virtual bool IsMobile() const { return false; }
    virtual bool IsPlayer() const { return false; }
    virtual bool IsContainer() const { return false; }
    virtual bool IsEffect() const { return false; }
    virtual bool IsBigMobComponent() const { return false; }

    // False only for a static item, so true for land as well: AsDynamic is the test for a server item.
    virtual bool IsDynamic() const { return true; }

    virtual uint32_t GetTileFlags() const { return 0; }
    virtual int GetTopZ() const { return position.z; }
    virtual int GetBaseZ() const { return position.z; }
    virtual int GetEdgeZ(int /*direction*/) const { return position.z; }

    virtual void RemoveFromWorld() {}

    // Follows the view centre across the seam of the map. The item stays in its draw cell.
    virtual void ShiftAcrossSeam(Point tiles);

    Rect bounds; // world-screen pixels
    CDrawItem* nextDraw = nullptr;
    CDrawItem* prevDraw = nullptr;
    bool inDrawList = false;
    Location position;

    // The draw keys, as of the last AddToDrawList.
    int column = 0;
    int row = 0;
    int priority = 0;

protected:
    CDrawItem() = default;

    // Within a cell, the lower priority is painted first.
    virtual int DrawPriority() const { return position.z; }

    // The tile whose cell holds the item; CalcScreenRect has run by then.
    virtual Point DrawTile() const { return position.tile(); }

    // Inserts the item into the cell of this tile, and marks it dirty unless it is hidden.
    void AddToDrawListAt(Point tile);

    // The warning for an item that heads another cell than its own.
    virtual void ReportWrongCell() const;

private:
    void InvalidateIfPainted() const;
};

// Takes an item out of the draw list while what it shows is changed, so that its old and its new rectangle are both
// repainted. An item that was not in the list stays out.
class RedrawScope {
public:
    explicit RedrawScope(CDrawItem& item, bool needed = true) : item_(item), wasListed_(needed && item.inDrawList)
    {
        if (wasListed_)
            item_.RemoveFromDrawList();
    }

    RedrawScope(const RedrawScope&) = delete;
    RedrawScope& operator=(const RedrawScope&) = delete;

    ~RedrawScope()
    {
        if (wasListed_)
            item_.AddToDrawList();
    }

private:
    CDrawItem& item_;
    bool wasListed_;
};
