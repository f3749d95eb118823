// Declared for their callers, and not built yet.

#include "windows/pregame/character_creation.h"
#include "windows/pregame/credits_screen.h"
#include "windows/pregame/login_gump.h"
#include "windows/pregame/shard_gump.h"
#include "windows/pregame/shard_map_gump.h"

CGump* CreateShardMapGump()
{
    return nullptr;
}
CGump* CreateServerChoiceList(int, std::string_view)
{
    return nullptr;
}
void AddServerChoice(CGump&, std::string_view, int, Hue) {}
void RedrawServerChoices(CGump&) {}

CGump* CreateLoginGump()
{
    return nullptr;
}
void AddCharacter(CGump&, std::string_view, std::string_view, int) {}
void ClearCharacters(CGump&) {}
void RemoveCharacter(CGump&, int) {}
bool HoldsCharacter(const CGump&)
{
    return false;
}

void NewCharacter() {}

void SelectShard(CGump&, int, std::string_view) {}
void SortServersByTimeZone(CGump&) {}
void SortServersByLoad(CGump&) {}
void SortServersByPing(CGump&) {}

void RunCreditsScreen() {}
