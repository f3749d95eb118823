/*
 * Draws and edits the fields for text and numbers, plain or framed. Keys go from HandleKeyPress to
 * Insert, Erase or AppendDigit, which change the text or the value, while the caret and the first
 * shown character decide which part of the text is visible. Redraw paints the background and then
 * the text, in one way with the focus and another without. A field for choosing a player hands
 * itself to the target callback through a global. The free functions at the end let callers treat
 * this field and its Unicode counterpart alike.
 */
#include "ui/input_control_gump.h"

#include "app/main_window.h"
#include "net/builders.h"
#include "net/client_sock.h"
#include "net/handlers/targets.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/multcli.h"
#include "text/text_manager.h"
#include "ui/frame_art.h"
#include "ui/unicode_input_control_gump.h"
#include "world/mobile.h"

namespace {

constexpr Hue kCaretHue = kInkHue;
constexpr std::string_view kCaret = "_";
constexpr GumpArt kFramedFieldArt = 3000;
constexpr int kRightIconInset = 3;
constexpr int kRightIconTop = 2;
constexpr std::string_view kMobileText = "(mobile)";

int Width(int font, std::string_view text)
{
    return FontManager::CalcInfo(font, text).width;
}

// Letters and digits of the plain alphabet alone, whatever the locale, so that a name reads the same everywhere.
bool IsNameCharacter(int character)
{
    return IsPlainLetterOrDigit(character) || character == ' ' || character == '\'' || character == '-' ||
           character == '.';
}

// The arrow of a drop-down field, by the field's background art.
struct DropDownArrow {
    GumpArt background;
    GumpArt art;
    int fromRight; // besides the margin
    // True puts the arrow at the height of the text margin, false at a fixed height from the top.
    bool besideText;
};

constexpr GumpArt kNarrowArrow = 2437;
constexpr GumpArt kPlainArrow = 5009;
constexpr DropDownArrow kArrows[] = {
    {2445, kNarrowArrow, 11, true},
    {2446, kNarrowArrow, 15, true},
};
// Its background is not compared with anything; this entry is what ArrowFor falls back on when the
// table has no match.
constexpr DropDownArrow kOtherArrow{0, kPlainArrow, 9, false};
constexpr int kArrowDrop = 2;
constexpr int kPlainArrowTop = 1;

} // namespace

namespace {

const DropDownArrow& ArrowFor(GumpArt background)
{
    const auto found = std::ranges::find(kArrows, background, &DropDownArrow::background);
    return found != std::end(kArrows) ? *found : kOtherArrow;
}

} // namespace

// For background 2445, a margin of 4 and a width of 150 the arrow begins at 150 - 4 - 11 = 135.
// Drawing the arrow and limiting the text both use this, so they agree.
int DropDownArrowLeft(GumpArt background, Point margin, int width)
{
    return width - margin.x - ArrowFor(background).fromRight;
}

void DrawDropDownArrow(GumpArt background, Point margin, PixelView target)
{
    const DropDownArrow& arrow = ArrowFor(background);
    const Point at{DropDownArrowLeft(background, margin, target.width),
                   arrow.besideText ? margin.y + kArrowDrop : kPlainArrowTop};
    DrawGumpArt(PixelCopyTransparent, arrow.art, at, target);
}

// Ends the area where the arrow begins, unless it already ended further left.
Rect DropDownTextArea(const Rect& area, GumpArt background, Point margin, int width)
{
    return {area.left, area.top, std::min(area.right, DropDownArrowLeft(background, margin, width)), area.bottom};
}

// Centres on the whole width but tests against the area. In a width of 150 with an area from 4 to
// 135, a text of 100 spans 25 to 125 and fits; one of 130 spans 10 to 140 and does not.
bool FitsCentred(int textWidth, int width, const Rect& area)
{
    const int left = (width - textWidth) / 2;
    return left >= area.left && left + textWidth <= area.right;
}

