// Declared for their callers, and not built yet.

#include "chat/chat_gump.h"
#include "chat/chat_kit.h"
#include "chat/gm_chat.h"
#include "chat/gms_sock.h"
#include "chat/messenger_store.h"

void ChatBorder::Layout(Axis, GumpArt, Point, int) {}
void ChatScrollBar::Layout(Point, int) {}
void ChatScrollBar::SetThumbPos(int, int) {}
ChatTextBox::ChatTextBox(const ChatTextBoxOptions&) {}
void ChatTextBox::SetRect(const Rect&) {}
void ChatTextBox::AddLine(std::u16string_view, Pixel) {}
void ChatTextBox::ScrollTo(int, int) {}
void ChatTextBox::ScrollLine(bool) {}

void CreateGMSLink() {}
void PollGMSLink() {}
void SendGMSCommand(int, std::u16string_view) {}

int gMessengerAccountNumber = kNoMessengerAccount;
void ClearMessageStore() {}

int CountUnreadMessages()
{
    return 0;
}
void ClearAddressBook() {}
void SetGreetingCardAddressee(const CMobile&) {}

Size GetChatPaneSize(const CGump&)
{
    return {};
}

Weak<CGump> gChatGump;
Weak<CGump> gMailGump;
void OpenMessageListGump() {}
bool HasUnreadMessages()
{
    return false;
}
void OpenGMChatGump() {}
