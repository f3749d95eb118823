// Declared for their callers, and not built yet.

#include "windows/items/spellbook_gump.h"

void RenderSpellbookPages(CGump&) {}

CGump* NewSpellbookGump(CDynamicObj&)
{
    return nullptr;
}