// A width of 0 takes the art's own width and draws it as one piece; another width stretches the
// field and selects the three-piece background.
CInputControlGump::CInputControlGump(Point at, GumpArt art, GumpArt readOnlyBackground, InputMode inputMode, int most,
                                     TextStyle textStyle, bool isEditable, bool isCentred, int width)
    : CTextFieldGump(at, {}, inputMode, most, textStyle), editable(isEditable), centred(isCentred),
      threePiece(width != 0)
{
    readOnlyArt = readOnlyBackground;
    gumpArt = art;
    const Size artSize = GetGumpArtSize(art);
    size = {width != 0 ? width : artSize.width, artSize.height + 1};
    // A number field shows at least the digit 0, so its caret starts behind it.
    caret_ = mode == InputMode::Number ? 1 : 0;
    CreateFrame(0, size, "InputControl frame0 pBMP");
    // The frame must exist by now, because drawing goes straight into it. While a base constructor
    // runs, a derived class's Redraw is not reached, hence the explicit name.
    CInputControlGump::Redraw();
}

CInputControlGump::CInputControlGump(Point at, Size extent, InputMode inputMode, int most, TextStyle textStyle,
                                     bool isEditable, bool isCentred, bool isThreePiece)
    : CTextFieldGump(at, extent, inputMode, most, textStyle), editable(isEditable), centred(isCentred),
      threePiece(isThreePiece), plainBackground(true)
{
    gumpArt = 0;
    caret_ = mode == InputMode::Number ? 1 : 0;
    CreateFrame(0, size, "InputControl frame0 pBMP");
    CInputControlGump::Redraw();
}

// Cuts the text to the capacity and goes back to its start. It neither redraws nor tells the
// parent, so the caller does what is needed of that.
void CInputControlGump::SetText(std::string_view text)
{
    text_ = text.substr(0, kTextCapacity);
    caret_ = 0;
    firstShown_ = 0;
}

std::string CInputControlGump::ShownText() const
{
    if (mode == InputMode::Number)
        return std::to_string(value);
    // One star for each character keeps caret and scroll positions valid for the hidden text as
    // well.
    return masked ? std::string(text_.size(), '*') : text_;
}

void CInputControlGump::Redraw()
{
    DrawBackground();
    DrawText(style.hue);
}

void CInputControlGump::DrawBackground()
{
    // Pressed comes before hovered and hovered before empty. An art of 0 means that there is none
    // for that state and lets the next one be tried, so a pressed field without a pressed art can
    // still show its hover art.
    GumpArt art = readOnly ? readOnlyArt : gumpArt;
    if (pressed && pressedArt != 0)
        art = pressedArt;
    else if (hovered && hoverArt != 0)
        art = hoverArt;
    else if (text_.empty() && emptyArt != 0)
        art = emptyArt;
    DrawFieldBackground(art, plainBackground, threePiece);
}

void CInputControlGump::DrawText(Hue hue)
{
    const Rect area{leftMargin, topMargin, size.width, size.height};
    // The base line comes from a fixed sample rather than the current text, so the line does not
    // move up or down as letters are typed.
    const int baseLine = FontManager::CalcInfo(style.font, kBaseLineSample).baseLine;
    const std::string shown = ShownText();
    if (HasFocus())
        DrawFocused(shown, hue, area, baseLine);
    else
        DrawUnfocused(shown, hue, area, baseLine);
}

void CInputControlGump::DrawFocused(const std::string& shown, Hue hue, const Rect& area, int baseLine)
{
    const PixelView bitmap = frame();
    const TextStyle ink{style.font, hue};
    // Both positions are limited to the shown string, which can have become shorter since they
    // were set; substr would throw for a start past the end.
    const int first = std::min<int>(firstShown_, static_cast<int>(shown.size()));
    const int caret = std::clamp<int>(caret_, first, static_cast<int>(shown.size()));
    Point caretAt;
    if (wordWrap && mode != InputMode::Number) {
        // Wrapped text is shown whole, so the caret may lie before the first shown character.
        const int wrapWidth = size.width - 2 * leftMargin;
        FontManager::DrawstringBuf(area.corner(), ink, shown, {.width = wrapWidth}, bitmap, area);
        const int wrappedCaret = std::clamp<int>(caret_, 0, static_cast<int>(shown.size()));
        caretAt = FontManager::GetStringWrapEndXY(style.font, wrappedCaret, shown, wrapWidth);
    } else {
        const std::string_view fromFirst = std::string_view(shown).substr(first);
        FontManager::DrawStringBufLine({leftMargin, topMargin + baseLine}, ink, fromFirst, bitmap, area);
        // With the first shown character at 3 and the caret at 5, the caret stands behind the
        // width of characters 3 and 4.
        caretAt.x = Width(style.font, fromFirst.substr(0, caret - first));
    }
    // The caret is cut at the frame and not at the text area, as its drop can take it outside that
    // area.
    FontManager::DrawStringBufLine({leftMargin + caretAt.x, topMargin + baseLine + caretAt.y + kCaretDrop},
                                   {style.font, kCaretHue}, kCaret, bitmap, bitmap.bounds());
}

