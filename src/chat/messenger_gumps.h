// The messenger's main windows: the message list with its new, reply, forward and delete buttons, the address book,
// and the picker of a compose window's recipient. They speak to the service only through the GM link's commands,
// and change the stores to match.
#pragma once

#include "chat/browser_gump.h"
#include "chat/html_gump.h"

#include <vector>

class CMessageListBox;
class CAddressListBox;
class HTMLGump;

// Which window asked for a message body, and what it does with it when it comes.
namespace PendingMessengerAction {
enum : int { None = -1, Reply = 7, Forward = 10, Read = 49 };
} // namespace PendingMessengerAction
inline int gMessengerPendingAction = PendingMessengerAction::None;
inline bool gMessengerActionFromList = false;
inline bool gMessengerActionFromRead = false;
void ClearPendingMessengerRequest();

// The messenger window's actions, as the buttons and their questions name them.
namespace MessengerAction {
enum : int {
    Discard = 4,
    WriteTo = 6,
    Reply = 7,
    DeleteMessage = 8,
    DeleteCard = 9,
    Forward = 10,
    EditDescription = 11,
    New = 12,
    AddressBook = 13,
    IncludeQuote = 14,
    DeleteMessages = 47,
    DeleteCards = 48,
    Recipient = 50,
};
} // namespace MessengerAction

class MessageListGump : public HTMLGump {
public:
    MessageListGump(Point at, Size extent);
    ~MessageListGump() override;

    void HandleButtonPress(int id) override;
    bool HandleDialogResult(int action, std::u16string_view value, int extra) override;
    void UpdateButtonStates() override;

    CMessageListBox* pList;

private:
    // The messages that a question is about, by number, so that a store rebuilt meanwhile is not hit elsewhere.
    std::vector<int> asked_;
    void Ask(int action, std::u16string_view text);
    void OpenBody(int action);
};

class AddressBookGump : public HTMLGump {
public:
    AddressBookGump(HTMLGump* pOpener, Point at, Size extent);
    ~AddressBookGump() override;

    void HandleButtonPress(int id) override;
    bool HandleDialogResult(int action, std::u16string_view value, int extra) override;
    void UpdateButtonStates() override;

    CAddressListBox* pList;

private:
    // The entry that a question or the description editor is about.
    std::u16string askedAddress_, askedName_;
    int AskedEntry() const;
};

class AddressPickerGump : public HTMLGump {
public:
    AddressPickerGump(HTMLGump* pCompose, Point at, Size extent);
    ~AddressPickerGump() override;

    void HandleButtonPress(int id) override;

    CAddressListBox* pList;
    Weak<HTMLGump> compose;
};

extern Weak<AddressBookGump> gAddressBookGump;
extern Weak<AddressPickerGump> gAddressPickerGump;

// Where the message list was when the desktop was saved.
inline BrowserPlace gMessageListPlace;

// The greeting card's deletion: the entry it was given to, with "/v", and the message itself locally.
void DeleteGreetingCard(int messageIndex);

// A question of the messenger's windows, in the middle of its window.
void AskMessengerQuestion(HTMLGump& window, int action, std::u16string_view text);

// Where an opener's dependent window goes: at its corner moved by the offset.
Point OpenerPlace(const CGump& opener, Point offset);

// Lays an HTML window anew at its size, which rebuilds its lists and buttons; nothing for null.
void RelayMessengerWindow(CGump* pWindow);
void SetButtonDisabled(const HTMLGump& window, int type, bool disabled);

// "This will permanently delete the greeting card you gave NAME. Are you sure you want to do this?"
std::u16string GreetingCardQuestion(std::u16string_view name);
