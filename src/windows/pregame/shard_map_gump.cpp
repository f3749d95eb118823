/*
 * Shows the list of game servers and turns the player's pick into a saved setting and a packet to
 * the login server. The constructor works out a preselected server, and the list, the Enter key
 * and the buttons all end in CShardMapGump::SelectShard, which sends the choice and deletes the
 * screen. The free functions that add or redraw lines and take a pick also serve the older plain
 * list, telling the two apart by the globals gShardMapGump and gServerChoiceGump. Whoever destroys
 * a screen must first settle the state of its list, because the list goes first in the destructor.
 */
#include "windows/pregame/shard_map_gump.h"

#include "app/character_folder.h"
#include "net/builders_login.h"
#include "net/client_sock.h"
#include "net/login_lists.h"
#include "render/skip_draw.h"
#include "shared/base/config.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "ui/button_gump.h"
#include "ui/choice_list_gump.h"
#include "ui/input_control_gump.h"
#include "windows/pregame/main_menu_gump.h"
#include "windows/pregame/server_choice_gump.h"
#include "windows/pregame/shard_gump.h"

#include <string>

namespace {

constexpr Size kScreenSize{640, 480};
// Beyond its frame, so that the screen takes every click on the game window.
constexpr Size kHitMargin{200, 150};

constexpr GumpArt kListArt = 3500;
// Left, top, right and bottom, so the list is 400 by 316 pixels. server_choice_gump.cpp holds its
// own copy of these numbers, to be changed along with this one.
constexpr Rect kListArea{150, 90, 550, 406};

constexpr int kLabelFont = 9;
constexpr Hue kLabelHue = 1153;
constexpr int kLabelLength = 60;
constexpr Rect kPreselectedNameArea{240, 418, 400, 448};
constexpr Rect kTitleArea{230, 60, 530, 90};
constexpr std::string_view kTitle = "Select which shard to play on:";

constexpr ButtonArt kPlayFrameArt{.normal = 1417, .pressed = 1417, .hover = 1417};

// The first row has no action: it is only the picture around the play button, which sits 10 pixels
// further in on both axes.
const ButtonLayout kButtons[] = {
    {.at = {150, 390}, .art = kPlayFrameArt, .helpTextId = kNoHelpText},
    {.at = {160, 400},
     .art = {.normal = 5608, .pressed = 5610, .hover = 5609},
     .action = ShardPlayLast,
     .helpTextId = ToolTipId(15)},
    {.at = {610, 445},
     .art = {.normal = 5540, .pressed = 5542, .hover = 5541},
     .action = ShardAccept,
     .helpTextId = ToolTipId(19)},
    {.at = {586, 445},
     .art = {.normal = 5537, .pressed = 5539, .hover = 5538},
     .action = ShardCancel,
     .helpTextId = ToolTipId(18)},
};
// Positions in kButtons. The constructor finds the three working buttons by them, so a row added
// or moved there needs the same change here.
enum ButtonRow { kPlayFrame, kPlay, kAccept, kCancel };

// Looks for the server's own index, not its place in the list. The first entry with that index
// decides: if it has no name the result is null, even if a later entry shares the index. The
// pointer leads into gGameServers and must not be kept across a change of that list.
const GameServer* NamedServerWithIndex(int index)
{
    for (const GameServer& server : gGameServers) {
        if (server.index == index)
            return server.name.empty() ? nullptr : &server;
    }
    return nullptr;
}

CShardMapGump* Screen()
{
    return static_cast<CShardMapGump*>(gShardMapGump.get());
}

// The list of the shard screen or of the older list's holder.
CScrollChoiceGump* ServerChoicesOf(CGump& screen)
{
    if (&screen == gServerChoiceGump.get())
        return static_cast<CServerChoiceGump&>(screen).GetChoiceList();
    // Anything that is not the older list's holder is taken for a shard screen without a check, so
    // callers must pass one of the two.
    return static_cast<CShardMapGump&>(screen).GetChoiceList();
}

} // namespace

CShardMapGump::CShardMapGump() : CGump("CQuarMapGump", {}, kScreenSize)
{
    CreateFrame(0, kScreenSize, "text frame0");
    CGumpManager::SetFocus(this);

    const GameServer* pLast = NamedServerWithIndex(gLastServerID);
    // If the last server was 7 and no named entry has index 7, a packet that begins with index 3
    // preselects 3, and an empty packet gives 0. The name stays empty when the first entry has
    // none, and PreselectionListed is then false.
    preselectedId = pLast ? gLastServerID : gGameServers.empty() ? 0 : gGameServers.front().index;
    if (const GameServer* pPreselected = NamedServerWithIndex(preselectedId))
        preselectedName = pPreselected->name;
    currentId = preselectedId;

    pList = &AddChild<CScrollChoiceGump>(*this, kListArt, kListArea, nullptr, true);
    CButtonGump* pButtons[std::size(kButtons)];
    for (size_t i = 0; i < std::size(kButtons); ++i)
        pButtons[i] = &AddButton(*this, kButtons[i]);
    pPlay = pButtons[kPlay];
    pAccept = pButtons[kAccept];
    pCancel = pButtons[kCancel];
    AddReadOnlyInputControl(*this, kPreselectedNameArea, kLabelLength, kLabelFont, kLabelHue, preselectedName);
    AddReadOnlyInputControl(*this, kTitleArea, kLabelLength, kLabelFont, kLabelHue, kTitle);
}

CShardMapGump::~CShardMapGump()
{
    if (gShardMapGump == this)
        gShardMapGump = nullptr;
    // Another window may have taken the focus since the constructor did, and it must keep it.
    if (gFocusGump == this)
        CGumpManager::KillFocus();
    // The list goes first: whether it was closed with a choice decides what comes next.
    delete pList.get();
}

