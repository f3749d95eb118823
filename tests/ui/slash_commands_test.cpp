/*
 * Checks the slash command table, the lookup of a word in it, and the splitting of typed text into
 * a lowered first word and the rest.
 */
#include "ui/slash_commands.h"

#include <gtest/gtest.h>

TEST(SlashCommands, TheTableHasItsThirtyOneWordsAndNoGoto)
{
    EXPECT_EQ(SlashCommands().size(), 31u);
    // Index 31 is one past the 31 words, where the end mark must stand.
    EXPECT_EQ(gSlashCommandTable[31].id, kEndOfSlashCommands);
    EXPECT_EQ(FindSlashCommand("goto"), kEndOfSlashCommands);
    EXPECT_EQ(FindSlashCommand("10"), SlashCommandId::TellLastMember);
    EXPECT_EQ(FindSlashCommand(" "), SlashCommandId::Blank);
}

TEST(SlashCommands, TheNextWordIsLoweredAndTheRestFollowsOneSeparator)
{
    struct Case {
        const char* pSource;
        const char* pWord;
        const char* pRest;
    };
    const Case cases[] = {
        {"  Tell Ann", "tell", "Ann"},
        {"ADD", "add", ""},
        {"add ", "add", ""},
        {"a  b", "a", " b"},
        {"", "", ""},
        {"   ", "", ""},
        {"\xC9T\xC9 x", "\xC9t\xC9", "x"}, // only A to Z change
    };
    for (const Case& c : cases) {
        // Starts non-empty so that the cases without a word prove that the old content is cleared.
        std::string word = "old";
        EXPECT_EQ(NextLowerWord(c.pSource, word), c.pRest) << c.pSource;
        EXPECT_EQ(word, c.pWord) << c.pSource;
    }
}
