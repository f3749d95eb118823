// What the handlers of the way into the world share: its boxes, the window title, and the description of this
// machine that a login server is sent.
#pragma once

#include "shared/base/gumps.h"

#include <string_view>

class CWaitingGump;
struct HWProfileInfo;

// Deletes gWaitingGump when there is one.
void CloseLoginWaitingBox();

// A box on a pre-game screen, which it shows again when it is closed.
CWaitingGump* OpenLoginBox(std::string_view text, CGump* pScreen, bool large, bool busy);

// The account, and the shard once the game server has the login.
void SetAccountWindowTitle();

// Alike enough that the server need not hear of it again: a clock may differ by a quarter.
bool SystemInfoEquals(const HWProfileInfo& first, const HWProfileInfo& second);

// Sends the description when the one sent last is unknown or differs, and remembers it.
void SendSystemInfoIfChanged();

// Deletes the window that the global names, and clears it.
template <class Global>
void DeleteScreen(Global& screen)
{
    CGump* pScreen = screen;
    screen = nullptr;
    delete pScreen;
}
