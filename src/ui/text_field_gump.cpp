/*
 * Handles focus, hovering, caret steps and background for an input field, and leaves the wider
 * decisions to its parent. Presses, changes and the Tab, Enter and Escape keys are passed up to
 * it. Such a call may destroy the field, so members are used afterwards only once a weak pointer
 * shows that it still exists.
 */
#include "ui/text_field_gump.h"

#include "app/main_window.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "ui/frame_art.h"

#include <utility>

namespace {

constexpr GumpArt kFocusedFieldArt = 2444;
constexpr GumpArt kUnfocusedFieldArt = 2443;

} // namespace

CTextFieldGump::CTextFieldGump(Point at, Size extent, InputMode inputMode, int most, TextStyle textStyle)
    : CGump("InputControl gump", at, extent), mode(inputMode), maximum(most), style(textStyle)
{}

bool CTextFieldGump::HasFocus() const
{
    return gFocusGump == this;
}

void CTextFieldGump::SetHovered(bool hover)
{
    // Stores the new state and compares the old one, so repeated mouse moves cause no further
    // redraws.
    if (std::exchange(hovered, hover) != hover && RedrawsOnHover())
        Redraw();
}

void CTextFieldGump::HandleMouseMove(Point)
{
    ResetCursor(0);
    SetHovered(true);
}

void CTextFieldGump::HandleKillFocus()
{
    // Only the focused frame has a counterpart to change to; other art stays.
    if (gumpArt == kFocusedFieldArt)
        gumpArt = kUnfocusedFieldArt;
    Redraw();
}

void CTextFieldGump::HandleLButtonDown(Point at)
{
    const Weak<CGump> self = this;
    if (!RaiseParent())
        return;
    if (parent()) {
        parent()->HandleChildClick(*this);
        if (!self)
            return;
    }
    // A read-only field neither drops down nor takes focus, but its press is still recorded below.
    if (mode == InputMode::DropDown && !readOnly) {
        if (parent()) {
            parent()->HandleChildDropDown(*this);
            if (!self)
                return;
        }
    } else if (TakesFocusOnPress() && !readOnly) {
        TakeFocusAt(at);
        if (!self)
            return;
    }
    click.Press(at);
}

void CTextFieldGump::Changed()
{
    Redraw();
    // Must stay last, since the parent may remove the field in response.
    if (parent())
        parent()->HandleChildChanged(*this);
}

bool CTextFieldGump::ForwardToParent(int code)
{
    if (code != GumpKey::Tab && code != GumpKey::Enter && code != GumpKey::Escape)
        return false;
    // The key counts as handled even with nobody to receive it.
    if (!parent())
        return true;
    if (code == GumpKey::Tab)
        parent()->HandleTab();
    else if (code == GumpKey::Enter)
        parent()->HandleEnter();
    else
        parent()->HandleEscape();
    return true;
}

bool CTextFieldGump::StepCaret(int code, int length)
{
    if (code != GumpKey::Left && code != GumpKey::Right)
        return false;
    // In other modes the arrow keys are consumed without moving anything.
    if (mode != InputMode::Text)
        return true;
    if (code == GumpKey::Left && caret_ > 0) {
        --caret_;
        ScrollBackToCaret();
        Redraw();
    } else if (code == GumpKey::Right && caret_ < length) {
        // The caret may stand after the last character, so it runs from 0 to length inclusive.
        ++caret_;
        ScrollToCaret();
        Redraw();
    }
    return true;
}

void CTextFieldGump::ScrollBackToCaret()
{
    if (caret_ < firstShown_)
        firstShown_ = std::max(firstShown_ - kScrollBackStep, 0);
}

void CTextFieldGump::DrawFieldBackground(GumpArt art, bool plain, bool threePiece)
{
    const PixelView bitmap = frame();
    // The art is copied with transparency, so old pixels would show through without this.
    FillPixels(bitmap, bitmap.bounds(), 0);
    if (plain)
        return;
    if (threePiece)
        DrawThreePieceBar(art, bitmap);
    else
        DrawGumpArt(PixelCopyTransparent, art, {}, bitmap);
}
