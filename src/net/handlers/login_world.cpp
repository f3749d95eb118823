// Entering the world: the game server's confirmation, what the client tells it in answer, and the end of the login.

#include "app/character_folder.h"
#include "app/game_state.h"
#include "app/main_window.h"
#include "net/builders.h"
#include "net/builders_login.h"
#include "net/builders_windows.h"
#include "net/client_sock.h"
#include "net/handlers/login.h"
#include "net/handlers/login_boxes.h"
#include "net/handlers/status.h"
#include "render/circle_trans.h"
#include "render/dirty_rects.h"
#include "render/draw_manager.h"
#include "render/full_screen.h"
#include "render/graphic_manager.h"
#include "shared/base/config.h"
#include "shared/base/gumps_desktop.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "shared/base/multcli.h"
#include "shared/base/settings.h"
#include "text/language_manager.h"
#include "text/text_manager.h"
#include "ui/button_actions.h"
#include "ui/input_window.h"
#include "ui/macros.h"
#include "ui/waiting_gump.h"
#include "windows/character/skill_groups.h"
#include "windows/pregame/character_creation.h"
#include "windows/pregame/login_gump.h"
#include "world/direction.h"
#include "world/map_manager.h"
#include "world/player.h"

namespace {

// Takes the client from a confirmed login into the game world in two stages. HandleLoginConfirm
// reads the player's serial, body, place and map bounds, puts the player object there, deletes the
// login screens and sends the client's own settings and requests. HandleLoginComplete later leads
// to FinishLogin, which loads the configuration, macros and desktop and fits the display. The
// stages share global state: gWorldEntered is set in the first, gInGame in the second.
constexpr Graphic kBodyMask = 0x3FFF;
constexpr int kWelcomeFont = 3;
constexpr const char* kWelcome = "Welcome to Zorlan Online!";

struct EnterWorld {
    Serial serial = 0;
    Graphic body = 0;
    Location at;
    uint8_t direction = 0;
    Rect mapBounds; // in tiles, as a server change gives them
};

// Serial and body are set before ResetWorld and the place after it, so that the reset already sees
// the new serial and comes before the placing. The player pointer is tested again after the reset.
// The centre keeps the current map index, because EnterWorld carries none.
void PlacePlayer(const EnterWorld& entry)
{
    gServerMapBounds = entry.mapBounds;
    gPlayerSerial = entry.serial;
    if (pPlayerObject) {
        pPlayerObject->serial = entry.serial;
        // The mask keeps the low 14 bits: 0xC190 becomes 0x0190.
        pPlayerObject->SetGraphic(entry.body & kBodyMask);
    }
    ResetWorld();
    if (pPlayerObject) {
        pPlayerObject->facing = entry.direction & ~kRunningBit;
        pPlayerObject->position.z = entry.at.z;
        pPlayerObject->PlaceInWorld(entry.at);
    }
    MapManager::SetCenter(entry.at, MapManager::mapIndex());
}

void DeletePreGameScreens()
{
    CloseLoginWaitingBox();
    DeleteScreen(gLoginGump);
    DeleteScreen(gCharCreationGump);
    DeleteScreen(gProfessionGump);
    DeleteScreen(gCityChoiceGump);
}

void AnswerEnterWorld(Serial player)
{
    if (gShowTips)
        SendPacket(BuildTipRequest(static_cast<uint16_t>(gLastTip), true));
    if (gEnableMessenger)
        SendPacket(BuildMessengerContact(player));
    SendPacket(BuildStatusRequest(StatusRequest::Skills, player));
    // With the request flag cleared, the skills list that answers the line above fills the stored
    // skills without opening a window.
    SetSkillGumpRequested(false);
    SendPacket(BuildVersionReply(gClientVersion));
    const Size window = ParseScreenSize(gGamePlayWindowSize);
    SendPacket(BuildGameWindowSize(static_cast<uint32_t>(window.width), static_cast<uint32_t>(window.height)));
    SendPacket(BuildClientLanguage(LanguageManager::getUserLanguageCodeString()));
}

// A windowed display is rebuilt and redrawn. An active full screen is left and entered again
// around a fresh reading of the configuration if gFullScreenOption is set, and stays untouched if
// it is not.
void FitDisplay()
{
    if (!gFullScreenActive) {
        CGumpManager::RebuildDC();
        if (gWindowPlacementPending)
            SetMainWindowRect({0, 0}, ParseScreenSize(gGamePlayWindowSize));
        DirtyWholeScreen();
    } else if (gFullScreenOption) {
        SwitchToWindowed();
        CApp::readConfig("zo.cfg", true);
        SwitchToFullScreen();
        DirtyWholeScreen();
        RecreateGameAreaEdges();
    }
}

} // namespace

