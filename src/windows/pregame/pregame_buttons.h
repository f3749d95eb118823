// The buttons that every pre-game screen has: the account pages, support, credits, exit and back, and the actions
// behind them that do not move the player along the chain of screens.
#pragma once

class CGump;

// All of them, in the order of the table; the back button only on a window that answers IsAcctLoginGump.
void AddPreGameButtons(CGump& window);

void AddAccountPageButton(CGump& window);
void AddAccountSiteButton(CGump& window);
void AddExitButton(CGump& window);
void AddRegistrationButton(CGump& window);
void AddSupportButton(CGump& window);
void AddBackButton(CGump& window);
void AddCreditsButton(CGump& window);

// Ends the process at once with exit code 0; nothing is saved or sent.
void ExitProgram(CGump& window);

// The quit question's "yes": the window layout is saved, the world and the windows are cleared, and the process ends.
void SaveDesktopAndExit(CGump& window);

// Runs the credits to their end.
void ShowCredits(CGump& window);

// Each leaves full screen first, so that the browser can be seen.
void OpenAccountPage(CGump& window);
void OpenAccountSite(CGump& window);
void OpenRegistrationSite(CGump& window);
void OpenSupportSite(CGump& window);
