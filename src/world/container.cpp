/*
 * Keeps a container's contents in the order they are drawn in, and cuts the part of a large
 * picture below the feet into strips painted from cells further down. Insert chooses the order by
 * the container's graphic. AddBigMobComponents makes the strips, each of which paints by calling
 * its owner's DrawClip with gBigMobDrawing set. The strips hold a plain reference to the owner, so
 * RemoveFromDrawList and the destructor release them while it still exists.
 */
#include "world/container.h"

#include "render/draw_manager.h"
#include "shared/base/gumps.h"

bool gLoadingContainerContents = false;
bool gBigMobDrawing = false;

namespace {

constexpr Graphic kGameBoardGraphic = 4006;
constexpr Graphic kSpellbookGraphics[] = {3834, 3643};

} // namespace

CBigMobComponent::CBigMobComponent(Point tile, int stripTop, int stripBottom, CContainerObj& owner) : owner_(owner)
{
    owner.bigMobComponents.PushFront(*this);
    position = {tile.x, tile.y, owner.position.z};
    bounds = {owner.bounds.left, stripTop, owner.bounds.right, stripBottom};
    column = owner.column;
    // The row comes from the strip's own, lower tile, while column and priority are the owner's.
    row = position.row();
    priority = owner.priority;
}

CBigMobComponent::~CBigMobComponent()
{
    RemoveFromDrawList();
    owner_.bigMobComponents.Remove(*this);
}

void CBigMobComponent::DrawClip(const Rect& clip)
{
    // The bounds are world-screen rows and the clip is in view rows. A strip from 500 to 520 with
    // gViewTop at 400 covers view rows 100 to 120, and a clip ending at 110 leaves 100 to 110.
    const Rect strip = clip.clipped({clip.left, bounds.top - gViewTop, clip.right, bounds.bottom - gViewTop});
    if (strip.empty())
        return;
    gBigMobDrawing = true;
    owner_.DrawClip(strip);
    gBigMobDrawing = false;
}

bool CBigMobComponent::IsHidden() const
{
    return owner_.IsHidden();
}

// The keys stay those that were taken from the owner.
void CBigMobComponent::AddToDrawList()
{
    RemoveFromDrawList();
    AddToDrawListAt(DrawTile());
}

CContainerObj::CContainerObj(Serial objectSerial, Graphic itemGraphic, int8_t itemFrameOffset, bool keep)
    : CDynamicObj(objectSerial, itemGraphic, itemFrameOffset)
{
    if (!keep)
        gDynamicObjects.Remove(*this);
}

CContainerObj::~CContainerObj()
{
    gDynamicObjects.Remove(*this);
    CDynamicObj::RemoveFromWorld();
    // Called while bigMobComponents still exists, because each strip unlinks itself from that list
    // as it goes.
    CContainerObj::RemoveFromDrawList();
    if (CGump* pWindow = containerGump) {
        pWindow->owner = nullptr; // some windows take their container with them
        delete pWindow;
    }
    DeleteContents();
}

bool CContainerObj::IsSpellbook() const
{
    return std::count(std::begin(kSpellbookGraphics), std::end(kSpellbookGraphics), graphic()) != 0;
}

void CContainerObj::DeleteContents()
{
    for (CDynamicObj* pItem : contents)
        pItem->Release();
}

// A container without an order of its own gets the newest item first, and so on top.
void CContainerObj::Insert(CDynamicObj& item)
{
    if (graphic() == kVendorContainerGraphic)
        InsertByX(item);
    else if (graphic() == kGameBoardGraphic)
        InsertByY(item);
    else if (IsSpellbook())
        InsertByAmount(item);
    else
        contents.PushFront(item);
}

void CContainerObj::InsertByX(CDynamicObj& item)
{
    InsertInOrder(item, [](const CDynamicObj& any) { return any.position.x; });
}

// The lowest on the board comes first, and so is drawn on top.
void CContainerObj::InsertByY(CDynamicObj& item)
{
    // Negated because the order is ascending: y 90 gives -90 and goes before y 40 with -40.
    InsertInOrder(item, [](const CDynamicObj& any) { return -any.position.y; });
}

void CContainerObj::InsertByAmount(CDynamicObj& item)
{
    InsertInOrder(item, [](const CDynamicObj& any) { return int{any.amount}; });
}

void CContainerObj::InsertInOrder(CDynamicObj& item, int (*key)(const CDynamicObj&))
{
    CDynamicObj* pSuccessor = contents.first();
    // Passes equal keys, so items with the same key stay in order of arrival: a new 20 among 10,
    // 20, 30 goes just before the 30. If no key is larger, the successor is null and the item goes
    // to the end.
    while (pSuccessor && key(*pSuccessor) <= key(item))
        pSuccessor = contents.next(*pSuccessor);
    contents.InsertBefore(pSuccessor, item);
}

Point CContainerObj::DrawTile() const
{
    // With a span of 2, tile (100, 50) becomes (102, 48).
    return position.tile() + Point{extraCellSpan, -extraCellSpan};
}

void CContainerObj::AddBigMobComponents()
{
    if (!inDrawList)
        return;

    // No more strips than the table has cells to put them in, whatever the picture claims.
    const int bottom = std::min(bounds.bottom, feetRow + DrawMapThingie::kSide * kTileSide);
    Point tile = DrawTile();
    // If kTileSide were 20, feet at 300 and a bottom at 350 would give strips 300 to 320, 320 to
    // 340 and 340 to 350, each one tile further down. A picture that ends at the feet gives none.
    for (int top = feetRow; top < bottom; top += kTileSide) {
        tile += {1, 1};
        (new CBigMobComponent(tile, top, std::min(bottom, top + kTileSide), *this))->AddToDrawList();
    }
}

void CContainerObj::RemoveFromDrawList()
{
    for (CBigMobComponent* pPiece : bigMobComponents)
        pPiece->Release();
    CDynamicObj::RemoveFromDrawList();
}

void CContainerObj::ShiftAcrossSeam(Point tiles)
{
    CDynamicObj::ShiftAcrossSeam(tiles);
    // feetRow is an absolute world-screen row, so it has to move by the same step as the object or
    // the strips would start at the wrong height.
    feetRow += TilesToPixels(tiles).y;
}
