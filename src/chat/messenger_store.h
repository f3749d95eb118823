// The messenger's store of messages and its address book, kept for the account that is logged in.
#pragma once

constexpr int kNoMessengerAccount = -1;

// The account number that the messenger service gave, or kNoMessengerAccount.
extern int gMessengerAccountNumber;

void ClearMessageStore();

// Whether the store holds a message that the player has not read.
bool HasUnreadMessages();
void ClearAddressBook();

#include "app/core/live_object.h"

class CGump;

// The list of mail messages, opened or brought to the front.
void OpenMessageListGump();
extern Weak<CGump> gMailGump;
