// The spells: each one's name with its words of power, the first letters of those words, and the reagents it takes.
// The spellbook shows them, and macros name spells by them.
#pragma once

#include <string_view>

constexpr int kSpellCount = 64;
constexpr int kSpellsPerCircle = 8;

// The spell last cast from a spellbook or a spell icon, or by a macro; -1 when none.
inline int gLastSpell = -1;

// "name (words)"; empty past the table.
std::string_view SpellText(int index);

// The spell's name, without its words of power; empty past the table.
std::string_view SpellName(int index);

// The first letter of each word of power, separated by blanks.
std::string_view SpellWordLetters(int index);

// One digit for each reagent.
std::string_view SpellReagents(int index);
std::string_view ReagentName(char digit);

// Circles count from 1; the spell of index i is of circle i / 8 + 1.
std::string_view CircleName(int circle);
