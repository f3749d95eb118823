/*
 * An editable field that shows either text_ or the digits of value. Keys change one of them, then
 * move the caret and the view, and Changed repaints and tells the parent. Painting, caret limits
 * and presses work on ShownText, so masked text and numbers share the same path as plain text. The
 * caret is an index into that string, and firstShown_ is where an unwrapped line starts in view.
 * Setting the text or the caret from code paints nothing; call Redraw afterwards.
 */
#include "ui/unicode_input_control_gump.h"

#include "app/main_window.h"
#include "render/skip_draw.h"
#include "shared/base/hue.h"
#include "text/unicode_font.h"
#include "ui/frame_art.h"

namespace {

constexpr std::u16string_view kCaret = u"_";

} // namespace

std::u16string WidenBytes(std::string_view text)
{
    std::u16string wide(text.size(), u'\0');
    // Goes through unsigned char because char may be signed: byte 0xE9 becomes 0x00E9, not 0xFFE9.
    std::ranges::transform(text, wide.begin(), [](char byte) { return char16_t{static_cast<unsigned char>(byte)}; });
    return wide;
}

CUnicodeInputControlGump::CUnicodeInputControlGump(Point at, Size extent, InputMode inputMode, int most,
                                                   TextStyle textStyle, bool takesFocus, bool isDropDown,
                                                   bool isThreePiece)
    : CTextFieldGump(at, extent, inputMode, most, textStyle), clickTakesFocus(takesFocus), dropDown(isDropDown),
      threePiece(isThreePiece), plainBackground(!isThreePiece)
{
    gumpArt = 0;
    CreateFrame(0, size, "InputControl frame0 pBMP");
    Redraw();
}

void CUnicodeInputControlGump::SetText(std::u16string_view text)
{
    // A maximum below zero leaves no text, where the plain conversion to an unsigned length would
    // leave it uncut.
    text_ = text.substr(0, std::max(maximum, 0));
    caret_ = 0;
    firstShown_ = 0;
}

void CUnicodeInputControlGump::SetCaret(int index)
{
    caret_ = std::clamp<int>(index, 0, static_cast<int>(ShownText().size()));
    // First back, in case the caret lies left of the view, then forward, in case it lies past the
    // right edge.
    ScrollBackToCaret();
    ScrollToCaret();
}

// Colour 1 of the entry [hue], where other 16-bit text takes colour 30; a hue past the table takes its first entry.
Pixel CUnicodeInputControlGump::TextColour() const
{
    constexpr int kTextColourLevel = 1;
    const HueEntry* pEntry = HueEntryAt(style.hue);
    return (pEntry ? *pEntry : gHueTable[0]).colours[kTextColourLevel];
}

std::u16string CUnicodeInputControlGump::ShownText() const
{
    if (mode == InputMode::Number) {
        const std::string digits = std::to_string(value);
        return {digits.begin(), digits.end()};
    }
    // One star for each character, so a caret index means the same in the masked and the real
    // text.
    return masked ? std::u16string(text_.size(), u'*') : text_;
}

GumpArt CUnicodeInputControlGump::BackgroundArt() const
{
    // The order is the priority: focus, then hover, then empty, and last the read-only or normal
    // art. A focus, hover or empty art of 0 passes the choice on.
    if (focusArt != 0 && HasFocus())
        return focusArt;
    if (hovered && hoverArt != 0)
        return hoverArt;
    if (text_.empty() && emptyArt != 0)
        return emptyArt;
    return readOnly ? readOnlyArt : gumpArt;
}

void CUnicodeInputControlGump::DrawBackground()
{
    DrawFieldBackground(BackgroundArt(), plainBackground, threePiece);
}

void CUnicodeInputControlGump::Redraw()
{
    DrawBackground();
    const Rect clip{kMargin.x, kMargin.y, size.width - kMargin.x, size.height - kMargin.y};
    const std::u16string shown = ShownText();
    const Pixel colour = TextColour();
    // A drop-down with the keyboard is drawn as a line, since only that path shows the caret.
    if (dropDown && !HasFocus())
        DrawDropDownText(shown, colour, clip);
    else
        DrawLine(shown, colour, clip);
}

