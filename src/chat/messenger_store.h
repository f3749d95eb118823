// The messenger's store of messages and its address book, kept for the account that is logged in.
#pragma once

constexpr int kNoMessengerAccount = -1;

// The account number that the messenger service gave, or kNoMessengerAccount.
extern int gMessengerAccountNumber;

void ClearMessageStore();
void ClearAddressBook();
