// The small scrolling window that shows the server's description of the item under the pointer.
#pragma once

#include "chat/chat_kit.h"

// While set, chat text boxes use the popup help font.
extern bool gPopupHelpDrawing;

// Where the last such window was dragged to. It is saved with the desktop.
extern Point gPopupHelpPlace;

class CPopupHelpGump : public ChatGumpBase {
public:
    CPopupHelpGump(Point at, Size extent, std::u16string_view text);

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override { return HitTestChildren(at); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;

    void HandleScrollExtent(int scrollPosition, int extent, int boxId) override;
    void HandleScrollBarMoved(int offset, int range, CGump& scrollBar) override;
    void HandleScrollStep(bool down, CGump& scrollBar) override;

private:
    void AddBorders(int side, int edge);

    ChatTextBox* pTextBox_;
    ChatScrollBar* pScrollBar_;
    bool dragging_ = false;
};

// Unless the configuration says otherwise, popup help is on for every language but English.
void InitPopupHelp();

// Shows the server's answer at the pointer, as far as the settings allow.
void ShowPopupHelp(std::u16string_view text);
