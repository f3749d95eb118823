// The second link, for game-master chat and mail.
#pragma once

// Replaces the link by a new one.
void CreateGMSLink();

// Whether the link has a connection that commands can go out on.
bool IsGMSLinkConnected();

// Once for each pass of the main loop.
void PollGMSLink();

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
