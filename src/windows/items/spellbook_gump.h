// An open spellbook.
#pragma once

#include "windows/items/spells.h"

class CDynamicObj;
class CGump;

void RenderSpellbookPages(CGump& spellbook);

// Not yet linked to a parent; null when it cannot be made.
CGump* NewSpellbookGump(CDynamicObj& book);
