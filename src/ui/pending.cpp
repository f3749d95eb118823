// Declared for their callers, and not built yet.

#include "ui/generic_gump.h"
#include "ui/icon_grid.h"
#include "ui/macros.h"

void CloseGenericGumpWithId(CGump&, uint32_t, uint32_t) {}
