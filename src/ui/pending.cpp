// Declared for their callers, and not built yet.

#include "ui/icon_grid.h"
#include "ui/macros.h"

#include "ui/tips_gump.h"
void OpenTipsWindow(const std::vector<std::string>&, TipKind) {}