void CUnicodeInputControlGump::DrawLine(const std::u16string& shown, Pixel colour, const Rect& clip)
{
    const PixelView bitmap = frame();
    const int wrapWidth = size.width - 2 * kMargin.x;
    // The view may start past the end once the text or number has become shorter, and substr would
    // throw there.
    const int first = std::min<int>(firstShown_, static_cast<int>(shown.size()));
    const std::u16string_view fromFirst = std::u16string_view(shown).substr(first);
    if (multiLine && mode != InputMode::Number)
        UnicodeDrawStringWrap(bitmap, wrapWidth, shown, kMargin, colour, clip, false);
    else
        UnicodeDrawString(bitmap, fromFirst, kMargin, colour, clip);
    if (!HasFocus())
        return;

    // Wrapped text is shown whole, so there the caret may lie before the first shown character.
    const int caret = std::clamp<int>(caret_, first, static_cast<int>(shown.size()));
    // On a single line, x is the width of the text between the view's start and the caret: with
    // firstShown_ 3 and the caret at 7, that of four characters.
    const Point caretAt =
        multiLine && mode != InputMode::Number
            ? UnicodeGetCharWrapXY(std::clamp<int>(caret_, 0, static_cast<int>(shown.size())), shown, wrapWidth)
            : Point{UnicodeStringWidth(fromFirst.substr(0, caret - first)), 0};
    UnicodeDrawString(bitmap, kCaret, kMargin + caretAt + Point{0, kCaretDrop}, colour, clip);
}

void CUnicodeInputControlGump::DrawDropDownText(const std::u16string& shown, Pixel colour, const Rect& clip)
{
    const PixelView bitmap = frame();
    const int width = UnicodeStringWidth(shown);
    // The arrow takes its room from the text, which it would otherwise cover.
    const Rect shownArea = readOnly ? clip : DropDownTextArea(clip, BackgroundArt(), kMargin, size.width);
    // Text that fits is centred: 100 pixels in a field 160 wide start at 30. Longer text starts at
    // the margin and is shortened with an ellipsis.
    if (width < size.width - 2 * kMargin.x && (readOnly || FitsCentred(width, size.width, shownArea))) {
        UnicodeDrawString(bitmap, shown, {(size.width - width) / 2, kMargin.y}, colour, shownArea);
    } else {
        // This call places the text by its base line, unlike the one above, so y goes down by the
        // font's base line.
        const int baseLine = FontManager::CalcInfo(style.font, kBaseLineSample).baseLine;
        FontManager::DrawWideStringBufEllips({kMargin.x, kMargin.y + baseLine}, style, shown, bitmap, shownArea);
    }
    if (!readOnly)
        DrawDropDownArrow(BackgroundArt(), kMargin, bitmap);
}

void CUnicodeInputControlGump::TakeFocusAt(Point at)
{
    CGumpManager::SetFocus(this);
    // When the field did not get the keyboard, caret and picture stay as they were.
    if (!HasFocus())
        return;
    const std::u16string shown = ShownText();
    const int first = std::min<int>(firstShown_, static_cast<int>(shown.size()));
    const Point pointer{at.x - kPressSlack, at.y};
    // Digits are only added and removed at the end, so the caret goes there wherever the press
    // fell.
    if (mode == InputMode::Number)
        caret_ = static_cast<int>(shown.size());
    else if (multiLine && !masked)
        caret_ = UnicodeGetCharAtWrapXY(shown, size.width - kFitMargin, pointer);
    else
        caret_ = first + UnicodeCharsThatFit(std::u16string_view(shown).substr(first), pointer.x);
    caret_ = std::clamp<int>(caret_, 0, static_cast<int>(shown.size()));
    Redraw();
}

