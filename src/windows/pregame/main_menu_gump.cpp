/*
 * Builds the first screen and, in doing so, takes the display out of the game. The constructor
 * first resets the game state and the window to 640x480, then paints the background, and last adds
 * the account form and the buttons. Later input is mostly passed on: Enter goes to the form
 * through gAcctLoginGump, and Update goes to the children.
 */
#include "windows/pregame/main_menu_gump.h"

#include "app/game_state.h"
#include "app/main_window.h"
#include "render/back_buffer.h"
#include "render/dirty_rects.h"
#include "render/graphic_manager.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/multcli.h"
#include "shared/base/settings.h"
#include "ui/frame_art.h"
#include "windows/pregame/acct_login_gump.h"
#include "windows/pregame/pregame_buttons.h"

Weak<CGump> gMainMenuGump;

namespace {

constexpr GumpArt kTileArt = 3604;
constexpr GumpArt kPictureArt = 5500;
constexpr GumpArt kTitleArt = 5536;
constexpr Point kTitleAt{0, 4};

} // namespace

CMainMenuGump::CMainMenuGump() : CGump("MainMenu gump", {}, kScreenSize)
{
    LeaveGame();
    PaintBackground();
    gumpArt = kPictureArt;
    AddAccountForm();
    // The back button is left out: this window does not answer IsAcctLoginGump.
    AddPreGameButtons(*this);
}

CMainMenuGump::~CMainMenuGump() = default;

// The pre-game screens are drawn for a 640x480 display with the game area at its corner.
void CMainMenuGump::LeaveGame()
{
    gInGame = false;
    gGameAreaX = 0;
    gGameAreaY = 0;
    gScreenWidth = kScreenSize.width;
    gScreenHeight = kScreenSize.height;
    GraphicManager::setGameplayWindowPixelWidthAndHeight(kScreenSize.width, kScreenSize.height);
    DirtyWholeScreen();
    // Full screen is left and entered again only after the sizes above are set, so the switch
    // happens with the 640x480 values in place.
    if (gFullScreenOption) {
        SwitchToWindowed();
        SwitchToFullScreen();
    }
    CGumpManager::RebuildDC();
    SetMainWindowRect({0, 0}, kScreenSize);
    DirtyWholeScreen();
    // EnterWorld lets the frame be dragged again.
    gAllowWindowResize = false;
    UpdateWindowFrame();
}

void CMainMenuGump::PaintBackground()
{
    ClearGameAreaBuffer();
    Bitmap& picture = CreateFrame(0, kScreenSize, "dumb frame0");
    // The order is the stacking: the tiles fill the frame, then the picture and the title are
    // drawn over them.
    TileGumpArt(kTileArt, picture);
    DrawGumpArt(PixelCopyTransparent, kPictureArt, {}, picture);
    DrawGumpArt(PixelCopyTransparent, kTitleArt, kTitleAt, picture);
}

void CMainMenuGump::AddAccountForm()
{
    auto& form = AddChild<CAcctLoginGump>();
    gAcctLoginGump = &form;
    // An empty account name leaves the field alone, and the password is filled in only when the
    // player's setting says to remember it.
    if (!gAcctID.empty())
        form.SetAccountText(gAcctID);
    if (gRememberAcctPW)
        form.SetPasswordText(gAcctPassword);
}

void CMainMenuGump::HandleLButtonDown(Point)
{
    BringToFront();
}

void CMainMenuGump::HandleLButtonUp(Point)
{
    MouseManager::ReleaseCapture(this);
}

void CMainMenuGump::HandleRButtonUp(Point)
{
    MouseManager::ReleaseRButtonCapture();
}

void CMainMenuGump::HandleMouseMove(Point)
{
    MouseManager::SetCursor(CursorType::Pointer);
}

// Reached when nothing has the focus; Escape has no meaning here.
void CMainMenuGump::HandleKeyPress(int code)
{
    if (code == GumpKey::Enter)
        HandleEnter();
}

void CMainMenuGump::HandleEnter()
{
    // Without a form there is nothing to accept, and Enter does nothing.
    if (gAcctLoginGump)
        AcctLoginAccept(*gAcctLoginGump);
}

void CMainMenuGump::Update()
{
    for (CGump* pChild : children())
        pChild->Update();
}

void OpenMainMenu()
{
    gMainMenuGump = &OpenTopLevel<CMainMenuGump>();
}

void ReplaceMainMenu()
{
    // Deleting null is allowed, so this also works when no menu is open. The old menu is gone
    // before the new constructor sets the display and the shared pointers.
    delete gMainMenuGump.get();
    OpenMainMenu();
}
