// The words that a line typed in party mode may begin with, and the word reader that also serves the layout text of
// the server's own windows.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct SlashCommand {
    int id;
    const char* name;
};

// The ids of the words that act in party mode.
namespace SlashCommandId {
enum : int {
    RemoveMember = 220,
    AddMember = 221,
    Quit = 222,
    Accept = 223,
    Decline = 224,
    Blank = 225, // one space, which a word never is
    List = 226,
    TellFirstMember = 227, // the words "1" to "10", in order
    TellLastMember = 236,
};
} // namespace SlashCommandId

// Ended by a row whose id is kEndOfSlashCommands.
constexpr int kEndOfSlashCommands = -1;
extern const SlashCommand gSlashCommandTable[];

// The rows before the end row.
std::span<const SlashCommand> SlashCommands();

// The id of the row whose name is the word, or kEndOfSlashCommands.
int FindSlashCommand(std::string_view word);

// Skips the spaces in front, puts the next word into `word` with A to Z in lower case, and answers what follows the
// word and the one character after it.
std::string_view NextLowerWord(std::string_view source, std::string& word);
