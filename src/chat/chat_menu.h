// The pop-up menu of the conference chat window: a framed list of choices with a scroll bar. A click on a choice
// reports its display text to the window; a right click closes the menu.
#pragma once

#include "chat/chat_kit.h"

#include <span>

struct ChatMenuItem {
    std::u16string display;
    std::u16string value;
};

class ChatMenu : public ChatGumpBase {
public:
    // Sized to fit within the window, which is about to become its parent; the owner places it.
    ChatMenu(Size window, std::span<const ChatMenuItem> items, ChatBackground background);
    ~ChatMenu() override;

    void ComputeSize(Size window, std::span<const ChatMenuItem> items);
    void Layout();
    // After the window was resized.
    void FitToParent();

    bool HitTest(Point at) const override { return HitTestChildren(at); }
    void Draw(const Rect& clip) override;
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;

    void HandleScrollExtent(int scrollPosition, int extent, int boxId) override;
    void HandleScrollBarMoved(int thumbPosition, int range, CGump& scrollBar) override;
    void HandleScrollStep(bool down, CGump& scrollBar) override;

    const ChatTextBox& list() const { return *pList_; }

private:
    ChatBorder* pTop_;
    ChatBorder* pBottom_;
    ChatBorder* pLeft_;
    ChatBorder* pRight_;
    ChatTextBox* pList_;
    ChatScrollBar* pScrollBar_;
};

// The pictures whose sizes the chat windows are laid out by.
struct ChatFrameMetrics {
    int edge;   // height of the horizontal border
    int side;   // width of the vertical border
    Size arrow; // the scroll bar's down arrow, which is also the menu button
    int thumb;  // height of the scroll bar's thumb
};
ChatFrameMetrics GetChatFrameMetrics();
