// How effects are painted: as draw items among the world's objects, or on the mobile that they cling to.
#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/effects.h"
#include "render/rotated_art.h"
#include "render/skip_draw.h"
#include "world/mobile.h"
#include "world/tile_data.h"

namespace {

// The picture's top-left corner, unturned, is in game-area pixels.
void DrawEffectArt(const ItemArt& art, Point corner, int angle, uint32_t hue, uint32_t renderMode, const Rect& clip)
{
    if (!art)
        return;
    // Modes other than the normal one mix through a blend table, so it must be selected before
    // either path below draws.
    const bool normal = SkipDrawHandler::IsNormalRenderMode(static_cast<int>(renderMode));
    if (!normal)
        SkipDrawHandler::SelectBlendTable(static_cast<int>(renderMode));
    // The hue goes in as a table entry just as it stands, without the subtraction that SetDrawHue
    // makes: hue 5 uses entry 5 here.
    gDrawHue = static_cast<int>(hue);
    // Only the low byte of the angle counts, as 256 units make a full turn. An unturned picture
    // takes the plain clipped copy.
    if ((angle & 0xFF) == 0) {
        const PixelOp op = hue != 0 ? (normal ? PixelHueFromGreen : PixelHueFromGreenBlendTable)
                                    : (normal ? PixelCopy : PixelBlendTable);
        SkipDrawHandler::DrawClipped(op, art, clip, corner);
        return;
    }
    Rect turned{0, 0, art.width(), art.height()};
    CalcRotatedArtRect(angle, turned);
    if (hue != 0 && normal)
        DrawRotatedArtGrey(art, turned, corner, angle, clip, gDrawHue);
    else if (hue != 0)
        DrawRotatedArtHued(art, turned, corner, angle, clip, gDrawHue);
    else if (normal)
        DrawRotatedArt(art, turned, corner, angle, clip);
    else
        DrawRotatedArtBlended(art, turned, corner, angle, clip);
}

Size PictureSize(const CMissileGump& effect)
{
    // The graphic of lightning numbers a gump and that of the other forms an item picture, so the
    // sizes come from different art.
    return effect.isLightning() ? GetGumpArtSize(effect.currentGraphic()) : GetItemArt(effect.currentGraphic()).size();
}

// Top-left of the unturned picture, in game-area pixels: the anchor is its bottom centre.
Point PictureCorner(const CMissileGump& effect)
{
    const Size size = PictureSize(effect);
    // A picture 44 wide and 60 high with its anchor at (100, 200) has its corner at (78, 140).
    return effect.anchor() - Point{size.width / 2, size.height};
}

} // namespace

CMissileDrawItem::CMissileDrawItem(CMissileGump& effect, Location at)
    : pEffect(&effect), worldX(at.x), worldY(at.y), worldZ(at.z)
{
    position = at;
}

CMissileDrawItem::~CMissileDrawItem()
{
    // When the effect goes first, its destructor has already cleared pEffect and nothing is called
    // back. When the item goes first, the effect is told, and Update() deletes an effect that has
    // lost its item.
    if (pEffect && pEffect->drawItem() == this)
        pEffect->ForgetDrawItem();
    RemoveFromDrawList();
}

uint32_t CMissileDrawItem::GetTileFlags() const
{
    return TileFlag::Transparent;
}

void CMissileDrawItem::CalcScreenRect()
{
    if (!pEffect) {
        bounds = {};
        return;
    }
    const Size size = PictureSize(*pEffect);
    const Point corner = PictureCorner(*pEffect);
    Rect box = Rect::At(corner, size);
    if (pEffect->angle() != 0 && size.width > 0)
        CalcRotatedArtRect(pEffect->angle(), box);
    // The box was in game-area pixels until now. The bounds include the view's corner, which
    // DrawClip takes off again for lightning.
    bounds = box.moved(ViewCorner());
}

void CMissileDrawItem::DrawClip(const Rect& clip)
{
    if (!pEffect)
        return;
    const CMissileGump& effect = *pEffect;
    if (effect.isLightning()) {
        // The light pass converts the world to 5:6:5 where that is configured, so the flash is drawn as 5:5:5.
        DrawGumpArtInWorld(PixelCopyTransparent, effect.currentGraphic(), clip, bounds.corner() - ViewCorner(),
                           gBackBuffer);
        return;
    }
    // The corner is worked out anew, because the bounds of a turned picture need not start where
    // the unturned picture does.
    DrawEffectArt(GetItemArt(effect.currentGraphic()), PictureCorner(effect), effect.angle(), effect.hue(),
                  effect.renderMode(), clip);
}

// Visits the effects in the order they were linked, since a new clinging effect appends itself at
// the tail.
void ForEachAttachedEffect(const CMobile& mobile, const std::function<void(const AttachedEffect&)>& visit)
{
    for (const CMissileGump* pEffect = mobile.pEffects; pEffect; pEffect = pEffect->pNextClinging) {
        visit({.graphic = pEffect->currentGraphic(),
               .angle = pEffect->angle(),
               .hue = static_cast<int>(pEffect->hue()),
               .renderMode = static_cast<int>(pEffect->renderMode())});
    }
}

void DrawAttachedEffect(const AttachedEffect& effect, const Rect& box, const Rect& clip)
{
    // The box must start at the corner of the unturned picture, because the turning is done from
    // there.
    DrawEffectArt(GetItemArt(effect.graphic), box.corner() - ViewCorner(), effect.angle,
                  static_cast<uint32_t>(effect.hue), static_cast<uint32_t>(effect.renderMode), clip);
}
