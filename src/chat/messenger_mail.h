// Writing and reading the messenger's mail: the compose window for a new message, a reply or a forward; its variant
// for mail that a caller has prepared; and the window that shows one stored message. A message leaves as one mail
// command whose text holds the To, From and Subject header lines, an empty line and the body.
#pragma once

#include "chat/html_gump.h"

#include <string>
#include <string_view>

// The compose window or the send window, at most one of them.
extern Weak<HTMLGump> gComposeGump;
class ReadMessageGump;
extern Weak<ReadMessageGump> gReadMessageGump;

// Who the player signs as: the account name, or the character's name and the game server's.
std::u16string MessengerSenderLine(bool accountName);

// An address-book entry as the TO line shows it.
std::u16string RecipientText(int addressIndex);

// What the compose and send windows share: at most one of them is open, Tab moves into the body, the recipient
// field opens the picker, Send goes only when the window is ready, and discarding asks first.
class MailWindowGump : public HTMLGump {
public:
    // Takes the place of an open compose or send window.
    MailWindowGump(Point at, Size extent);
    ~MailWindowGump() override;

    void HandleButtonPress(int id) override;
    bool HandleDialogResult(int action, std::u16string_view value, int extra) override;
    void UpdateButtonStates() override;
    void HandleTab() override;

    virtual std::u16string MailText() const = 0;

protected:
    // A recipient and a body: what Send needs.
    virtual bool Ready() const = 0;
    virtual bool CanPickRecipient() const { return true; }
    // The picker's choice, an address-book index.
    virtual void TakeRecipient(int index) = 0;
    virtual void HandleOwnButton(int /*id*/) {}
};

class ComposeMessageGump : public MailWindowGump {
public:
    // The reply and forward indexes are store indexes, or -1.
    ComposeMessageGump(HTMLGump* pParent, Point at, Size extent, int recipient, int replyIndex, int forwardIndex);

    bool includeQuote = false;

    // The address-book index of the recipient, looked up anew; -1 when there is none, or it has gone.
    int Recipient() const;
    std::u16string MailText() const override;

private:
    bool Ready() const override;
    void TakeRecipient(int index) override;
    void HandleOwnButton(int id) override;
    void SetRecipient(int index);

    bool answering_; // a reply or a forward, whose untouched prompt goes as an empty text
    std::u16string recipientAddress_, recipientName_;
};

class SendMessageGump : public MailWindowGump {
public:
    SendMessageGump(HTMLGump* pParent, Point at, Size extent, bool recipientEditable, std::u16string_view address,
                    std::u16string_view name, bool fromAccount, bool subjectEditable, std::u16string_view subject,
                    bool bodyEditable, std::u16string_view body, std::u16string_view windowTitle);

    std::u16string MailText() const override;

private:
    bool Ready() const override;
    bool CanPickRecipient() const override { return recipientEditable_; }
    void TakeRecipient(int index) override;

    bool recipientEditable_;
    bool fromAccount_;
    std::u16string address_, name_;
    std::u16string chosenAddress_, chosenName_;
};

class ReadMessageGump : public HTMLGump {
public:
    ReadMessageGump(HTMLGump* pParent, Point at, Size extent, int messageIndex);
    ~ReadMessageGump() override;

    void HandleButtonPress(int id) override;
    bool HandleDialogResult(int action, std::u16string_view value, int extra) override;
    void UpdateButtonStates() override;

    int number; // of the shown message; the window looks it up each time it acts
};

// What the link does when a body asked for by a window arrives: the pending reply, forward or reading opens.
void CompleteMessengerRequest(int messageIndex);

// Mail prepared by a caller: with a field to edit the send window opens, and otherwise it is sent at once. The
// sender address is the player's own when none is given.
void SendMessengerMail(bool recipientEditable, std::u16string_view address, std::u16string_view name,
                       bool useAccountName, bool subjectEditable, std::u16string_view subject, bool bodyEditable,
                       std::u16string_view body, std::u16string_view windowTitle, const std::u16string* pSender);