void CUnicodeInputControlGump::HandleLButtonUp(Point at)
{
    CGump::HandleLButtonUp(at);
    // Release comes first in the test, so the click tracker hears of the release even without a
    // parent.
    if (click.Release() && parent())
        parent()->HandleChildDoubleClick(*this);
}

void CUnicodeInputControlGump::HandleKeyPress(int code)
{
    const int length = static_cast<int>(ShownText().size());
    // Tested in this order: a read-only field drops the key, then the parent gets its keys, then
    // the arrows move the caret. The first that applies ends the handling.
    if (readOnly || ForwardToParent(code) || StepCaret(code, length))
        return;
    const bool editsText = mode == InputMode::Text || mode == InputMode::DropDown;
    const bool movesCaret = editsText || mode == InputMode::Number;
    switch (code) {
    case GumpKey::Backspace:
    case GumpKey::Delete:
        Erase(code);
        return;
    case GumpKey::End:
        if (movesCaret) {
            caret_ = length;
            ScrollToCaret();
            Redraw();
        }
        return;
    case GumpKey::Home:
        if (mode == InputMode::Text) {
            caret_ = firstShown_ = 0;
            Redraw();
        }
        return;
    default:
        break;
    }
    // Special keys not handled above stop here, so the cast to char16_t below meets character
    // codes alone.
    if (!IsCharacterKey(code))
        return;
    if (mode == InputMode::Number) {
        if (code >= '0' && code <= '9')
            AppendDigit(value, code - '0');
    } else if (editsText) {
        Insert(static_cast<char16_t>(code));
    }
}

void CUnicodeInputControlGump::Erase(int code)
{
    if (mode == InputMode::Number) {
        // Both keys take off the last digit: 257 becomes 25, and 7 becomes 0. As 0 is still shown
        // as one digit, the caret is not moved below 1.
        value /= 10;
        if (caret_ > 1)
            --caret_;
    } else {
        caret_ = std::min<int>(caret_, static_cast<int>(text_.size()));
        // Delete at the end of the text changes nothing and tells nobody. Backspace at the start
        // also removes nothing, but still goes on to Changed.
        if (!EraseAtCaret(text_, code == GumpKey::Delete))
            return;
    }
    ScrollBackToCaret();
    Changed();
}

void CUnicodeInputControlGump::Insert(char16_t character)
{
    // A space is let through without a glyph, though alphanumericOnly refuses it below.
    if (character != u' ' && !UnicodeHasGlyph(character))
        return;
    if (alphanumericOnly && !IsPlainLetterOrDigit(character))
        return;
    if (static_cast<int>(text_.size()) >= maximum)
        return;
    InsertAtCaret(text_, character);
    ScrollToCaret();
    // Whether the text still fits can be measured only with the character in it. InsertAtCaret
    // leaves the caret just after it, so Backspace takes out that same character; Erase also
    // repaints and tells the parent.
    if (Overflows()) {
        Erase(GumpKey::Backspace);
        return;
    }
    Changed();
}

bool CUnicodeInputControlGump::Overflows() const
{
    // The caret is measured with the text, so room for it remains at the end. In a fixed field 136
    // wide, text and caret must stay below 130 pixels; wrapped text is limited by its height
    // instead. A field that is neither never overflows, as it scrolls.
    const std::u16string measured = ShownText() + std::u16string(kCaret);
    if (multiLine)
        return UnicodeCalcInfoWrap(measured, size.width - kFitMargin).height >= size.height;
    return fixed && UnicodeStringWidth(measured) >= size.width - kFitMargin;
}

void CUnicodeInputControlGump::ScrollToCaret()
{
    // A fixed field refuses typing that would not fit, so its view does not move on.
    if (fixed)
        return;
    // Kept in a local variable because the view passed on points into it.
    const std::u16string shown = ShownText();
    ScrollToCaretIn(std::u16string_view(shown), UnicodeCharsThatFit, UnicodeStringWidth);
}
