// Declared for their callers, and not built yet.

#include "chat/gm_chat.h"
#include "chat/gms_sock.h"

void CreateGMSLink() {}
void PollGMSLink() {}
bool IsGMSLinkConnected()
{
    return false;
}
void SendGMSCommand(int, std::u16string_view) {}
void SendMessengerMail(const MessengerMail&) {}

void OpenGMChatGump() {}
