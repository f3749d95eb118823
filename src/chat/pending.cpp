// Declared for their callers, and not built yet.

#include "chat/gm_chat.h"
#include "chat/gms_sock.h"
#include "chat/messenger_store.h"

void CreateGMSLink() {}
void PollGMSLink() {}
bool IsGMSLinkConnected()
{
    return false;
}
void SendGMSCommand(int, std::u16string_view) {}
void SendMessengerMail(const MessengerMail&) {}

int gMessengerAccountNumber = kNoMessengerAccount;
void ClearMessageStore() {}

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
void OpenGMChatGump() {}
