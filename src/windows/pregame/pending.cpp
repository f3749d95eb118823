// Declared for their callers, and not built yet.

#include "windows/pregame/main_menu_gump.h"
#include "windows/pregame/pregame_flow.h"

void OpenMainMenu() {}

void ReturnToMainMenu() {}
