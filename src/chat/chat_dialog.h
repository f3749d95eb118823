// The chat's small prompt dialog: a question, and one or two labelled fields. Closing it with OK or Enter accepts it;
// any other way of closing counts as a cancel. It reports to the chat window it belongs to; one without a window asks
// for the user's chat name and sends it.
#pragma once

#include "chat/chat_kit.h"

#include <optional>

class CButtonGump;

class ChatDialog : public ChatGumpBase {
public:
    // Without a second label there is one field. The second field, where there is one, shows '*' for each character.
    ChatDialog(int id, std::u16string_view prompt, std::u16string_view firstLabel,
               std::optional<std::u16string_view> secondLabel = std::nullopt);
    ~ChatDialog() override;

    // Once it has its parent: lays it out, centres it and gives the first field the focus.
    void Open();
    void Close(bool accepted);

    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleKeyPress(int code) override;
    void HandleKillFocus() override;
    void HandleButtonPress(int buttonId) override;
    int HandleTextEntered(std::u16string_view text, CGump& source) override;

    int id() const { return id_; }
    ChatTextBox& field(int index) const { return index == 0 ? *pFirstInput_ : *pSecondInput_; }
    bool hasSecondField() const { return pSecondInput_ != nullptr; }

private:
    void Layout();
    void Focus(ChatTextBox& input);

    int id_;
    bool accepted_ = false;
    ChatTextBox* pPrompt_;
    ChatTextBox* pFirstLabel_;
    ChatTextBox* pFirstInput_;
    ChatTextBox* pSecondLabel_ = nullptr;
    ChatTextBox* pSecondInput_ = nullptr;
    Weak<ChatTextBox> focused_;
    std::vector<ChatBorder*> borders_;
    CButtonGump* pCancel_;
    CButtonGump* pOkay_;
};
