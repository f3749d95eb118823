/*
 * Describes the buttons that the pre-game windows share and carries out what they do. Each adder
 * hands one constant layout to AddButton, and the layout's action runs when its button is used.
 * The actions receive a window but do not use it, so the same layout serves whichever window it is
 * added to. AddPreGameButtons runs all the adders on one window.
 */
#include "windows/pregame/pregame_buttons.h"

#include "app/core/exit_list.h"
#include "app/main_window.h"
#include "chat/web_browser.h"
#include "shared/base/gumps_desktop.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "shared/base/settings.h"
#include "ui/button_gump.h"
#include "windows/pregame/credits_screen.h"
#include "windows/pregame/pregame_flow.h"

namespace {

// The entries of the language section "tooltips" that explain each button.
namespace Tip {
// The values are positions in that section, not a running count, so they must not be renumbered to
// close the gaps. The enum is unscoped so that its values turn into the int that ToolTipId is
// given.
enum : int {
    AccountSite = 0,
    Registration = 1,
    Support = 2,
    AccountPage = 3,
    Back = 5,
    Credits = 6,
    Exit = 11,
};
} // namespace Tip

// In every layout here the pictures have consecutive numbers in the order normal, hover, pressed,
// such as 5516, 5517 and 5518, though the fields name pressed before hover.
constexpr ButtonLayout kAccountPage{.at = {14, 268},
                                    .art = {.normal = 5516, .pressed = 5518, .hover = 5517},
                                    .action = OpenAccountPage,
                                    .helpTextId = ToolTipId(Tip::AccountPage)};
constexpr ButtonLayout kAccountSite{.at = {14, 146},
                                    .art = {.normal = 5519, .pressed = 5521, .hover = 5520},
                                    .action = OpenAccountSite,
                                    .helpTextId = ToolTipId(Tip::AccountSite)};
constexpr ButtonLayout kExit{.at = {555, 4},
                             .art = {.normal = 5513, .pressed = 5515, .hover = 5514},
                             .action = ExitProgram,
                             .helpTextId = ToolTipId(Tip::Exit)};
constexpr ButtonLayout kRegistration{.at = {14, 205},
                                     .art = {.normal = 5522, .pressed = 5524, .hover = 5523},
                                     .action = OpenRegistrationSite,
                                     .helpTextId = ToolTipId(Tip::Registration)};
constexpr ButtonLayout kSupport{.at = {14, 434},
                                .art = {.normal = 5525, .pressed = 5527, .hover = 5526},
                                .action = OpenSupportSite,
                                .helpTextId = ToolTipId(Tip::Support)};
constexpr ButtonLayout kBack{.at = {14, 386},
                             .art = {.normal = 5510, .pressed = 5512, .hover = 5511},
                             .action = BackToMainMenu,
                             .helpTextId = ToolTipId(Tip::Back)};
constexpr ButtonLayout kCredits{.at = {14, 410},
                                .art = {.normal = 5507, .pressed = 5509, .hover = 5508},
                                .action = ShowCredits,
                                .helpTextId = ToolTipId(Tip::Credits)};

void OpenWebPage(const std::string& address)
{
    // Full screen is left first, because the browser opens in a window of its own that the game
    // would otherwise cover.
    LeaveFullScreen();
    LaunchWebBrowser(address);
}

} // namespace

void AddAccountPageButton(CGump& window)
{
    // The account page is not offered yet, on any window.
    AddButton(window, kAccountPage).disabled = true;
}

void AddAccountSiteButton(CGump& window)
{
    AddButton(window, kAccountSite);
}

void AddExitButton(CGump& window)
{
    AddButton(window, kExit);
}

void AddRegistrationButton(CGump& window)
{
    AddButton(window, kRegistration);
}

void AddSupportButton(CGump& window)
{
    AddButton(window, kSupport);
}

void AddBackButton(CGump& window)
{
    // The test stands here so that AddPreGameButtons can call every adder for any window; other
    // windows simply get no back button.
    if (window.IsAcctLoginGump())
        AddButton(window, kBack);
}

void AddCreditsButton(CGump& window)
{
    AddButton(window, kCredits);
}

void AddPreGameButtons(CGump& window)
{
    // A button added to this list appears on every window that calls AddPreGameButtons.
    constexpr void (*kAdders[])(CGump&) = {AddAccountPageButton,  AddAccountSiteButton, AddExitButton,
                                           AddRegistrationButton, AddSupportButton,     AddBackButton,
                                           AddCreditsButton};
    for (const auto add : kAdders)
        add(window);
}

// Leaves without saving the desktop, unlike SaveDesktopAndExit.
void ExitProgram(CGump&)
{
    AbandonProgram(0);
}

void SaveDesktopAndExit(CGump&)
{
    // The save comes before the two resets, which clear the world and the windows it is made from.
    CGumpManager::SaveDesktop();
    ResetWorld();
    CGumpManager::ResetGumps();
    AbandonProgram(0);
}

void ShowCredits(CGump&)
{
    // Returns only when the roll is over, so the button's handler is held up until then. If there
    // are no credits to show, it comes back at once and the menu stays as it was.
    RunCreditsScreen();
}

void OpenAccountPage(CGump&)
{
    OpenWebPage(gAccountManagementAddress);
}

void OpenAccountSite(CGump&)
{
    OpenWebPage(gAccountSiteAddress);
}

void OpenRegistrationSite(CGump&)
{
    OpenWebPage(gRegistrationSiteAddress);
}

void OpenSupportSite(CGump&)
{
    OpenWebPage(gSupportSiteAddress);
}
