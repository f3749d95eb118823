// Declared for their callers, and not built yet.

#include "windows/pregame/acct_login_gump.h"
#include "windows/pregame/character_creation.h"
#include "windows/pregame/login_gump.h"
#include "windows/pregame/main_menu_gump.h"
#include "windows/pregame/pregame_buttons.h"
#include "windows/pregame/pregame_flow.h"
#include "windows/pregame/shard_gump.h"
#include "windows/pregame/shard_map_gump.h"

Weak<CGump> gMainMenuGump;

void OpenMainMenu() {}

void ReturnToMainMenu() {}

CGump* CreateServerChoiceList(int, std::string_view)
{
    return nullptr;
}

void OpenProfessionGump() {}

void LoginFailedToMainMenu() {}

void ReconnectToLoginServer() {}

void AddPreGameButtons(CGump&) {}