void CInputControlGump::DrawUnfocused(const std::string& shown, Hue hue, const Rect& area, int baseLine)
{
    const PixelView bitmap = frame();
    const TextStyle ink{style.font, hue};
    const Point lineStart{leftMargin, topMargin + baseLine};
    const int width = Width(style.font, shown);
    if (mode == InputMode::Number) {
        // Numbers ignore the scroll position and are drawn whole from the margin, or centred.
        const int x = centred ? (size.width - width) / 2 : leftMargin;
        FontManager::DrawStringBufLine({x, lineStart.y}, ink, shown, bitmap, area);
        return;
    }
    if (centred) {
        // The arrow takes its room from the text, which it would otherwise cover.
        const Point margin{leftMargin, topMargin};
        // A read-only field has no arrow, so its text may use the full area.
        const Rect shownArea = readOnly ? area : DropDownTextArea(area, gumpArt, margin, size.width);
        const int room = readOnly ? area.width() : size.width - 2 * leftMargin;
        // Text that would touch the margins or the arrow is not centred; it starts at the left
        // margin and is shortened with an ellipsis.
        if (width < room && (readOnly || FitsCentred(width, size.width, shownArea)))
            FontManager::DrawStringBufLine({(size.width - width) / 2, lineStart.y}, ink, shown, bitmap, shownArea);
        else
            FontManager::DrawStringBufEllips(lineStart, ink, shown, bitmap, shownArea);
        if (!readOnly)
            DrawDropDownArrow(gumpArt, margin, bitmap);
    } else if (wordWrap) {
        FontManager::DrawstringBuf(area.corner(), ink, shown, {.width = size.width - 2 * leftMargin}, bitmap, area);
    } else {
        const std::string_view fromFirst = std::string_view(shown).substr(std::min(shown.size(), size_t(firstShown_)));
        FontManager::DrawStringBufLine(lineStart, ink, fromFirst, bitmap, area);
    }
}

void CInputControlGump::TakeFocusAt(Point at)
{
    // Taking the focus from its holder can run code that destroys this field. The weak pointer
    // shows whether that happened, and then no member may be touched.
    const Weak<CGump> self = this;
    CGumpManager::KillFocus();
    if (!self)
        return;
    CGumpManager::SetFocus(this);
    const int first = std::min<int>(firstShown_, static_cast<int>(text_.size()));
    const std::string shown = ShownText();
    const Point pointer{at.x - kPressSlack, at.y};
    // The caret of a number stays at the end, wherever the press was, because digits are added and
    // removed there. In a wrapped field the position is looked up in the wrapped lines, and
    // otherwise counted from the first shown character.
    if (mode == InputMode::Number)
        caret_ = static_cast<int>(shown.size());
    else if (wordWrap && !masked)
        caret_ = FontManager::GetWrapCharIndexAtXY(style.font, text_, size.width - kFitMargin, pointer);
    else
        caret_ = first + FontManager::GetCharIndexAtX(style.font, std::string_view(shown).substr(first), pointer.x);
    if (mode != InputMode::Number)
        caret_ = std::clamp<int>(caret_, 0, static_cast<int>(text_.size()));
    Redraw();
}

void CInputControlGump::HandleLButtonUp(Point at)
{
    CGump::HandleLButtonUp(at);
    if (!click.Release())
        return;
    // While another target is being asked for, the request in progress is left alone and just the
    // parent hears of the click.
    if (selectPlayer && !gTargeting) {
        TextManager::ShowSystemMessage(0, kSystemFont, "Select a player.");
        gSelectPlayerControl = this;
        StartTargetCursor();
        gTargetCallback = SelectPlayerTargetDone;
    }
    if (parent())
        parent()->HandleChildDoubleClick(*this);
}

