/*
 * Holds the table of spells and hands out its parts by number: the full text, the name, the
 * letters and the reagents. Spells count from 0, circles from 1 and reagents from the character
 * '1'. A number out of range is no error: a spell's lookups work from an empty text, and the other
 * two give a "Bad" name that can be drawn. The table's views point at string literals, which last
 * as long as the program.
 */
#include "windows/items/spells.h"

#include "app/core/string_search.h"

namespace {

// A spell's number is its row in the table and is used well beyond it: the book finds the circle
// and the icon's art from it, matches it to an item's amount less one, and the cast commands send
// it plus one. Moving a row would change all of these for the spell.
struct Spell {
    // The name, then the words of power in parentheses; SpellName depends on that order.
    std::string_view text;
    std::string_view letters;
    // One digit for each reagent, counted from 1 in kReagents: "345" is garlic, ginseng and
    // mandrake root.
    std::string_view reagents;
};

// The words of power are this game's own; the letters repeat their first letters for the book's short form.
constexpr Spell kSpells[kSpellCount] = {
    {"Clumsy (Drev Aska)", "D A", "12"},
    {"Create Food (Kesti Belu Morv)", "K B M", "345"},
    {"Feeblemind (Drev Naru)", "D N", "42"},
    {"Heal (Hiru Soma)", "H S", "346"},
    {"Magic Arrow (Fahl Pell)", "F P", "82"},
    {"Night Sight (Ilo Naru Sela)", "I N S", "67"},
    {"Reactive Armor (Weld Gesk Umbi)", "W G U", "376"},
    {"Weaken (Drev Soma)", "D S", "32"},
    {"Agility (Aska Hiru)", "A H", "15"},
    {"Cunning (Naru Emri)", "N E", "52"},
    {"Cure (Hiru Tesh)", "H T", "34"},
    {"Harm (Tesh Soma)", "T S", "26"},
    {"Magic Trap (Weld Fahl Gesk)", "W F G", "376"},
    {"Magic Untrap (Osk Weld Fahl)", "O W F", "17"},
    {"Protection (Umbi Gesk)", "U G", "347"},
    {"Strength (Soma Vorn)", "S V", "52"},
    {"Bless (Belu Hiru)", "B H", "35"},
    {"Fireball (Fahl Zeph)", "F Z", "87"},
    {"Magic Lock (Weld Quar)", "W Q", "713"},
    {"Poison (Tesh Yssa)", "T Y", "2"},
    {"Telekinesis (Osk Kesti Morv)", "O K M", "15"},
    {"Teleport (Jeth Osk)", "J O", "15"},
    {"Unlock (Osk Quar)", "O Q", "17"},
    {"Wall of Stone (Kesti Rhum Gesk)", "K R G", "13"},
    {"Arch Cure (Vorn Hiru Tesh)", "V H T", "345"},
    {"Arch Protection (Vorn Umbi Gesk)", "V U G", "3457"},
    {"Curse (Drev Belu Tesh)", "D B T", "327"},
    {"Fire Field (Fahl Gesk Kesti)", "F G K", "867"},
    {"Greater Heal (Vorn Hiru Soma)", "V H S", "3456"},
    {"Lightning (Luma Fahl)", "L F", "857"},
    {"Mana Drain (Emri Osk Drev)", "E O D", "856"},
    {"Recall (Jeth Morv Osk)", "J M O", "815"},
    {"Blade Spirits (Kesti Fahl Sela Rhum)", "K F S R", "852"},
    {"Dispel Field (Osk Gesk Weld)", "O G W", "3867"},
    {"Incognito (Sela Ilo Naru)", "S I N", "132"},
    {"Magic Reflection (Umbi Emri Zeph)", "U E Z", "356"},
    {"Mind Blast (Naru Fahl)", "N F", "8527"},
    {"Paralyze (Weld Soma)", "W S", "356"},
    {"Poison Field (Tesh Yssa Gesk)", "T Y G", "826"},
    {"Summ. Creature (Kesti Morv Soma)", "K M S", "156"},
    {"Dispel (Osk Emri)", "O E", "357"},
    {"Energy Bolt (Luma Pell)", "L P", "82"},
    {"Explosion (Fahl Rhum Zeph)", "F R Z", "857"},
    {"Invisibility (Ilo Sela)", "I S", "12"},
    {"Mark (Jeth Quar)", "J Q", "815"},
    {"Mass Curse (Vorn Drev Belu)", "V D B", "3527"},
    {"Paralyze Field (Weld Soma Gesk)", "W S G", "846"},
    {"Reveal (Ilo Sela Osk)", "I S O", "17"},
    {"Chain Lightning (Luma Pell Vorn Zeph)", "L P V Z", "8517"},
    {"Energy Field (Luma Gesk Weld)", "L G W", "8567"},
    {"Flame Strike (Fahl Zeph Rhum)", "F Z R", "67"},
    {"Gate Travel (Jeth Aska Morv)", "J A M", "857"},
    {"Mana Vampire (Emri Osk Soma)", "E O S", "8156"},
    {"Mass Dispel (Vorn Osk Gesk)", "V O G", "8357"},
    {"Meteor Swarm (Fahl Rhum Vorn Zeph)", "F R V Z", "1657"},
    {"Polymorph (Soma Sela Morv)", "S S M", "156"},
    {"Earthquake (Rhum Zeph Vorn)", "R Z V", "1457"},
    {"Energy Vortex (Luma Kesti Zeph)", "L K Z", "8152"},
    {"Resurrection (Soma Hiru Jeth Naru)", "S H J N", "134"},
    {"Air Elemental (Kesti Aska Morv)", "K A M", "156"},
    {"Summon Daemon (Kesti Umbi Morv Tesh)", "K U M T", "1567"},
    {"Earth Elemental (Kesti Rhum Morv)", "K R M", "156"},
    {"Fire Elemental (Kesti Fahl Morv)", "K F M", "1567"},
    {"Water Elemental (Kesti Yssa Morv)", "K Y M", "156"},
};

// The order is fixed by the digits in the spell table, so a new name can only go at the end
// without changing what the existing digits mean.
constexpr std::string_view kReagents[] = {"Bloodmoss",     "Nightshade",    "Garlic",        "Ginseng",
                                          "Mandrake root", "Spiders' silk", "Sulfurous ash", "Black pearl"};

constexpr std::string_view kCircles[] = {"First Circle", "Second Circle", "Third Circle",   "Fourth Circle",
                                         "Fifth Circle", "Sixth Circle",  "Seventh Circle", "Eighth Circle"};

const Spell* Find(int index)
{
    // Both ends are checked, so the -1 that stands for no spell gives null, as does kSpellCount
    // itself, and the callers turn null into an empty view.
    return index >= 0 && index < kSpellCount ? &kSpells[index] : nullptr;
}

} // namespace

std::string_view SpellText(int index)
{
    const Spell* pSpell = Find(index);
    return pSpell ? pSpell->text : std::string_view{};
}

std::string_view SpellName(int index)
{
    return CutAtParenthesis(SpellText(index));
}

std::string_view SpellWordLetters(int index)
{
    const Spell* pSpell = Find(index);
    return pSpell ? pSpell->letters : std::string_view{};
}

std::string_view SpellReagents(int index)
{
    const Spell* pSpell = Find(index);
    return pSpell ? pSpell->reagents : std::string_view{};
}

std::string_view ReagentName(char digit)
{
    // The character '3' gives 2, which is garlic. '0' gives -1 and '9' gives 8, one past the last
    // name, and both end as "Bad reagent".
    const int number = digit - '1';
    return number >= 0 && number < static_cast<int>(std::size(kReagents)) ? kReagents[number] : "Bad reagent";
}

std::string_view CircleName(int circle)
{
    // Circle 1 is the first entry and 8 the last; 0 and 9 give "Bad Circle".
    return circle >= 1 && circle <= static_cast<int>(std::size(kCircles)) ? kCircles[circle - 1] : "Bad Circle";
}
