// Declared for their callers, and not built yet.

#include "windows/pregame/main_menu_gump.h"
#include "windows/pregame/pregame_flow.h"
#include "windows/pregame/shard_gump.h"

Weak<CGump> gMainMenuGump;

void OpenMainMenu() {}

void ReturnToMainMenu() {}

void SelectShard(CGump&, int, std::string_view) {}
void SortServersByTimeZone(CGump&) {}
void SortServersByLoad(CGump&) {}
void SortServersByPing(CGump&) {}
