// Declared for their callers, and not built yet.

#include "windows/pregame/credits_screen.h"
#include "windows/pregame/login_gump.h"
#include "windows/pregame/shard_gump.h"

void RunCreditsScreen() {}
