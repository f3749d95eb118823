// Declared for their callers, and not built yet.

#include "chat/messenger_store.h"

int gMessengerAccountNumber = kNoMessengerAccount;
void ClearMessageStore() {}

// Zero here agrees with the false from HasUnreadMessages, so a caller sees nothing unread
// whichever of the two it asks.
int CountUnreadMessages()
{
    return 0;
}
void ClearAddressBook() {}
void SetGreetingCardAddressee(const CMobile&) {}

Weak<CGump> gMailGump;
void OpenMessageListGump() {}
bool HasUnreadMessages()
{
    return false;
}

void ParseAddressBook(std::u16string_view) {}
void ParseMessageList(std::u16string_view) {}
int ParseMessengerData(std::u16string_view)
{
    // The answer for no record; a caller has to test for it before using the result as an index.
    return -1;
}
void RefreshMessengerWindows() {}
void OpenPendingMessengerWindow(int) {}
void OpenSendMessageGump(const MessengerMail&) {}
