// The login server's answers to the account login, the relay to a game server, and the refusals on the way.

#include "app/main_window.h"
#include "net/builders_login.h"
#include "net/client_sock.h"
#include "net/handlers/login.h"
#include "net/handlers/login_boxes.h"
#include "net/login_lists.h"
#include "platform/messages.h"
#include "shared/base/multcli_login.h"
#include "shared/base/settings.h"
#include "ui/waiting_gump.h"
#include "windows/pregame/acct_login_gump.h"
#include "windows/pregame/character_creation.h"
#include "windows/pregame/login_gump.h"
#include "windows/pregame/shard_map_gump.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kRelayConnectTries = 3;
constexpr const char* kCannotAttach = "The client could not attach to the game server. It must have been taken down, "
                                      "please wait a few minutes and try again.";
constexpr const char* kServerFull = "The server you have selected is full, sorry for the inconvenience.  Please use "
                                    "another server or try again later.";

struct Refusal {
    int reason;
    const char* pText;
};

// 254 asks only for the account form again.
constexpr int kSilentDenial = 254;
constexpr Refusal kLoginDenials[] = {
    {0, "Either the Account Name or Password you provided were incorrect.  If this is a new account your account may "
        "not be active yet.  Please try again shortly."},
    {1, "Someone is already using this account."},
    {3, "Your account credentials are invalid. Check your user ID and password and try again."},
};
constexpr int kBlockedAccount = 2;
constexpr const char* kOtherDenial =
    "There is some problem communicating with Dravik. Please restart Zorlan Online and try again.";

constexpr Refusal kDeleteRefusals[] = {
    {0, "That character password is invalid."},
    {1, "That character does not exist."},
    {2, "That character is being played right now."},
    {3, "That character is not old enough to delete. The character must be 7 days old before it can be deleted."},
    {4, "That character is currently queued for backup and cannot be deleted."},
};
constexpr const char* kOtherDeleteRefusal = "Couldn't carry out your request.";

enum LoginErrorCode : uint8_t {
    kIncorrectPassword = 0,
    kNoSuchCharacter = 1,
    kCharacterExists = 2,
    kAlreadyOnline = 5,
    kSynchronisation = 6,
    kIdle = 7,
};
constexpr Refusal kLoginErrors[] = {
    {kCharacterExists, "This character already exists.\nPlaying..."},
    {kAlreadyOnline, "Another character from this account is currently online in this world.  You must either log in "
                     "as that character or wait for it to time out."},
    {kSynchronisation, "An error has occurred in the synchronization between the login servers and this world.  "
                       "Please close your client and try again."},
    {kIdle, "You have been idle for too long.  If you do not do anything in the next minute, you will be logged out."},
};

template <size_t N>
const char* TextOf(const Refusal (&table)[N], int reason, const char* pOther)
{
    for (const Refusal& refusal : table) {
        if (refusal.reason == reason)
            return refusal.pText;
    }
    return pOther;
}

void ShowAccountForm()
{
    if (gAcctLoginGump)
        gAcctLoginGump->visible = true;
}

// Three tries; the connection that answers takes the place of the login server's, which is kept closed.
bool MoveToGameServer(platform::Endpoint server)
{
    auto connection = std::make_shared<CClientSock>();
    bool connected = false;
    for (int attempt = 0; attempt < kRelayConnectTries && !connected; ++attempt)
        connected = connection->Connect(server);
    if (!connected)
        return false;
    gPreviousClientSock = gClientSock;
    if (gPreviousClientSock)
        gPreviousClientSock->Close();
    gClientSock = connection;
    if (gSession)
        gSession->connection = gClientSock;
    gClientSock->SuppressLoginCipher(true);
    gClientSock->SetGameMode(true);
    return true;
}

void FailRelay()
{
    CloseLoginWaitingBox();
    OpenLoginBox(kCannotAttach, gAcctLoginGump, true, true);
    gClientSock = std::make_shared<CClientSock>();
    gConnectionActive = false;
    gOnGameServer = false;
    gAwaitingLoginConfirm = true;
}

} // namespace

