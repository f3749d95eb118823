/*
 * Paints a box and its label into one frame. The label is drawn once at construction; later
 * repaints replace the box part alone, choosing its art from state, disabled and the hover flag. A
 * release of the button flips the state, repaints and then tells the parent, so the parent reads
 * the new state.
 */
#include "ui/toggle_control_gump.h"

#include "app/main_window.h"
#include "render/skip_draw.h"
#include "shared/base/mouse.h"

namespace {

constexpr int kLabelGap = 4;
constexpr int kLabelDrop = 2;

} // namespace

CToggleControlGump::CToggleControlGump(const ToggleLayout& layout, std::string_view label, bool on)
    : CGump("ToggleControl gump", layout.at), state(on), art(layout.art), disabledArt(layout.disabledArt),
      hoverArt(layout.hoverArt)
{
    gumpArt = art.off;
    const Size box = GetGumpArtSize(art.off);
    const TextMetrics text = FontManager::CalcInfo(layout.style.font, label);
    size = {RoundUp(box.width + kLabelGap + text.width, 2), box.height};

    const Bitmap& bitmap = CreateFrame(0, size, "ToggleControl frame0 pBMP");
    const Point baseLine{box.width + kLabelGap, (box.height - text.height) / 2 + text.baseLine + kLabelDrop};
    FontManager::DrawStringBufLine(baseLine, layout.style, label, bitmap, bounds());
    Redraw();
}

void CToggleControlGump::Redraw()
{
    const Size box = GetGumpArtSize(art.off);
    // Clearing stops within the gap before the label, which is not drawn again: a box 19 wide
    // clears 20 columns, and the label starts at 23.
    FillPixels(frame(), {0, 0, RoundUp(box.width, 2), box.height}, 0);
    // Hover art, where there is one, wins over the disabled art.
    const ToggleArt& shown = hovered_ && hoverArt.off != 0 ? hoverArt : disabled ? disabledArt : art;
    DrawGumpArt(PixelCopyTransparent, state ? shown.on : shown.off, {}, frame());
}

void CToggleControlGump::HandleLButtonDown(Point at)
{
    if (RaiseParent())
        grab = at;
}

void CToggleControlGump::HandleLButtonUp(Point)
{
    // The capture is released first, so a disabled box does not keep the mouse.
    MouseManager::SetCapture(nullptr);
    if (disabled)
        return;
    state = !state;
    Redraw();
    if (parent())
        parent()->HandleChildChanged(*this);
}

void CToggleControlGump::HandleMouseMove(Point)
{
    SetHovered(true);
    if (!disabled)
        ResetCursor(0);
}

void CToggleControlGump::SetHovered(bool hovered)
{
    if (std::exchange(hovered_, hovered) != hovered && hoverArt.off != 0)
        Redraw();
}
