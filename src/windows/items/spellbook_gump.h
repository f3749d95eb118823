// An open spellbook.
#pragma once

class CGump;

void RenderSpellbookPages(CGump& spellbook);

#include <string_view>

// The spell's name, without its words of power; empty past the table.
constexpr int kSpellCount = 64;
std::string_view SpellName(int index);
