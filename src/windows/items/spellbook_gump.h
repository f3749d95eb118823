// An open spellbook.
#pragma once

#include "windows/items/spells.h"

class CGump;

void RenderSpellbookPages(CGump& spellbook);
