// The messenger's store of messages and its address book, kept for the account that is logged in.
#pragma once

constexpr int kNoMessengerAccount = -1;

// The account number that the messenger service gave, or kNoMessengerAccount.
extern int gMessengerAccountNumber;

void ClearMessageStore();

// Of the messages that are kept, those not yet read.
int CountUnreadMessages();
// Whether the store holds a message that the player has not read.
bool HasUnreadMessages();
void ClearAddressBook();

#include "app/core/live_object.h"

class CGump;
class CMobile;

// The player that a greeting card dropped on a mobile goes to.
void SetGreetingCardAddressee(const CMobile& mobile);

// The list of mail messages, opened or brought to the front.
void OpenMessageListGump();
extern Weak<CGump> gMailGump;

#include <string_view>

// What the GM link hands on from the service's lines: the address book ("/b"), the list of messages ("/s") and a
// message's data ("/r"), which yields the message's index, or -1.
void ParseAddressBook(std::u16string_view text);
void ParseMessageList(std::u16string_view text);
int ParseMessengerData(std::u16string_view text);
// After a new list: every messenger window shows the stores again.
void RefreshMessengerWindows();
// The window that the pending messenger action asked for, for the message whose body has come.
void OpenPendingMessengerWindow(int messageIndex);

struct MessengerMail;
// The compose window for prepared mail, over the message list.
void OpenSendMessageGump(const MessengerMail& mail);
