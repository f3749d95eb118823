// The party's chat window: its messages in a text box with a scroll bar at the left, framed by four strips, with a
// handle that resizes it. Party text arrives from the server; the window only shows it.
#pragma once

#include "app/core/live_object.h"
#include "chat/chat_kit.h"
#include "windows/character/party_gump.h"

#include <array>
#include <string_view>

class PartyChatGump : public ChatGumpBase {
public:
    PartyChatGump(const Rect& place, std::u16string_view title);
    ~PartyChatGump() override;

    // In the party's hue.
    void AddMessage(std::u16string_view text);

    bool HitTest(Point at) const override { return HitTestChildren(at); }
    void Draw(const Rect& clip) override { DrawChildren(clip); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
    void Resize(Size extent, int argument) override;

    void HandleScrollExtent(int scrollPosition, int extent, int boxId) override;
    int HandleTextEntered(std::u16string_view, CGump&) override { return 1; }
    void HandleScrollBarMoved(int thumbPosition, int range, CGump& scrollBar) override;
    void HandleScrollStep(bool down, CGump& scrollBar) override;

    bool IsClosable() const override { return true; }

    ChatTextBox& textBox() const { return *pText_; }

    bool dragging = false;

private:
    void Layout(Size extent);

    ChatTextBox* pText_;
    ChatScrollBar* pScrollBar_;
    std::array<ChatBorder*, 4> borders_; // top, bottom, left, right
    CButtonGump* pResizeHandle_;
};

// The open party chat window; null when it is closed.
extern Weak<CGump> gPartyChatGump;

// Brings the party chat window to the front, or opens it for a member of a party. Null for a player in no party.
CGump* OpenPartyChatGump();
