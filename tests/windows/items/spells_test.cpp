/*
 * Checks the spell tables against each other and against a few known entries. The first test takes
 * each full text apart into name and words of power and builds the short form again from the first
 * letters, so an entry changed in one table alone is noticed. The second pins entries and shows
 * what a number outside the tables gives.
 */
#include "windows/items/spells.h"

#include <gtest/gtest.h>

namespace {

// Returns views into the given text, so that text must outlive them.
std::vector<std::string_view> Split(std::string_view text)
{
    std::vector<std::string_view> words;
    while (!text.empty()) {
        // The last word has no space after it; the minimum turns "not found" into the rest of the
        // text. The one below keeps the step over the space from passing the end.
        const size_t end = std::min(text.find(' '), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

// The book shows the short form and the macro file the name, so the three must agree for every spell.
TEST(Spells, EachTextIsTheNameAndItsWordsOfPowerWhoseFirstLettersMakeTheShortForm)
{
    for (int index = 0; index < kSpellCount; ++index) {
        SCOPED_TRACE(index);
        const std::string_view text = SpellText(index);
        const std::string_view name = SpellName(index);
        ASSERT_TRUE(text.starts_with(std::string(name) + " (") && text.ends_with(')'));
        // Skips " (" and leaves out the ")". For a text "Ab (Cd Ef)" of 10 characters it starts at
        // 4 and takes 10 - 2 - 3 = 5, "Cd Ef", whose short form is "C E".
        const std::vector<std::string_view> words = Split(text.substr(name.size() + 2, text.size() - name.size() - 3));
        ASSERT_GE(words.size(), 2u);
        ASSERT_LE(words.size(), 5u);
        std::string letters;
        for (const std::string_view word : words)
            letters += std::string(letters.empty() ? "" : " ") + word.front();
        EXPECT_EQ(SpellWordLetters(index), letters);
        EXPECT_FALSE(SpellReagents(index).empty());
    }
    EXPECT_EQ(SpellText(kSpellCount), ""); // the table's end
    EXPECT_EQ(SpellName(-1), "");
}

TEST(Spells, NamesReagentsAndCirclesStandWhereTheBookLooksForThem)
{
    const std::pair<int, std::string_view> names[] = {
        {0, "Clumsy"}, {4, "Magic Arrow"}, {23, "Wall of Stone"}, {39, "Summ. Creature"}, {63, "Water Elemental"}};
    for (const auto& [index, name] : names)
        EXPECT_EQ(SpellName(index), name);
    // Each digit is a key for ReagentName, so "12" begins with Bloodmoss. Keys run from '1' to
    // '8', and circles count from 1, while spells count from 0.
    EXPECT_EQ(SpellReagents(0), "12");
    EXPECT_EQ(SpellReagents(25), "3457");
    EXPECT_EQ(SpellReagents(63), "156");
    EXPECT_EQ(ReagentName('1'), "Bloodmoss");
    EXPECT_EQ(ReagentName('8'), "Black pearl");
    EXPECT_EQ(ReagentName('9'), "Bad reagent");
    EXPECT_EQ(ReagentName('0'), "Bad reagent");
    EXPECT_EQ(CircleName(1), "First Circle");
    EXPECT_EQ(CircleName(8), "Eighth Circle");
    EXPECT_EQ(CircleName(0), "Bad Circle");
    EXPECT_EQ(CircleName(9), "Bad Circle");
}

} // namespace
