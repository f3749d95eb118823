// Declared for their callers, and not built yet.

#include "windows/pregame/login_gump.h"
#include "windows/pregame/shard_gump.h"
