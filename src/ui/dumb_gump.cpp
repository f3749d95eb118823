/*
 * Composes the picture once into the gump's own frame, or, when an item graphic is given, draws
 * that item's art straight to the back buffer on every draw.
 */
#include "ui/dumb_gump.h"

#include "render/back_buffer.h"
#include "render/skip_draw.h"
#include "shared/base/settings.h"

CDumbGump::CDumbGump(Point at, Size extent, const DumbPicture& picture)
    : CGump("dumb gump", at, extent), itemGraphic_(picture.itemGraphic)
{
    gumpArt = 0;
    // The frame keeps the extent asked for; a larger item enlarges only the gump's size below.
    const Bitmap& bitmap = CreateFrame(0, extent, "dumb frame0");
    BlitBitmap(PixelCopy, picture.pixels, {}, bitmap);
    if (picture.art != kOwnFrames)
        DrawGumpArt(PixelCopy, picture.art, {}, bitmap);

    // The background is saved only within the gump's size.
    if (itemGraphic_)
        size = bounds().united(Rect::At({}, GetItemArt(*itemGraphic_).size())).size();
}

void CDumbGump::Draw(const Rect& clip)
{
    if (!visible)
        return;
    // An item ignores both the frame and the translucent flag.
    if (itemGraphic_) {
        SkipDrawHandler::SetTarget(gBackBuffer);
        SkipDrawHandler::DrawClipped(gUse565 ? PixelTo565 : PixelCopy, GetItemArt(*itemGraphic_), clip,
                                     screenPosition());
    } else {
        DrawPixels(frame(), clip, translucent ? PixelBlend75Transparent : PixelCopyTransparent);
    }
}
