// The pieces that the chat windows and their kin are made of: a border strip, a scroll bar and a text box, each
// drawing into one frame of its own, and the base class through which they report to the window that holds them.
// A chat-family window has no picture of its own; it is all children.
#pragma once

#include "ui/thumb_gump.h"

#include <deque>
#include <string>
#include <string_view>

class CButtonGump;

class ChatGumpBase : public CGump {
public:
    // What the kit reports to its parent. A chosen line goes on up to a chat-family parent, as from this gump.
    virtual void HandleLineSelected(std::u16string_view text, CGump& source);
    virtual void HandleScrollExtent(int /*scrollPosition*/, int /*extent*/, int /*boxId*/) {}
    // Non-zero takes the text, so the box starts a new input line.
    virtual int HandleTextEntered(std::u16string_view /*text*/, CGump& /*source*/) { return 1; }
    virtual void HandleScrollBarMoved(int /*position*/, int /*range*/, CGump& /*scrollBar*/) {}
    virtual void HandleScrollStep(bool /*down*/, CGump& /*scrollBar*/) {}
    virtual void HandleDialogCancel(CGump& /*dialog*/) {}
    // `pSecond` is null for a dialog with one field.
    virtual void HandleDialogAccept(CGump& /*dialog*/, std::u16string_view /*first*/, const std::u16string* /*pSecond*/)
    {}

    void HandleMouseTick() override;

    bool IsTransparent() const override { return false; }
    bool IsChatFamily() const override { return true; }

protected:
    // Hands a mouse event to the parent, in the parent's coordinates.
    void PassToParent(Point at, void (CGump::*handler)(Point));
};

// The chat-family gump that a kit control reports to, or null.
ChatGumpBase* ChatParent(const CGump& gump);

// A strip of one picture repeated along a length.
class ChatBorder : public ChatGumpBase {
public:
    ChatBorder();

    void Layout(Axis axis, GumpArt art, Point at, int length);

    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
};

// A vertical bar: two repeating arrows, a thumb, and a track that, while held, repeats the arrow on its side.
class ChatScrollBar : public ChatGumpBase {
public:
    ChatScrollBar();

    void Layout(Point at, int length);
    // The thumb at `position` of `range`; a range of 0 counts as 1.
    void SetThumbPos(int thumbPosition, int range);

    void HandleButtonPress(int buttonId) override;
    void HandleScroll(int offset, int range, CThumbGump& thumb) override;
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override;

private:
    CButtonGump* pUp_;
    CButtonGump* pDown_;
    Weak<CThumbGump> thumb_;
    Weak<CButtonGump> heldArrow_;
    bool trackHeld_ = false;
};

// One line of a text box. The name range is drawn in the name colour; -1, -1 is none.
struct ChatLine {
    std::u16string text;
    Pixel textColour = 0;
    Pixel nameColour = 0;
    int nameFirst = -1;
    int nameLast = -1;
    int height = 0;
    std::string language; // at most three letters
};

constexpr int kChatLineHeight = 18;
constexpr int kChatInputLimit = 1023; // characters of the input line
constexpr int kChatNoCaret = -1;

// A background below 0 tiles gump art -background over the box; 0 and above is a 15-bit colour.
using ChatBackground = int;

// Lines of text, the newest at the bottom, scrolled by pixels. A list box highlights the line under the pointer and
// reports a click on it; the newest line of an input box is edited with a caret.
class ChatTextBox : public ChatGumpBase {
public:
    ChatTextBox(bool wraps, bool isList, int lineLimit, int boxId, ChatBackground background);

    void SetRect(const Rect& area);
    // A language of more than three letters is cut; null or empty is none.
    void AddLine(std::u16string_view text, Pixel textColour, Pixel nameColour = 0, int nameFirst = -1,
                 int nameLast = -1, const char* pLanguage = nullptr);
    // The first line of that text takes the colours and the language; without one, the line is added.
    void SetLine(std::u16string_view text, Pixel textColour, Pixel nameColour = 0, int nameFirst = -1,
                 int nameLast = -1, const char* pLanguage = nullptr);
    void RemoveLine(std::u16string_view text);
    void Clear();
    void SetScrollPos(int scroll);
    void ScrollTo(int thumbPosition, int range);
    void ScrollLine(bool down);
    void Rewrap();
    void RewrapLast();
    void Redraw();
    // Shows a '*' for each character, as a password field does.
    void SetMasked(bool masked) { masked_ = masked; }

    // The line under the pointer, and its top in the box.
    const ChatLine* GetLineAtMouse(int* pTop = nullptr) const;

    // Of the newest line, which is the input line.
    void PlaceCaretAtEnd();
    // A command text that ends in "$" is entered at once, without the "$"; a literal text is only put in.
    enum class Input { Command, Literal };
    void SetInputText(std::u16string_view text, Input kind = Input::Command);
    void AppendInputText(std::u16string_view text, Input kind = Input::Command);
    std::u16string_view GetInputText() const;
    int GetLastLineHeight() const;
    int GetInputTextWidth() const;

    void HandleKeyPress(int code) override;
    void HandleKillFocus() override;
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseMove(Point at) override;
    void HandleMouseMoveAway() override;
    void HandleMouseDrag(Point at) override;

    int boxId() const { return boxId_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    int extent() const { return extent_; }
    int scrollPosition() const { return scrollPosition_; }
    int caret() const { return caret_; }
    const std::deque<ChatLine>& lines() const { return lines_; } // oldest first

protected:
    // Measures and draws in the chat font's fixed style (see ChatTextScope).
    bool fixedStyle_ = false;

private:
    int Measure(std::u16string_view text) const;
    void Report();
    void DrawBackground(PixelView target);
    void DrawLines(PixelView target) const;
    void DrawCaret(PixelView target) const;
    void DrawHighlight(PixelView target) const;
    void InputChanged(bool enter);
    void Enter();
    bool EditKey(int code);

    std::u16string Shown(const ChatLine& line) const;

    bool wraps_;
    bool isList_;
    bool masked_ = false;
    int lineLimit_;
    int boxId_;
    ChatBackground background_;
    int extent_ = -1;
    int scrollPosition_ = 0;
    int caret_ = kChatNoCaret;
    std::deque<ChatLine> lines_;
};

// The callback of a translation asked for a text box, which is the user data. A box that is deleted withdraws its
// requests, as every gump does, so a late answer finds no box.
void ChatTranslationDone(void* pTextBox, int32_t value, std::u16string_view speaker, std::u16string_view text);
