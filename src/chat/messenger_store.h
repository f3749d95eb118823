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

#include "app/core/geometry.h"
#include "app/core/live_object.h"

class CGump;
class CMobile;

// The player that a greeting card dropped on a mobile goes to.
void SetGreetingCardAddressee(const CMobile& mobile);

// The list of mail messages, opened or brought to the front.
void OpenMessageListGump();
extern Weak<CGump> gMailGump;

// Where the list of mail was when the desktop was saved; none is remembered while area.left is -1.
struct MessageListPlace {
    Rect area{-1, 0, 0, 0};
    bool minimised = false;
};
inline MessageListPlace gMessageListPlace;
