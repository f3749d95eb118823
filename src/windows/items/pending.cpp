// Declared for their callers, and not built yet.

#include "windows/items/container_gump.h"
#include "windows/items/spellbook_gump.h"
#include "windows/items/stack_gump.h"

CGump* NewContainerGump(Point, CObj&, int)
{
    return nullptr;
}

CGump* NewStackGump(Point, CObj&)
{
    return nullptr;
}

void RedrawContainerItem(CGump&, const CDynamicObj&) {}
void RedrawContainerItems(CGump&, const Rect&) {}

void RenderSpellbookPages(CGump&) {}