void HandleLoginConfirm(Packet packet)
{
    PacketOffset at;
    EnterWorld entry{.serial = PacketGetLong(packet, at)};
    PacketSkip(packet, at, 4);
    entry.body = PacketGetShort(packet, at);
    entry.at.x = PacketGetShort(packet, at);
    entry.at.y = PacketGetShort(packet, at);
    entry.at.z = PacketGetSignedShort(packet, at);
    entry.direction = PacketGetByte(packet, at);
    PacketSkip(packet, at, 5);
    const Point corner{PacketGetShort(packet, at), PacketGetShort(packet, at)};
    const Size extent{PacketGetShort(packet, at), PacketGetShort(packet, at)};
    entry.mapBounds = Rect::At(corner, extent);
    // One test after the last read covers all the fields, so a packet that is too short changes
    // nothing.
    if (at.overran())
        return;

    gPreviousClientSock.reset();
    SetWindowTitle(CApp::name + " (" + Servername + ")");
    PlacePlayer(entry);
    gAwaitingLoginConfirm = false;
    DeletePreGameScreens();
    TextManager::ShowSystemMessage(0, kWelcomeFont, kWelcome);
    ClearBackBuffer();
    gWorldEntered = true;
    DrawManager::UpdateRoofCut();
    AnswerEnterWorld(entry.serial);
}

// A visible waiting box holds up the end of the login: it gets FinishLoginCallback as its button
// action, and this handler returns. Without such a box FinishLogin runs at once. The IsWaitingGump
// test is what makes the cast valid.
void HandleLoginComplete(Packet)
{
    DeleteScreen(gWaitingGump);
    CGump* pBox = gMessageBoxGump;
    if (pBox && pBox->visible && pBox->IsWaitingGump())
        static_cast<CWaitingGump*>(pBox)->SetButtonAction(FinishLoginCallback);
    else
        FinishLogin();
}

void FinishLogin()
{
    CApp::readConfig("zo.cfg", true);
    LoadSkillGroups(); // the character's own; before the macros, which read the skill names again
    CApp::LoadMacros();
    if (GraphicManager::pMapGump)
        GraphicManager::pMapGump->visible = true;
    gInGame = true;
    if (gInputWindow)
        gInputWindow->UpdatePrompt();
    // The reset has to come before the load, or it would act on the windows that the desktop has
    // just brought in.
    CGumpManager::ResetGumps();
    CGumpManager::LoadDesktop();
    if (gWindowPlacementPending)
        RecreateGameAreaEdges();

    gAllowWindowResize = true;
    if (pPlayerObject)
        pPlayerObject->UpdateDrawOffset();
    // The centre of the game area, 5 pixels up: an area of 800 by 600 gives 400, 295.
    gCircleTrans.SetPos(
        {GraphicManager::getGameplayWindowPixelWidth() / 2, GraphicManager::getGameplayWindowPixelHeight() / 2 - 5});
    FitDisplay();
}

void HandleVersionRequest(Packet)
{
    SendPacket(BuildVersionReply(gClientVersion));
}

// Sends the id back as it came, together with the client's version.
void HandleIdRequest(Packet packet)
{
    PacketOffset at;
    const uint32_t id = PacketGetLong(packet, at);
    if (at.overran())
        return;
    SendPacket(BuildIdReply(id, gClientVersion));
}