bool CShardMapGump::HitTest(Point at) const
{
    // With a frame of 640 by 480 this accepts x from 0 to 839 and y from 0 to 629. The margin lies
    // only to the right and below.
    const PixelView picture = frame();
    return at.x >= 0 && at.y >= 0 && at.x < picture.width + kHitMargin.width &&
           at.y < picture.height + kHitMargin.height;
}

void CShardMapGump::HandleKeyPress(int code)
{
    if (code == GumpKey::Enter)
        HandleEnter();
}

void CShardMapGump::HandleEnter()
{
    SelectShard(preselectedId);
}

CScrollChoiceGump* CShardMapGump::GetChoiceList() const
{
    return static_cast<CScrollChoiceGump*>(pList.get());
}

void CShardMapGump::SelectShard(int serverId)
{
    const GameServer* pServer = NamedServerWithIndex(serverId);
    // An id without a named entry empties Servername, so the name of an earlier choice does not
    // linger.
    Servername = pServer ? pServer->name : std::string();
    SendServerChoice(serverId);
    // Has to be set before the delete, since the destructor destroys the list and the flag decides
    // what follows.
    if (CScrollChoiceGump* pChoices = GetChoiceList())
        pChoices->closedWithoutChoice = false;
    // The screen is gone after this, so neither callers nor button handlers may use it again.
    delete this;
}

bool CShardMapGump::PreselectionListed() const
{
    return NamedServerWithIndex(preselectedId) != nullptr;
}

void CShardMapGump::PlaySelectedShard()
{
    if (PreselectionListed())
        SelectShard(preselectedId);
}

CGump* CreateShardMapGump()
{
    // A newer list replaces the screen of the one before; the player is still connected and choosing.
    if (CShardMapGump* pOld = Screen()) {
        // Has to come before the delete, which takes the list along.
        if (CScrollChoiceGump* pChoices = pOld->GetChoiceList())
            pChoices->GoQuietly();
        delete pOld;
    }
    // Neither this function nor the constructor sets gShardMapGump. Until it points to the new
    // screen, the button handlers do nothing.
    return new CShardMapGump();
}

void SendServerChoice(int serverId)
{
    saveConfigDirective(ConfigKey::LastServerID, std::to_string(serverId));
    // The packet carries 16 bits of the id, while the setting and gSelectedServer keep the whole
    // int, so ids have to lie between 0 and 65535.
    SendPacket(BuildSelectServer(static_cast<uint16_t>(serverId)));
    gSelectedServer = serverId;
}

void AddServerChoice(CGump& screen, std::string_view text, int id, Hue hue)
{
    if (CScrollChoiceGump* pChoices = ServerChoicesOf(screen))
        pChoices->AddChoice(id, text, hue);
}

void RedrawServerChoices(CGump& screen)
{
    if (CScrollChoiceGump* pChoices = ServerChoicesOf(screen))
        pChoices->Redraw();
}

bool DrawHorizontalGumpTiles(Point at, GumpArt art, PixelView target, const Rect& clip)
{
    const int first = GetGumpArtSize(art).width;
    const int middle = GetGumpArtSize(art + 1).width;
    const int last = GetGumpArtSize(art + 2).width;
    // Besides a missing picture, this keeps a middle width of 0 out of the loop below, which would
    // then never advance.
    if (first == 0 || middle == 0 || last == 0)
        return false;
    const int width = clip.width();
    DrawGumpArtClipped(PixelCopyTransparent, art, clip, at, target);
    // With widths 10, 20 and 10 and a clip 75 wide, the middle picture is drawn at 10, 30, 50 and
    // 70, and the last one at 65, covering the overrun. It must therefore be drawn last.
    for (int offset = first; offset < width; offset += middle)
        DrawGumpArtClipped(PixelCopyTransparent, art + 1, clip, at + Point{offset, 0}, target);
    DrawGumpArtClipped(PixelCopyTransparent, art + 2, clip, at + Point{width - last, 0}, target);
    return true;
}

// A list of another window chooses nothing.
void SelectShard(CGump& shardScreen, int serverId, std::string_view /*name*/)
{
    if (&shardScreen == gShardMapGump.get())
        static_cast<CShardMapGump&>(shardScreen).SelectShard(serverId);
    else if (&shardScreen == gServerChoiceGump.get())
        static_cast<CServerChoiceGump&>(shardScreen).Choose(serverId);
}

void ShardPlayLast(CGump& /*screen*/)
{
    CShardMapGump* pScreen = Screen();
    if (!pScreen || !pScreen->PreselectionListed())
        return;
    // Hidden first, because the next call deletes the screen.
    pScreen->visible = false;
    pScreen->PlaySelectedShard();
}

void ShardAccept(CGump& /*screen*/)
{
    CShardMapGump* pScreen = Screen();
    if (!pScreen)
        return;
    pScreen->visible = false;
    pScreen->SelectCurrentShard();
}

void ShardCancel(CGump& /*screen*/)
{
    CGump* pScreen = gShardMapGump;
    if (!pScreen)
        return;
    // Cleared before the delete, so that nothing run by the destructors finds a half-destroyed
    // screen through the global. The list's closedWithoutChoice is left as it is, since nothing
    // was chosen.
    gShardMapGump = nullptr;
    delete pScreen;
    // Read only after the screen is gone, so a menu replaced or closed by that is not deleted
    // twice. A null menu is harmless to delete.
    CGump* pMenu = gMainMenuGump;
    gMainMenuGump = nullptr;
    delete pMenu;
    OpenMainMenu();
}
