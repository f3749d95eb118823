// The second link, for game-master chat and mail.
#pragma once

// Replaces the link by a new one.
void CreateGMSLink();

// Whether the link has a connection that commands can go out on.
bool IsGMSLinkConnected();

// Once for each pass of the main loop.
void PollGMSLink();

#include <optional>
#include <string>
#include <string_view>

// The kinds of command that the link sends.
namespace GMSCommand {
enum : int {
    Echo = 0,    // the link puts "ECHO: " before the text
    GetPage = 1, // "/g " and an address: the page comes back for the browser window
};
} // namespace GMSCommand

// One command line on the link; nothing when there is no link.
void SendGMSCommand(int type, std::u16string_view text);

// A mail to the messenger service. With a field that may be edited it opens in a window to be finished there;
// otherwise it goes at once. Without a sender address the account's own is used.
struct MessengerMail {
    bool recipientEditable = false;
    std::u16string recipientAddress;
    std::u16string recipientName;
    bool useAccountName = false;
    bool subjectEditable = false;
    std::u16string subject;
    bool bodyEditable = false;
    std::u16string body;
    std::u16string title;
    std::optional<std::u16string> senderAddress;
};
void SendMessengerMail(const MessengerMail& mail);
