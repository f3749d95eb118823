// The text box's input line, which is always its newest line, and its mouse handling.

#include "chat/chat_kit.h"
#include "chat/chat_text_scope.h"

#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "text/unicode_font.h"

namespace {

constexpr char16_t kEnterMark = u'$';
constexpr int kWidthMargin = 4;

// Only what is given counts: a line that the player has typed up to a "$" is not sent by adding nothing to it.
bool EndsWithEnterMark(std::u16string_view given)
{
    return !given.empty() && given.back() == kEnterMark;
}

} // namespace

void ChatTextBox::PlaceCaretAtEnd()
{
    if (lines_.empty())
        return;
    // The caret is the index at which the next character goes in; the text's length puts it after
    // the last one.
    caret_ = static_cast<int>(lines_.back().text.size());
    Redraw();
}

void ChatTextBox::SetInputText(std::u16string_view text, Input kind)
{
    if (lines_.empty())
        return;
    // Only a Command is sent by its mark: "hi$" goes off as "hi", while as any other kind of input
    // it stays in the line with its "$".
    const bool enter = kind == Input::Command && EndsWithEnterMark(text);
    lines_.back().text.assign(text);
    InputChanged(enter);
}

void ChatTextBox::AppendInputText(std::u16string_view text, Input kind)
{
    if (lines_.empty())
        return;
    const bool enter = kind == Input::Command && EndsWithEnterMark(text);
    // Appending the Command "who$" to a line that holds "/" sends "/who".
    lines_.back().text.append(text);
    InputChanged(enter);
}

// A command that ends in the enter mark goes off at once, without the mark.
void ChatTextBox::InputChanged(bool enter)
{
    std::u16string& text = lines_.back().text;
    if (enter)
        text.pop_back();
    // Shorter text pulls the caret back to its end, so caret 5 in a text of 3 becomes 3. Longer
    // text does not move it.
    if (caret_ > static_cast<int>(text.size()))
        caret_ = static_cast<int>(text.size());
    RewrapLast();
    // Entering comes after the measuring and ends the function, because the box may be gone when
    // it returns.
    if (enter)
        Enter();
    else
        Redraw();
}

std::u16string_view ChatTextBox::GetInputText() const
{
    // The view points into the line itself, so it holds only until that line is changed or
    // removed.
    return lines_.empty() ? std::u16string_view{} : std::u16string_view(lines_.back().text);
}

int ChatTextBox::GetLastLineHeight() const
{
    return lines_.empty() ? 0 : lines_.back().height;
}

int ChatTextBox::GetInputTextWidth() const
{
    const ChatTextScope chatText(fixedStyle_);
    const int width = UnicodeCalcInfo(GetInputText()).width;
    // An empty line reports 0 and not the bare margin; a text 30 wide reports 34.
    return width == 0 ? 0 : width + kWidthMargin;
}

// The owner may delete the box while it takes the text.
void ChatTextBox::Enter()
{
    ChatGumpBase* pParent = ChatParent(*this);
    if (!pParent || lines_.empty())
        return;
    const Weak<CGump> self = this;
    // The owner gets a copy, as it may change or clear the lines during the call.
    const std::u16string text = lines_.back().text;
    const int taken = pParent->HandleTextEntered(text, *this);
    // The handle is tested first, since no member can be read once the box is deleted. An answer
    // of 0 leaves the text in place for further editing.
    if (!self || !taken || lines_.empty())
        return;
    const ChatLine& previous = lines_.back();
    // Set before AddLine, which redraws with the caret. The colours are passed by value, so they
    // survive if the line limit makes AddLine drop the previous line.
    caret_ = 0;
    AddLine(u"", previous.textColour, previous.nameColour, previous.nameFirst, previous.nameLast);
}

void ChatTextBox::HandleKeyPress(int code)
{
    if (lines_.empty())
        return;
    if (code == GumpKey::Enter) {
        Enter();
        return;
    }
    if (code == GumpKey::Escape) {
        CGumpManager::KillFocus();
        return;
    }
    if (EditKey(code))
        Redraw();
}

// Whether the key changed the line or the caret.
bool ChatTextBox::EditKey(int code)
{
    std::u16string& text = lines_.back().text;
    const int length = static_cast<int>(text.size());
    // A negative caret counts as the start of the line.
    const int caret = std::max(caret_, 0);
    switch (code) {
    case GumpKey::Tab:
        return false;
    case GumpKey::End:
    case GumpKey::Down:
        caret_ = length;
        return true;
    case GumpKey::Home:
    case GumpKey::Up:
        caret_ = 0;
        return true;
    case GumpKey::Left:
        caret_ = caret > 0 ? caret - 1 : caret;
        return true;
    case GumpKey::Right:
        caret_ = caret < length ? caret + 1 : caret;
        return true;
    case GumpKey::Backspace:
        if (caret < 1)
            return false;
        // Steps back and lets Delete do the rest: in "abc" with the caret at 2 it moves to 1 and
        // removes the "b", leaving "ac".
        caret_ = caret - 1;
        [[fallthrough]];
    case GumpKey::Delete:
        // At the end of the line there is nothing to delete.
        if (caret_ < 0 || caret_ >= length)
            return false;
        text.erase(static_cast<size_t>(caret_), 1);
        RewrapLast();
        return true;
    default:
        break;
    }
    // Codes from Special up and those not above 0 are not characters, and a full line takes no
    // more.
    if (code >= GumpKey::Special || code <= 0 || length >= kChatInputLimit)
        return false;
    // The glyph test asks the selected font, so the chat font has to be in place first.
    const ChatTextScope chatText(fixedStyle_);
    if (!UnicodeHasGlyph(static_cast<char16_t>(code)))
        return false;
    text.insert(static_cast<size_t>(caret), 1, static_cast<char16_t>(code));
    caret_ = caret + 1;
    RewrapLast();
    return true;
}

void ChatTextBox::HandleKillFocus()
{
    caret_ = kChatNoCaret;
    Redraw();
}

void ChatTextBox::HandleLButtonDown(Point at)
{
    // A list keeps the press to itself and acts on the release.
    if (!isList_)
        PassToParent(at, &CGump::HandleLButtonDown);
}

void ChatTextBox::HandleLButtonUp(Point at)
{
    MouseManager::ReleaseCapture(this);
    if (!isList_) {
        PassToParent(at, &CGump::HandleLButtonUp);
        return;
    }
    const ChatLine* pLine = GetLineAtMouse();
    ChatGumpBase* pParent = ChatParent(*this);
    // The text is copied so that it outlasts whatever the handler does to the lines or the box. A
    // release on no line picks nothing.
    if (pLine && pParent)
        pParent->HandleLineSelected(std::u16string(pLine->text), *this);
}

void ChatTextBox::HandleRButtonUp(Point at)
{
    PassToParent(at, &CGump::HandleRButtonUp);
}

void ChatTextBox::HandleMouseMove(Point at)
{
    CGump::HandleMouseMove(at);
    // The highlight is worked out from the mouse position while drawing, so a list has to be drawn
    // again whenever the mouse moves over it or leaves.
    if (isList_)
        Redraw();
}

void ChatTextBox::HandleMouseMoveAway()
{
    CGump::HandleMouseMoveAway();
    if (isList_)
        Redraw();
}

void ChatTextBox::HandleMouseDrag(Point at)
{
    if (isList_)
        Redraw();
    else
        PassToParent(at, &CGump::HandleMouseDrag);
}
