// Declared for their callers, and not built yet.

#include "chat/browser_history.h"
#include "chat/gms_sock.h"
#include "chat/help_queue_box.h"
#include "chat/messenger_store.h"
#include "chat/web_browser.h"

void CreateGMSLink() {}
void PollGMSLink() {}
void ClearBrowserHistory() {}
void LaunchWebBrowser(std::string_view) {}

int gMessengerAccountNumber = kNoMessengerAccount;
void ClearMessageStore() {}
void ClearAddressBook() {}

void ShowHelpQueueBox(std::u16string_view) {}

Weak<CGump> gMailGump;
void OpenMessageListGump() {}