void HandleLoginDenied(Packet packet)
{
    PacketOffset at;
    const uint8_t reason = PacketGetByte(packet, at);
    if (at.overran())
        return;
    CloseLoginWaitingBox();
    if (reason == kSilentDenial) {
        if (gShardMapGump)
            gShardMapGump->visible = false;
        return ShowAccountForm();
    }
    const std::string text = reason == kBlockedAccount
                                 ? "Your account has been blocked. Please visit " + gAccountPageAddress +
                                       " for information on reactivating your account."
                                 : TextOf(kLoginDenials, reason, kOtherDenial);
    const bool busy = reason == 0 || reason > 3;
    OpenLoginBox(text, gAcctLoginGump, true, busy);
    ShowAccountForm();
}

void HandleRelayToServer(Packet packet)
{
    PacketOffset at;
    const platform::Endpoint server{.address = PacketGetLong(packet, at), .port = PacketGetShort(packet, at)};
    const uint32_t key = PacketGetLong(packet, at);
    if (at.overran() || !gClientSock)
        return;
    gRelayKey = key;
    if (server.address == 0) {
        CloseLoginWaitingBox();
        gWaitingGump = OpenLoginBox(kServerFull, gAcctLoginGump, true, true);
        gConnectionActive = false;
        gOnGameServer = false;
        gClientSock->Close();
        return;
    }
    SetWindowTitle("Connecting...");
    // The same host serves the game on the connection that it has, whatever port it names.
    if (server.address != gClientSock->localAddress() && !MoveToGameServer(server))
        return FailRelay();
    gClientSock->SuppressLoginCipher(true);
    gClientSock->SendPacket(BuildGameServerLogin(key, gAcctID, gAcctPassword));
    gOnGameServer = true;
    gClientSock->SetGameMode(true);
}

void HandleDeleteCharFailed(Packet packet)
{
    PacketOffset at;
    const uint8_t reason = PacketGetByte(packet, at);
    if (at.overran() || !gLoginGump)
        return;
    CloseLoginWaitingBox();
    OpenLoginBox(TextOf(kDeleteRefusals, reason, kOtherDeleteRefusal), gLoginGump, true, false);
}

namespace {

void RefuseMissingCharacter()
{
    CGump* pScreen = gLoginGump;
    if (!pScreen) {
        ShowMessageBox("Character does not exist.\n Closing...", "Access Denied!");
        platform::PostQuit(0);
        return;
    }
    OpenLoginBox("This character does not exist anymore.  You will have to recreate it.", pScreen, true, false);
    RemoveCharacter(*pScreen, gDefaultChar);
    gDefaultChar = std::max(gDefaultChar - 1, 0);
}

} // namespace

void HandleLoginError(Packet packet)
{
    PacketOffset at;
    const uint8_t code = PacketGetByte(packet, at);
    if (at.overran())
        return;
    DeleteScreen(gMessageBoxGump);
    CloseLoginWaitingBox();
    DeleteScreen(gProfessionGump);
    DeleteScreen(gCharCreationGump);
    DeleteScreen(gShardMapGump);
    DeleteScreen(gCityChoiceGump);

    CGump* pScreen = gLoginGump;
    switch (code) {
    case kIncorrectPassword:
        if (pScreen)
            OpenLoginBox("Incorrect password.", pScreen, true, false);
        else
            OpenLoginBox("You entered an incorrect password.  Closing...", nullptr, true, true);
        return;
    case kNoSuchCharacter:
        return RefuseMissingCharacter();
    case kCharacterExists:
        gMessageBoxGump = OpenLoginBox(TextOf(kLoginErrors, code, ""), pScreen, true, false);
        return;
    case kAlreadyOnline:
    case kSynchronisation:
    case kIdle:
        OpenLoginBox(TextOf(kLoginErrors, code, ""), pScreen, true, false);
        return;
    default:
        OpenLoginBox(kCannotAttach, pScreen ? pScreen : static_cast<CGump*>(gAcctLoginGump), true, false);
    }
}
