/*
 * Brings the player back to the main menu in two ways. ReturnToMainMenu tears down a running
 * session in order: connections, world, windows, messenger, then the new menu and the party.
 * BackToMainMenu serves a single pre-game form: it closes the current connection, replaces the
 * menu window and plays the intro movie first. Both clear the same three session flags and leave a
 * newly made gClientSock behind.
 */
#include "windows/pregame/pregame_flow.h"

#include "app/character_folder.h"
#include "app/game_state.h"
#include "app/main_window.h"
#include "audio/intro_movie.h"
#include "chat/gms_sock.h"
#include "chat/messenger_store.h"
#include "net/client_sock.h"
#include "net/login_lists.h"
#include "render/full_screen.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "shared/base/multcli.h"
#include "shared/base/multcli_login.h"
#include "shared/base/settings.h"
#include "windows/character/party.h"
#include "windows/pregame/main_menu_gump.h"
#include "world/player.h"
#include "world/weather.h"

#include <set>

namespace {

// Several records may name one connection; each connection says goodbye and goes once.
void CloseEverySessionConnection()
{
    // Gathered before anything is disconnected: the strong references keep each connection alive
    // through the second loop, which does not walk gConnStateList. Three records naming two
    // connections give two entries.
    std::set<std::shared_ptr<CClientSock>> connections;
    for (const SessionRecord& record : gConnStateList) {
        if (std::shared_ptr<CClientSock> connection = record.connection.lock())
            connections.insert(std::move(connection));
    }
    for (const std::shared_ptr<CClientSock>& connection : connections) {
        if (connection->isOpen())
            connection->Disconnect();
    }
    gSession = nullptr;
    gConnStateList.clear();
    gPreviousClientSock.reset();
}

void LeaveTheWorld()
{
    gInGame = false;
    gConnectionActive = false;
    gOnGameServer = false;
    if (pPlayerObject) {
        // The last character's numbers must not pass for known ones.
        pPlayerObject->strength = CPlayerMobile::kUnknownStat;
        pPlayerObject->dexterity = CPlayerMobile::kUnknownStat;
        pPlayerObject->intelligence = CPlayerMobile::kUnknownStat;
    }
    if (CGump* pPointer = FindTopLevelGump(&CGump::IsPointerGump))
        pPointer->visible = false;
    // The world's weather would go on falling over the menu, each new drop in front of the screens.
    WeatherManager::Stop();
}

// Leaves no messages, addresses or account number of the previous account behind the new link.
void ResetMessenger()
{
    ClearMessageStore();
    ClearAddressBook();
    CreateGMSLink();
    gMessengerAccountNumber = kNoMessengerAccount;
}

} // namespace

void ReturnToMainMenu()
{
    CloseEverySessionConnection();
    LeaveTheWorld();
    gClientSock = std::make_shared<CClientSock>();

    ResetWorld();
    CGumpManager::ResetGumps();
    // Hidden separately, as ResetGumps alone is not relied on to take the map off the screen.
    if (GraphicManager::pMapGump)
        GraphicManager::pMapGump->visible = false;

    SetWindowTitle(std::string_view());
    Servername.clear();
    CApp::name.clear();
    ResetMessenger();

    if (!gFullScreenActive)
        SetMainWindowRect({0, 0}, CMainMenuGump::kScreenSize);
    // Comes after the resize and before the menu opens, so that nothing of the world stays behind
    // it.
    ClearBackBuffer();
    OpenMainMenu();
    gParty.Clear();
}

// Deletes the form, so the caller must not touch it afterwards.
void BackToMainMenu(CGump& form)
{
    if (gClientSock && gClientSock->isOpen())
        gClientSock->Disconnect();
    gInGame = false;
    gConnectionActive = false;
    gOnGameServer = false;
    gClientSock = std::make_shared<CClientSock>();

    delete &form;
    delete gMainMenuGump.get();
    gMainMenuGump = nullptr;
    PlayIntroMovie();
    OpenMainMenu();
}