// Runs when the player has picked something. The global is emptied first, so that one request
// fills one field. On success the mobile's serial becomes the value and a fixed text is shown,
// while the name is asked for with a packet.
void SelectPlayerTargetDone(CDrawItem* pTarget)
{
    CInputControlGump* pField = gSelectPlayerControl;
    gSelectPlayerControl = nullptr;
    const CMobile* pMobile = AsMobile(pTarget);
    if (pMobile && pField) {
        // Kept in a local, so that the packet does not depend on the mobile or the field once the
        // parent has handled the change.
        const Serial serial = pMobile->serial;
        pField->value = static_cast<int>(serial);
        pField->SetText(kMobileText);
        pField->Redraw();
        if (pField->parent())
            pField->parent()->HandleChildChanged(*pField);
        SendPacket(BuildNameRequest(serial));
    } else {
        TextManager::ShowSystemMessage(0, kSystemFont, "Not a mobile.");
    }
    // The cursor and the callback are given up after a wrong target too; the player has to start
    // again from the field.
    CancelTargetCursor();
    gTargetCallback = nullptr;
}

void CInputControlGump::HandleKeyPress(int code)
{
    // The order matters: a read-only field drops the key without offering it to the parent, then
    // the parent may take it, then it may move the caret. What remains edits the field.
    if (readOnly || ForwardToParent(code) || StepCaret(code, static_cast<int>(text_.size())))
        return;
    const bool number = mode == InputMode::Number;
    const bool plainText = mode == InputMode::Text;
    switch (code) {
    case GumpKey::Backspace:
    case GumpKey::Delete:
        Erase(code);
        return;
    case GumpKey::End: {
        // In number mode text_ is not what is shown, so the end is taken from the digits.
        const int end = static_cast<int>(number ? ShownText().size() : text_.size());
        if (mode != InputMode::DisplayOnly && caret_ != end) {
            caret_ = end;
            ScrollToCaret();
            Redraw();
        }
        return;
    }
    case GumpKey::Home:
        // Home works for plain text alone; a number's caret has to stay behind its digits.
        if (plainText && caret_ > 0) {
            caret_ = firstShown_ = 0;
            Redraw();
        }
        return;
    default:
        break;
    }
    if (!IsCharacterKey(code))
        return;
    // A number takes plain digits and nothing else; Accepts and its limits are for text.
    if (number) {
        if (code >= '0' && code <= '9')
            AppendDigit(value, code - '0');
    } else if (mode != InputMode::DisplayOnly && Accepts(code)) {
        Insert(code);
    }
}

void CInputControlGump::Erase(int code)
{
    if (mode == InputMode::Number) {
        // Both keys remove the last digit: 1250 becomes 125, and 7 becomes 0. At 0 there is
        // nothing to remove and no change is reported.
        if (value == 0)
            return;
        value /= 10;
        // Stays at 1 or above, since the value 0 still shows one digit.
        if (caret_ > 1)
            --caret_;
        Changed();
        return;
    }
    if (text_.empty() || !EraseAtCaret(text_, code == GumpKey::Delete))
        return;
    ScrollBackToCaret();
    Changed();
}

// The tests add up: the font must have the character, each restriction that is switched on must
// allow it, and the length must be below both the field's own maximum and the capacity.
bool CInputControlGump::Accepts(int character) const
{
    if (!FontManager::HasChar(style.font, character))
        return false;
    if (lettersAndDigitsOnly && !IsPlainLetterOrDigit(character))
        return false;
    if (nameCharactersOnly && !IsNameCharacter(character))
        return false;
    return static_cast<int>(text_.size()) < std::min(maximum, kTextCapacity);
}

void CInputControlGump::Insert(int character)
{
    InsertAtCaret(text_, static_cast<char>(character));
    ScrollToCaret();
    // Whether a character fits is known after it is in the text, so it is inserted, measured and
    // taken out again if it is too much. Erase reports its own change, hence the return before
    // Changed.
    if ((fit || wordWrap) && Overflows()) {
        Erase(GumpKey::Backspace);
        return;
    }
    Changed();
}

bool CInputControlGump::Overflows() const
{
    // The caret is measured along with the text, so that there is still room for it behind the
    // last character.
    const std::string measured = ShownText() + std::string(kCaret);
    // Wrapped text is limited by its height and a single line by its width. Reaching the limit
    // exactly already counts as too much.
    if (wordWrap)
        return FontManager::CalcInfoWrap(style.font, measured, size.width - kFitMargin).height >= size.height;
    return Width(style.font, measured) >= size.width - kFitMargin;
}

