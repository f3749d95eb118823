// A gump's pictures: making its frames, drawing them, and finding what lies under a point.
#include "shared/base/gumps.h"

#include "render/back_buffer.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/objects.h"
#include "world/obj.h"

namespace {

// What an item gump shows: its owner, or the item in the player's hand.
ItemArt ShownItemArt(const CGump& gump)
{
    if (gump.IsDragGump())
        return GetItemArt(gDragItemGraphic + gDragItemGraphicInc);
    const CObj* pItem = AsObj(gump.owner.get());
    return pItem ? GetItemArt(pItem->shownGraphic()) : ItemArt{};
}

bool CanBeHit(const CGump& child, const CGump& parent)
{
    // A button belongs to one of the two views, minimised or full, and can be hit only while the
    // parent is in that view; other children pass in both. Page 0 means on every page.
    const bool inThisView = !child.IsButtonGump() || child.minimised == parent.minimised;
    return child.visible && inThisView && (child.page == 0 || child.page == parent.page);
}

// On the screen, everything that the gump and its children can paint.
Rect PaintedArea(const CGump& gump)
{
    Rect area = gump.screenRect();
    if (gump.minimised)
        area = area.united(Rect::At(area.corner(), gump.minimisedSize));
    // A visible child may reach outside its parent, so its own area is added, with its children's
    // in turn. A hidden child leaves out its whole branch. Pages are not looked at.
    for (const CGump* pChild = gump.firstChild(); pChild; pChild = pChild->next()) {
        if (pChild->visible)
            area = area.united(PaintedArea(*pChild));
    }
    return area;
}

} // namespace

Bitmap& CGump::CreateFrame(int index, Size extent, const char* pTag)
{
    // The list grows to reach the index and never shrinks here. Growing can move the bitmaps, so
    // don't hold a returned reference across a later call with a higher index.
    if (index >= std::ssize(frames))
        frames.resize(index + 1);
    return frames[index] = Bitmap(extent, pTag);
}

Bitmap& CGump::CreateFrameFromArt(int index, GumpArt art, const char* pTag)
{
    Bitmap& bitmap = CreateFrame(index, GetGumpArtSize(art), pTag);
    DrawGumpArt(PixelCopyTransparent, art, {}, bitmap);
    return bitmap;
}

PixelView CGump::frame(int index) const
{
    // An index without a frame gives an empty view, so Draw needs no check of its own for a gump
    // that has no frames.
    return index >= 0 && index < std::ssize(frames) ? frames[index].view() : PixelView{};
}

bool CGump::HitTest(Point at) const
{
    if (at.x < 0 || at.y < 0)
        return false;
    // The first kind that fits decides: item art, then gump art (number 0 counts as art), then the
    // bounds. A gump that is transparent also needs a hit in its current frame's pixels.
    if (IsItemGump())
        return SkipDrawHandler::PixelAt(ShownItemArt(*this), at) != 0;
    if (gumpArt >= 0)
        return GetGumpArtPixel(gumpArt, at) != 0;
    return bounds().contains(at) && (!IsTransparent() || HitTestFramePixels(at, currentFrame));
}

bool CGump::HitTestChildren(Point at) const
{
    const Point onScreen = GumpToScreenCoords(at);
    for (const CGump* pChild = pFirstChild_; pChild; pChild = pChild->next()) {
        if (CanBeHit(*pChild, *this) && pChild->HitTest(pChild->ScreenToGumpCoords(onScreen)))
            return true;
    }
    return false;
}

CGump* CGump::GetGumpAt(Point at, const CGump* pExcluded)
{
    if (!HitTest(at))
        return nullptr;
    const Point onScreen = GumpToScreenCoords(at);
    for (CGump* pGump = pFirstChild_; pGump; pGump = pGump->next()) {
        if (!CheckPointer(pGump, "CGump::GetGumpAt", "pGump", "returning FALSE."))
            return nullptr;
        // The exclusion covers direct children only, as the call further down does not pass it on.
        if (pGump == pExcluded || !CanBeHit(*pGump, *this))
            continue;
        // The first child hit wins, and the search goes on inside it. Its siblings are not tried
        // after that, even if none of its own children is hit.
        if (const Point inChild = pGump->ScreenToGumpCoords(onScreen); pGump->HitTest(inChild))
            return pGump->GetGumpAt(inChild);
    }
    return this;
}

void CGump::SaveBackground(const Rect& clip)
{
    if (!visible)
        return;
    const Rect area = PaintedArea(*this).clipped({0, 0, gScreenWidth, gScreenHeight}).clipped(clip);
    if (area.empty())
        return;
    // Set only when some part lies on the screen and inside the clip.
    drawn = true;
    CGumpManager::SaveBackgroundRect(area);
}

void CGump::Draw(const Rect& clip)
{
    if (!visible)
        return;
    SkipDrawHandler::SetTarget(gBackBuffer);
    DrawPixels(frame(currentFrame), clip.clipped(screenRect()), IsTransparent() ? PixelCopyTransparent : PixelCopy);
    // The children get the caller's clip, not one cut to this gump, so they can paint beyond its
    // edges, as PaintedArea allows for.
    DrawChildren(clip);
}

void CGump::DrawPixels(PixelView pixels, const Rect& clip, PixelOp operation, Point at) const
{
    BlitBitmapClipped(operation, pixels, clip, GumpToScreenCoords(at), gBackBuffer);
}

void CGump::DrawArt(GumpArt art, const Rect& clip, PixelOp operation, Point at) const
{
    DrawGumpArtClipped(operation, art, clip, GumpToScreenCoords(at), gBackBuffer);
}

void CGump::DrawChildren(const Rect& clip)
{
    for (CGump* pChild : childrenBackToFront())
        pChild->Draw(clip);
}
