// The game master's chat window: a private conversation with one GM over the GM link, with a title, the
// conversation, the input lines and a scroll bar. Its pieces are twins of the chat kit's that belong to the GM chat
// and not to the chat family, and whose text keeps one style whatever the chat settings say.
#pragma once

#include "app/core/geometry.h"
#include "app/core/live_object.h"
#include "chat/chat_gump.h"
#include "chat/chat_kit.h"
#include "chat/chat_window.h"

#include <string>
#include <vector>

// Where the window was when the desktop was saved; no place is remembered while area.left is -1.
struct GMChatPlace {
    Rect area{-1, 0, 0, 0};
    bool minimised = false;
};
inline GMChatPlace gGMChatPlace;

class GMChatBorder : public ChatBorder {
public:
    bool IsChatFamily() const override { return false; }
    bool IsGMChatPart() const override { return true; }
};

class GMChatTextBox : public ChatTextBox {
public:
    GMChatTextBox(bool wraps, int lineLimit, int boxId, ChatBackground background);

    bool IsChatFamily() const override { return false; }
    bool IsGMChatPart() const override { return true; }
};

// Two black columns wider than the track picture, which is repeated down its left part.
class GMChatScrollBar : public ChatScrollBar {
public:
    void Layout(Point at, int length);

    bool IsChatFamily() const override { return false; }
    bool IsGMChatPart() const override { return true; }
};

class GMChatGump : public ChatWindowGump {
public:
    // Sends the start of the chat.
    GMChatGump(const Rect& place, int chatNumber, std::u16string_view gmName);
    // Sends the end of the chat, also when the GM ended it.
    ~GMChatGump() override;

    void LayoutBorders();
    void LayoutControls();

    void HandleLButtonUp(Point at) override;
    void HandleButtonPress(int /*buttonId*/) override {}
    void Resize(Size extent, int argument) override;

    void HandleScrollExtent(int scrollPosition, int extent, int boxId) override;
    int HandleTextEntered(std::u16string_view text, CGump& source) override;
    void HandleScrollBarMoved(int thumbPosition, int range, CGump& scrollBar) override;
    void HandleScrollStep(bool down, CGump& scrollBar) override;

    bool IsChatFamily() const override { return false; }
    bool IsGMChatGump() const override { return true; }
    bool IsGMChatPart() const override { return true; }

    int chatNumber() const { return chatNumber_; }
    std::u16string_view gmName() const { return gmName_; }
    GMChatTextBox& title() const { return *pTitle_; }
    GMChatTextBox& conversation() const override { return *pConversation_; }
    GMChatTextBox& input() const override { return *pInput_; }
    GMChatScrollBar& scrollBar() const { return *pScrollBar_; }

private:
    // Chat number, a blank and the GM's name.
    std::u16string Tag() const;

    int chatNumber_;
    std::u16string gmName_;
    GMChatTextBox* pTitle_;
    GMChatTextBox* pConversation_;
    GMChatTextBox* pInput_;
    GMChatScrollBar* pScrollBar_;
    CButtonGump* pResize_ = nullptr;
};

// The open GM chat window; null when there is none.
extern Weak<GMChatGump> gGMChatGump;

// Raises the window, or opens it at its remembered place when the GM link has a socket.
void OpenGMChatGump();
