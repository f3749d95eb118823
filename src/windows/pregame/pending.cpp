// Declared for their callers, and not built yet.

#include "windows/pregame/main_menu_gump.h"

void OpenMainMenu() {}
