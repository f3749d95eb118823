// An open spellbook.
#pragma once

class CDynamicObj;
class CGump;

void RenderSpellbookPages(CGump& spellbook);

// Not yet linked to a parent; null when it cannot be made.
CGump* NewSpellbookGump(CDynamicObj& book);

#include <string_view>

// The spell's name, without its words of power; empty past the table.
constexpr int kSpellCount = 64;
std::string_view SpellName(int index);
