// How items look: their place on the screen, the pixel operation that paints them, and which pixels are theirs.
#include "world/obj.h"

#include "render/circle_trans.h"
#include "render/draw_manager.h"
#include "render/highlights.h"
#include "render/land_tile.h"
#include "render/skip_draw.h"
#include "shared/base/hue.h"
#include "shared/base/settings.h"
#include "world/player.h"
#include "world/tile_data.h"

namespace {

constexpr int kCensoredFleshArt = 24871;
constexpr Hue kUnderMouseHue = 54;
constexpr Hue kLastVisibleHue = 60000;

// A stack without a pile's picture is painted a second time, so far off.
constexpr Point kSecondCopy{5, 5};

// Blank items are neither painted nor hit, since PaintItem and HitTest both ask here first. The
// marker range includes both ends: 8610 is blank, 8611 is not.
bool IsBlank(const CObj& item)
{
    constexpr Graphic kFirstMarker = 8600;
    constexpr Graphic kLastMarker = 8610;
    return item.graphic() == kBlankGraphic || (item.graphic() >= kFirstMarker && item.graphic() <= kLastMarker);
}

// Painting, bounds and hit testing all take their picture from here. If one of them used the
// item's own art while flesh is censored, its rectangle or clickable pixels would no longer match
// what is shown.
ItemArt ShownArt(const CObj& item)
{
    return gCensorFlesh && item.IsFlesh() ? SkipDrawHandler::GetArt(kCensoredFleshArt) : item.GetArtImage();
}

bool IsInGhostView(const CObj& item)
{
    const CDynamicObj* pDynamic = AsDynamic(&item);
    return (pDynamic && pDynamic->statusFlags & StatusFlag::Hidden) || IsPlayerGhost();
}

PixelOp OperationFor(uint32_t tileFlags, bool hued)
{
    // An item without a hue never reaches the partial operations, so this matters only when `hued`
    // is set.
    const bool greysOnly = tileFlags & TileFlag::PartialHue;
    if (!(tileFlags & TileFlag::Translucent))
        return !hued ? PixelCopy : greysOnly ? PixelHueGrey : PixelHue;

    // No operation both hues foliage and lets the player show through.
    if (tileFlags & TileFlag::Foliage)
        return hued ? PixelCopy : PixelBlend75Dest;
    return !hued ? PixelBlend75 : greysOnly ? PixelHueGreyBlend75 : PixelHueBlend75;
}

// Also sets the hue for it.
PixelOp ChooseOperation(const CObj& item, uint32_t tileFlags)
{
    const bool ghostly = IsInGhostView(item);
    const Hue hue = ghostly ? kGhostHue : item.hue & kHueNumberMask;
    const bool underMouse = item.IsDynamic() && gItemUnderMouse.get() == &item;
    SetDrawHue(underMouse ? kUnderMouseHue : hue);
    // Tests the item's hue rather than the pointer's, so unhued blood stays censored under the
    // mouse too.
    if (hue == 0 && gCensorBlood && item.IsBlood())
        return PixelCensorBlood;
    // Ghost view passes no tile flags, so partial hueing, translucency and foliage have no say
    // there.
    return OperationFor(ghostly ? 0 : tileFlags, hue != 0 || underMouse);
}

void PaintItem(const CObj& item, uint32_t tileFlags, const Rect& clip)
{
    if (IsBlank(item) || tileFlags & TileFlag::NeverDrawn)
        return;
    const Point at = item.bounds.corner() - ViewCorner();
    const ItemArt art = ShownArt(item);
    // Without art the graphic is drawn as a land tile number, in greys in ghost view. This path
    // returns before the hue limit is tested.
    if (!art)
        return (IsInGhostView(item) ? DrawLandTileMapped : DrawLandTile)(item.graphic(), at, clip);
    if (item.hue > kLastVisibleHue)
        return;

    const PixelOp op = ChooseOperation(item, tileFlags);
    const bool inCircle = gUseCircleTrans && op != PixelBlend75Dest && IsUnderCircleTrans(item);
    const auto draw = inCircle ? DrawArtCircleTrans : SkipDrawHandler::DrawClipped;
    draw(op, art, clip, at);
    if (item.IsDrawnDoubled())
        draw(op, art, clip, at + kSecondCopy);
}

} // namespace

void CObj::CalcScreenRect()
{
    const Point tileTop{column * kHalfTile, row * kHalfTile - position.z * kPixelsPerZ};
    const ItemArt art = ShownArt(*this);
    if (!art) {
        // The land diamond of the cell, as the land itself lies; one at the item's anchor would straddle two cells.
        bounds = Rect::At(tileTop - Point{kHalfTile, 0}, {kTileSide, kTileSide});
        return;
    }
    // The second copy widens the rectangle, while the bottom edge stays 43 pixels below the tile's
    // top. Doubled art of 30 by 40 gives 35 by 45, placed 17 left of the tile's top and 2 above
    // it.
    const Point extra = IsDrawnDoubled() ? kSecondCopy : Point{};
    const Size size{art.width() + extra.x, art.height() + extra.y};
    bounds = Rect::At(tileTop + Point{-size.width / 2, kTileSide - 1 - size.height}, size);
}

void CObj::DrawClip(const Rect& clip)
{
    PaintItem(*this, GetTileFlags(), clip);
}

void CObj::DrawSeeThrough(const Rect& clip) const
{
    // The flag is added for this painting only; the item's tile data stays as it is.
    PaintItem(*this, GetTileFlags() | TileFlag::Translucent, clip);
}

void CMultiPreviewObj::DrawClip(const Rect& clip)
{
    DrawSeeThrough(clip);
}

bool CObj::HitTest(Point at) const
{
    if (IsBlank(*this))
        return false;
    const ItemArt art = ShownArt(*this);
    if (!art)
        return CDrawItem::HitTest(at);
    // The second copy is tested by moving the point back: (7, 9) also asks for art pixel (2, 4).
    const Point inArt = at - bounds.corner();
    return SkipDrawHandler::PixelAt(art, inArt) != 0 ||
           (IsDrawnDoubled() && SkipDrawHandler::PixelAt(art, inArt - kSecondCopy) != 0);
}

Point CDynamicObj::GetScreenAnchor() const
{
    // Relies on CalcScreenRect having set the bounds, which for a doubled item include its second
    // copy.
    return bounds.centre();
}
