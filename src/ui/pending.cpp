// Declared for their callers, and not built yet.

#include "ui/icon_grid.h"
#include "ui/macros.h"

