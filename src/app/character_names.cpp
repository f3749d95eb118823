/*
 * Decides whether a name is refused, ignoring case in its word lists. The shape is tested first,
 * then the titles as beginnings, then the other lists as whole words.
 */
#include "app/character_names.h"

#include "app/core/string_search.h"
#include "app/core/strings.h"

#include <algorithm>
#include <span>

namespace {

// No name may begin with one of these, not even as part of a longer word.
constexpr std::string_view kTitles[] = {"Lord", "Lady", "GM", "Counselor", "Seer"};

// No name may hold one of the rest as a word of its own.
constexpr std::string_view kRanksAndRulers[32] = {
    "Dabbler",    "Trainee",  "Improver", "Craftsman", "Veteran",  "Virtuoso",   "Paragon",  "Luminary",
    "Apothecary", "Bowyer",   "Brawler",  "Cooper",    "Drover",   "Falconer",   "Farrier",  "Forester",
    "Herbalist",  "Jeweller", "Lancer",   "Mason",     "Minstrel", "Prospector", "Sorcerer", "Surgeon",
    "Trapper",    "Weaver",   "King",     "Queen",     "Regent",   "Ostrevane",  "Ilmareth", "Corvassa"};
constexpr std::string_view kReservedWords[5] = {"Dravik", "Zorlan", "Asleep", "Stunned", "Muted"};
// Only whole words match, so "crap" does not cover "crappy" and each form needs its own entry. The
// array size is written out and has to grow with the list.
constexpr std::string_view kCoarseWords[23] = {"arse",    "arsehole", "asshole", "bastard", "bitch",   "bollocks",
                                               "bugger",  "bullshit", "crap",    "crappy",  "damn",    "dickhead",
                                               "dumbass", "fart",     "fuck",    "fucker",  "jackass", "piss",
                                               "prick",   "shit",     "shitty",  "tosser",  "turd"};
constexpr std::string_view kLewdWords[21] = {"anus",    "boobs",    "brothel", "buttocks", "condom", "crotch", "dildo",
                                             "erotic",  "genitals", "harlot",  "horny",    "nipple", "orgy",   "penis",
                                             "pervert", "pimp",     "porn",    "slut",     "tits",   "wanker", "whore"};

// A name starts with a letter, holds only letters and separators, and has no two separators in a
// row: "Mary-Ann" passes, "Mary--Ann" does not. The test for an empty name must come first,
// because front() needs a character.
bool IsWellFormed(std::string_view name)
{
    const auto bothSeparators = [](char a, char b) { return IsNameSeparator(a) && IsNameSeparator(b); };
    return !name.empty() && IsAsciiLetter(name.front()) && std::none_of(name.begin(), name.end(), IsInvalidNameChar) &&
           std::adjacent_find(name.begin(), name.end(), bothSeparators) == name.end();
}

// Only a word's first occurrence is looked at.
bool HoldsWordOf(std::string_view name, std::span<const std::string_view> words)
{
    return std::any_of(words.begin(), words.end(), [&](std::string_view word) {
        const int start = FindSubstringNoCase(word, name);
        // The end is used only once start is known not to be negative. "King" in "Old King" starts
        // at 4 after a blank and ends at 8 with the name, so it is found; in "Viking" a letter
        // stands before it, so it is not.
        const size_t end = start + word.size();
        return start >= 0 && (start == 0 || IsNameSeparator(name[start - 1])) &&
               (end == name.size() || IsNameSeparator(name[end]));
    });
}

} // namespace

bool IsNameSeparator(int c)
{
    return c == ' ' || c == '-' || c == '.' || c == '\'';
}
bool IsInvalidNameChar(int c)
{
    return !IsAsciiLetter(c) && !IsNameSeparator(c);
}

bool IsInvalidCharacterName(std::string_view name)
{
    // Titles match without a word boundary, so "Ladybird" is refused as well as "Lady Ann".
    const auto beginsName = [&](std::string_view title) { return StartsWithNoCase(name, title); };
    return !IsWellFormed(name) || std::any_of(std::begin(kTitles), std::end(kTitles), beginsName) ||
           HoldsWordOf(name, kRanksAndRulers) || HoldsWordOf(name, kReservedWords) || HoldsWordOf(name, kCoarseWords) ||
           HoldsWordOf(name, kLewdWords);
}
