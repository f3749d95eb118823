// HTMLBox, the view of a parsed page wherever the game shows or edits formatted text: an optional frame and scroll
// bar, links followed over the GM link or in the desktop's browser, and for editable views a caret, a selection and
// a cut buffer. The game master's help-queue box can also be moved, resized and asked for its command menu.
#pragma once

#include "chat/chat_kit.h"
#include "chat/html_document.h"

#include <memory>
#include <string>

// The bits of a box's flag word that the box reads; the document reads the word too.
namespace HTMLBoxFlag {
enum : int {
    ShortField = 0x0001, // at most about 100 characters; the small frame
    ReadOnly = 0x0002,
    NoScrollBar = 0x0004,
    NoLinksA = 0x0020,
    NoLinksB = 0x0040,
    NoFrame = 0x0080,
    ReportsPress = 0x0200, // a press in the content reports the id to the parent's HandleButtonPress
    SmallFrame = 0x2000,
};
} // namespace HTMLBoxFlag

class HTMLBox : public ChatGumpBase {
public:
    HTMLBox(CGump* pParent, int id, int flags, bool tabToParent, bool addToParent);
    ~HTMLBox() override;

    void SetRect(const Rect& area);
    // The colour is that of text without a colour of its own.
    void SetText(std::u16string_view text, int textColour = 1);
    void Redraw();

    // What the player typed: the document's first run.
    std::u16string_view text() const;
    const CHTMLDocument* document() const { return pDocument_.get(); }
    int scrollPosition() const { return scroll_; }
    int contentHeight() const { return contentHeight_; }
    const Rect& contentRect() const { return content_; }
    int caret() const { return caret_; }
    int selectionEnd() const { return selectionEnd_; }
    void SetCaret(int caret, int selectionEnd);
    // Sets or clears a flag of the shown document.
    void SetDocumentFlag(int flag, bool on);
    // The focus comes here, and a prompt goes.
    void TakeFocus();

    bool HitTest(Point at) const override { return bounds().contains(at); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonDown(Point at) override;
    void HandleRButtonUp(Point at) override { ForwardRButtonUp(at); }
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override;
    void HandleKeyPress(int code) override;
    void HandleScrollBarMoved(int offset, int range, CGump& scrollBar) override;
    void HandleScrollStep(bool down, CGump& scrollBar) override;

    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return true; }

    int id;
    bool tabToParent;
    bool inverted = false;
    bool placeholder = true; // the text is a prompt that the first click empties
    bool movable = false;
    bool shiftResizable = false;
    bool gmMenu = false;

private:
    bool ReadOnly() const { return flags_ & HTMLBoxFlag::ReadOnly; }
    bool HasSelection() const { return caret_ >= 0 && selectionEnd_ >= 0 && caret_ != selectionEnd_; }
    void PaintFrame();
    void InvertContent();
    void EmptyPlaceholder();
    void FollowLink(Point at);
    void ShowGMMenu();

    bool EditKey(int code, bool shift);
    bool MoveKey(int code, bool shift);
    void Insert(std::u16string_view inserted);
    void DeleteSelection();
    void DeleteRange(int from, int to);
    void ScrollToCaret();

    int flags_;
    int frameArt_;
    Rect content_;
    int contentHeight_ = 1;
    int scroll_ = 0;
    int caret_ = -1;
    int selectionEnd_ = -1;
    bool resizing_ = false;
    bool moving_ = false;
    std::unique_ptr<CHTMLDocument> pDocument_;
    ChatScrollBar* pScrollBar_ = nullptr;
};

// The cut buffer of every HTML view, for the whole run of the program.
extern std::u16string gHTMLClipboard;

// The game master's box of the current help-queue entry, and where the player last put it.
extern Weak<HTMLBox> gHelpQueueBox;
inline Point gHelpQueueBoxPlace{10, 10};
inline Size gHelpQueueBoxSize{300, 170};
