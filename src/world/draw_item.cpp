/*
 * Keeps a doubly linked list for each draw cell in painting order. Adding takes the draw keys and
 * bounds afresh and walks the cell to the item's place; removing unlinks it. Both mark the bounds
 * dirty as they stand, so an item's looks are changed while it is out of the list, or its old
 * picture would stay.
 */
#include "world/draw_item.h"

#include "app/core/report.h"
#include "render/dirty_rects.h"
#include "render/draw_manager.h"

namespace {

// At equal priority land comes first; otherwise a newcomer is painted after those that are there.
bool IsPaintedBefore(const CDrawItem& newcomer, const CDrawItem& other)
{
    if (newcomer.priority != other.priority)
        return newcomer.priority < other.priority;
    return newcomer.IsLand() && !other.IsLand();
}

// Searches the whole table, since the item's tile no longer tells which cell it heads.
void DropFromEveryHead(const CDrawItem& item)
{
    for (auto& cells : DrawMapThingie::table) {
        for (CDrawItem*& pHead : cells) {
            if (pHead == &item)
                pHead = item.nextDraw;
        }
    }
}

} // namespace

CDrawItem::~CDrawItem()
{
    // The derived part is gone by now, so DrawTile and ReportWrongCell are this class's own as
    // well.
    CDrawItem::RemoveFromDrawList();
}

void CDrawItem::Release()
{
    delete this;
}

void CDrawItem::AddToDrawList()
{
    if (inDrawList)
        RemoveFromDrawList();
    column = position.column();
    row = position.row();
    priority = DrawPriority();
    inDrawList = true;
    CalcScreenRect();
    AddToDrawListAt(DrawTile());
}

void CDrawItem::AddToDrawListAt(Point tile)
{
    CDrawItem*& pHead = DrawMapThingie::CellOf(tile);
    prevDraw = nullptr;
    nextDraw = pHead;
    // Among priorities 0, 5 and 7, a newcomer of 5 stops before the 7, but land of 5 stops before
    // a 5 that is not land.
    while (nextDraw && !IsPaintedBefore(*this, *nextDraw)) {
        prevDraw = nextDraw;
        nextDraw = nextDraw->nextDraw;
    }
    (prevDraw ? prevDraw->nextDraw : pHead) = this;
    if (nextDraw)
        nextDraw->prevDraw = this;
    inDrawList = true;
    InvalidateIfPainted();
}

void CDrawItem::RemoveFromDrawList()
{
    if (!inDrawList)
        return;
    // Must come before inDrawList is cleared, as Invalidate passes over unlisted items.
    InvalidateIfPainted();

    if (nextDraw)
        nextDraw->prevDraw = prevDraw;
    if (prevDraw) {
        prevDraw->nextDraw = nextDraw;
    } else if (CDrawItem*& pHead = DrawMapThingie::CellOf(DrawTile()); pHead == this) {
        pHead = nextDraw;
    } else {
        ReportWrongCell();
        DropFromEveryHead(*this);
    }
    inDrawList = false;
    nextDraw = prevDraw = nullptr;
}

void CDrawItem::Invalidate() const
{
    if (inDrawList)
        DirtyRect(bounds.moved(-ViewCorner()));
}

void CDrawItem::InvalidateIfPainted() const
{
    if (!IsHidden() || IsPaintedWhenHidden())
        Invalidate();
}

void CDrawItem::ShiftAcrossSeam(Point tiles)
{
    position = position.moved(tiles);
    // The same change that column() and row() would show for the new position.
    column += tiles.x - tiles.y;
    row += tiles.x + tiles.y;
    bounds = bounds.moved(TilesToPixels(tiles));
}

void CDrawItem::ReportWrongCell() const
{
    ZOReport::warning("CDrawItem::RemoveFromDrawList(): code would have asserted because "
                      "'DrawMapThingie::table[locY][locX] == this' evaluates to 0. Game masters meet this often.\n");
}
