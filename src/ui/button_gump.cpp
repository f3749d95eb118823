/*
 * Turns mouse events on a button into calls of its action on the parent window, and chooses the
 * picture that shows its state. Click and Toggle buttons act at the release; Repeat buttons act at
 * the press and again on mouse ticks while held. An action may delete the button, so each handler
 * finishes its own state before Act and touches the button afterwards only through a weak
 * reference.
 */
#include "ui/button_gump.h"

#include "app/main_window.h"
#include "render/skip_draw.h"
#include "shared/base/mouse.h"

namespace {

constexpr int kRepeatDelayTicks = 5;
constexpr Hue kDisabledHue = 960;

} // namespace

// Without an area the size comes from the normal art, or from the pressed art if there is no
// normal one. Only normal art makes the hit test pixel-exact, as HitTest reads that art. A given
// area is a plain rectangle, its width rounded up to even: 15 becomes 16.
CButtonGump::CButtonGump(const ButtonLayout& layout)
    : CGump("Button gump", layout.at), mode(layout.mode), action(layout.action), id(layout.id)
{
    SetArt(layout.art);
    helpTextId = layout.helpTextId;
    page = layout.page;
    if (layout.area == Size{}) {
        size = GetGumpArtSize(gumpArt != 0 ? gumpArt : pressedArt);
        pixelExact = gumpArt != 0;
    } else {
        size = {RoundUp(layout.area.width, 2), layout.area.height};
        pixelExact = false;
    }
}

void CButtonGump::SetArt(const ButtonArt& art)
{
    gumpArt = art.normal;
    pressedArt = art.pressed;
    hoverArt = art.hover;
}

// Down wins over hover, and hover over flashing. Art 0 makes Draw show nothing.
GumpArt CButtonGump::ShownArt() const
{
    if (isDown())
        return pressedArt;
    if (hovered_ && hoverArt != 0 && !disabled)
        return hoverArt;
    return gumpArt != 0 && flashOn_ && flashArt != 0 ? flashArt : gumpArt;
}

void CButtonGump::Draw(const Rect& clip)
{
    if (!visible || !screenRect().overlaps(clip))
        return;
    if (ownFrames) {
        DrawPixels(frame(currentFrame), clip);
        return;
    }
    const GumpArt art = ShownArt();
    if (art == 0)
        return;
    // Flash art keeps its own colours even on a disabled button.
    const bool greyed = disabled && art != flashArt;
    if (greyed)
        SetDrawHue(kDisabledHue);
    DrawArt(art, clip, greyed ? PixelHueTransparent : PixelCopyTransparent);
}

bool CButtonGump::HitTest(Point at) const
{
    return visible && bounds().contains(at) && (!pixelExact || ownFrames || GetGumpArtPixel(gumpArt, at) != 0);
}

// The action may delete the button.
void CButtonGump::Act()
{
    if (!parent())
        return;
    // Stored before the action runs, so that the action can read it, as ForwardButtonPress does.
    if (id)
        parent()->lastButtonId = *id;
    if (action)
        action(*parent());
}

// The last-button id stays: only a button with an id of its own writes it.
void CButtonGump::ResetHoldCount()
{
    if (parent())
        parent()->holdCount = 0;
}

void CButtonGump::HandleLButtonDown(Point)
{
    if (!RaiseParent())
        return;
    ResetHoldCount();
    held_ = true;
    // A toggle does not change at the press; it flips at the release.
    if (disabled || mode == ButtonMode::Toggle)
        return;
    SetDown(true);
    if (mode == ButtonMode::Repeat) {
        repeatDelay_ = kRepeatDelayTicks;
        Act();
    }
}

void CButtonGump::HandleLButtonUp(Point)
{
    held_ = false;
    MouseManager::SetCapture(nullptr);
    ResetHoldCount();

    // A button that was disabled while it was held must still come up.
    if (mode != ButtonMode::Toggle)
        SetDown(false);
    if (disabled || mode == ButtonMode::Repeat)
        return;
    if (mode == ButtonMode::Click) {
        Act();
        return;
    }
    // Flipped first, so the action already finds the new state.
    SetDown(!isDown());
    const Weak<CGump> self = this;
    Act();
    if (self && parent())
        parent()->HandleChildChanged(*this);
}

// A delay of 5 is used up by five ticks; the sixth and each later one act.
void CButtonGump::HandleMouseTick()
{
    if (mode != ButtonMode::Repeat || !held_ || disabled)
        return;
    if (repeatDelay_ > 0)
        --repeatDelay_;
    else
        Act();
}

void CButtonGump::HandleMouseMove(Point)
{
    hovered_ = true;
    ResetCursor(0);
}

void CButtonGump::Update()
{
    // With a period of 10 and a length of 3, counts 1 to 10 are off and 11 to 14 on; 14 then
    // starts the count over.
    flashOn_ = ++flashCounter_ > flashPeriod;
    if (flashCounter_ > flashPeriod + flashLength)
        flashCounter_ = 0;
}

CButtonGump& AddButton(CGump& window, const ButtonLayout& layout)
{
    return window.AddChild<CButtonGump>(layout);
}

void AddButtons(CGump& window, std::span<const ButtonLayout> layouts)
{
    for (const ButtonLayout& layout : layouts)
        AddButton(window, layout);
}

// Buttons without an id never match; among equal ids the first child wins.
CButtonGump* FindButton(const CGump& window, int id)
{
    for (CGump* pChild = window.firstChild(); pChild; pChild = pChild->next()) {
        if (pChild->IsButtonGump() && static_cast<CButtonGump*>(pChild)->id == id)
            return static_cast<CButtonGump*>(pChild);
    }
    return nullptr;
}

void ForwardButtonPress(CGump& window)
{
    window.HandleButtonPress(window.lastButtonId);
}
