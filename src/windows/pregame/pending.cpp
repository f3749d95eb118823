// Declared for their callers, and not built yet.

#include "windows/pregame/credits_screen.h"
#include "windows/pregame/shard_gump.h"

void SelectShard(CGump&, int, std::string_view) {}
void SortServersByTimeZone(CGump&) {}
void SortServersByLoad(CGump&) {}
void SortServersByPing(CGump&) {}

void RunCreditsScreen() {}
