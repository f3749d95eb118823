/*
 * Writes the text once into the background bitmap, inside the rectangle belonging to that art.
 * SetBackground must come first, since it supplies the bitmap that the text goes into.
 */
#include "ui/sign_gump.h"

#include "shared/base/gumps_manager.h"
#include "text/font_manager.h"
#include "world/draw_item.h"

namespace {

constexpr TextStyle kSignText{.font = 1, .hue = kInkHue};

} // namespace

CSignGump::CSignGump(Point at, GumpArt art, std::string_view text, CDrawItem* pSign) : CWindowGump("sign gump", at)
{
    owner = pSign;
    const Bitmap& bitmap = SetBackground(art, "sign frame0 pBMP");
    const Rect area = GetContainerItemRect(art);
    FontManager::DrawstringBuf(area.corner(), kSignText, text, {.width = area.width() + 1}, bitmap, area);
}
