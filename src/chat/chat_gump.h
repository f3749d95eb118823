// The conference chat window: the conference's name with the menu of conferences, the command menu, the
// conversation, the input lines and the list of users. The server drives it with chat messages; typed lines go out
// as chat text, led by the letter of the command word they begin with.
#pragma once

#include "app/core/live_object.h"
#include "chat/chat_menu.h"
#include "chat/chat_window.h"

#include <string>
#include <vector>

class CButtonGump;

// Where the window was, as the desktop keeps it for the next window.
struct ChatWindowState {
    Rect place{0, 0, 640, 480};
    int sideMargin = 200;
    int bottomMargin = 120;
    bool minimised = false;
    bool saved = false;
};
extern ChatWindowState gChatWindowState;

// Chat string n of the language section "chat"; empty when there is none.
std::u16string_view GetChatText(int n);

// Chat string n with "%1" replaced by the first text, whose place becomes the name range, and every other "%"
// escape by the second text. Both are put in as they stand.
struct ChatFormatted {
    std::u16string text;
    int nameFirst = -1;
    int nameLast = -1;
};
ChatFormatted FormatChatText(int n, std::u16string_view first, std::u16string_view second);
ChatFormatted FormatChatPattern(std::u16string_view pattern, std::u16string_view first, std::u16string_view second);

// The colours of a sender kind, and of a user's mark in the list.
struct ChatColours {
    Pixel text;
    Pixel name;
};
ChatColours ChatSenderColours(int kind);
Pixel ChatUserMarkColour(char16_t mark);

// The letter that a typed line goes out with, and the rest of the line.
struct ChatCommand {
    char16_t letter = u'a';
    std::u16string_view text;
};
ChatCommand ParseChatCommand(std::u16string_view line);

// Both with the user's language; nothing goes out without a game connection or while everything is torn down.
void SendChatText(char16_t letter, std::u16string_view text);
void SendOpenChat(std::u16string_view name);

class ChatGump : public ChatWindowGump {
public:
    struct Conference {
        std::u16string display;
        std::u16string command;
    };

    ChatGump(const Rect& place, std::u16string_view chatName);
    ~ChatGump() override;

    void AddConference(std::u16string_view name, bool open);
    void RemoveConference(std::u16string_view name);
    void ForgetMenu(const ChatMenu& menu);
    int GetPaneWidth() const;

    // What the server's messages change.
    void ShowUser(std::u16string_view markAndName);
    void RemoveUser(std::u16string_view name);
    void ClearUsers();
    void ShowConferenceTitle(std::u16string_view title);
    // Marks the minimised window's icon, once until it is restored.
    void Alert();

    void HandleLButtonUp(Point at) override;
    void HandleButtonPress(int buttonId) override;
    void Resize(Size extent, int argument) override;

    void HandleLineSelected(std::u16string_view text, CGump& source) override;
    void HandleScrollExtent(int scrollPosition, int extent, int boxId) override;
    int HandleTextEntered(std::u16string_view text, CGump& source) override;
    void HandleScrollBarMoved(int thumbPosition, int range, CGump& scrollBar) override;
    void HandleScrollStep(bool down, CGump& scrollBar) override;
    void HandleDialogAccept(CGump& dialog, std::u16string_view first, const std::u16string* pSecond) override;

    bool IsChatGump() const override { return true; }

    std::u16string_view chatName() const { return chatName_; }
    const std::vector<Conference>& conferences() const { return conferences_; }
    const std::vector<Conference>& commands() const { return commands_; }
    ChatTextBox& conferenceTitle() const { return *pConferenceTitle_; }
    ChatTextBox& commandTitle() const { return *pCommandTitle_; }
    ChatTextBox& conversation() const override { return *pConversation_; }
    ChatTextBox& input() const override { return *pInput_; }
    ChatTextBox& userList() const { return *pUserList_; }
    const ChatMenu* conferenceMenu() const { return conferenceMenu_; }
    const ChatMenu* commandMenu() const { return commandMenu_; }
    int sideMargin() const { return sideMargin_; }
    bool alerted() const { return alerted_; }

private:
    void LoadCommands();
    void AddButtons();
    void LayoutBorders();
    void LayoutControls();
    void Relayout();
    void DrawIcon() override;
    void HandleRestored() override { alerted_ = false; }
    void ToggleMenu(Weak<ChatMenu>& menu, const std::vector<Conference>& items, ChatBackground background, int x);
    void PlaceMenu(ChatMenu& menu, int x) const;
    void ChooseConference(std::u16string_view text);
    bool ChooseCommand(std::u16string_view text);
    void ChooseUser(std::u16string_view name);
    void ReturnFocus();

    std::u16string chatName_;
    ChatTextBox* pConferenceTitle_;
    ChatTextBox* pCommandTitle_;
    ChatTextBox* pConversation_;
    ChatTextBox* pInput_;
    ChatTextBox* pUserList_;
    ChatScrollBar* pConversationBar_;
    ChatScrollBar* pUserListBar_;
    CButtonGump* pConferenceButton_ = nullptr;
    CButtonGump* pCommandButton_ = nullptr;
    CButtonGump* pWindowHandle_ = nullptr;
    CButtonGump* pPaneHandle_ = nullptr;
    int sideMargin_;
    std::vector<Conference> conferences_;
    std::vector<Conference> commands_;
    Weak<ChatMenu> conferenceMenu_;
    Weak<ChatMenu> commandMenu_;
    bool alerted_ = false;
};

// The size of the conversation's pane, which the inner resize handle changes.
Size GetChatPaneSize(const CGump& chat);

// The open chat window; null when there is none.
extern Weak<CGump> gChatGump;