void CInputControlGump::ScrollToCaret()
{
    // With `fit` the text is kept within the field, so there is nothing to scroll.
    if (fit)
        return;
    const std::string shown = ShownText();
    const int font = style.font;
    // The scrolling itself is shared and knows no font; these two functions give it this field's
    // way of measuring.
    ScrollToCaretIn(
        std::string_view(shown),
        [font](std::string_view text, int x) { return FontManager::GetCharIndexAtX(font, text, x); },
        [font](std::string_view text) { return Width(font, text); });
}

CFramedInputControlGump::CFramedInputControlGump(Point at, Size extent, InputMode inputMode, int most,
                                                 TextStyle textStyle, bool isEditable, bool isCentred,
                                                 bool isThreePiece)
    : CInputControlGump(at, extent, inputMode, most, textStyle, isEditable, isCentred, isThreePiece)
{
    // The base constructor could draw just the plain look, as this class did not exist yet; this
    // draws the frame over it.
    CFramedInputControlGump::Redraw();
}

void CFramedInputControlGump::Redraw()
{
    const PixelView bitmap = frame();
    // Cleared first, so that nothing of the previous drawing remains where the frame piece is
    // transparent.
    FillPixels(bitmap, bitmap.bounds(), 0);
    DrawResizePic(kFramedFieldArt, bitmap, false);
    // The hue shows the state here, where the plain field changes its background art. A hue of 0
    // means that none is set for that state.
    Hue hue = style.hue;
    if (pressed && pressedHue != 0)
        hue = pressedHue;
    else if (hovered && hoverHue != 0)
        hue = hoverHue;
    DrawText(hue);
    // A negative art means no icon. One 16 wide in a field of 200 is drawn at 200 - 16 - 3 = 181,
    // after the text and so on top of it.
    if (rightIconArt >= 0) {
        const Size icon = GetGumpArtSize(rightIconArt);
        DrawGumpArt(PixelCopyTransparent, rightIconArt, {size.width - icon.width - kRightIconInset, kRightIconTop},
                    bitmap);
    }
}

// By class rather than by the kind queries, which a window may answer for a field of its own.
void RedrawInputControl(CGump& control)
{
    if (auto* pField = dynamic_cast<CInputControlGump*>(&control))
        pField->Redraw();
    else if (auto* pWide = dynamic_cast<CUnicodeInputControlGump*>(&control))
        pWide->Redraw();
}

// Sets the value and the text together and redraws once. A control of another class is left
// unchanged.
void SetInputControlChoice(CGump& control, int value, std::string_view text)
{
    if (auto* pField = dynamic_cast<CInputControlGump*>(&control)) {
        pField->value = value;
        pField->SetText(text);
        pField->Redraw();
    } else if (auto* pWide = dynamic_cast<CUnicodeInputControlGump*>(&control)) {
        // The wide field keeps its value unsigned: -1 is stored as 4294967295, and
        // InputControlValue turns it back into -1.
        pWide->value = static_cast<uint32_t>(value);
        pWide->SetText(WidenBytes(text));
        pWide->Redraw();
    }
}

int InputControlValue(const CGump& control)
{
    if (const auto* pField = dynamic_cast<const CInputControlGump*>(&control))
        return pField->value;
    if (const auto* pWide = dynamic_cast<const CUnicodeInputControlGump*>(&control))
        return static_cast<int>(pWide->value);
    // A control of another class gives 0, which a caller cannot tell from a field whose value is
    // 0.
    return 0;
}

CGump* AddReadOnlyInputControl(CGump& parent, const Rect& area, int maxLength, int font, Hue hue, std::string_view text)
{
    auto& field = parent.AddChild<CInputControlGump>(area.corner(), area.size(), InputMode::Text, maxLength,
                                                     TextStyle{font, hue}, false, false, false);
    field.readOnly = true;
    // A negative length is raised to 0, because as an unsigned count it would be huge and let the
    // whole text through.
    field.SetText(text.substr(0, std::max(maxLength, 0)));
    // The constructor has already drawn the field, but before it was read-only and had its text,
    // so it is drawn again.
    field.Redraw();
    return &field;
}
