// An open spellbook.
#pragma once

class CGump;

void RenderSpellbookPages(CGump& spellbook);
