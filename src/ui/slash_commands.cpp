/*
 * Splits typed text into lower-case words and looks them up in a fixed table of ids. The lookup
 * compares exactly, so a word should come from NextLowerWord or already be in lower case.
 */
#include "ui/slash_commands.h"

#include <algorithm>

const SlashCommand gSlashCommandTable[] = {
    {216, "con"},
    {217, "sw"},
    {218, "next"},
    {219, "done"},
    {238, "dis"},
    {10, "who"},
    {11, "where"},
    {20, "query"},
    {201, "fullscreen"},
    {199, "action"},
    {202, "helpme"},
    {203, "version"},
    {204, "a"},
    {SlashCommandId::RemoveMember, "rem"},
    {SlashCommandId::AddMember, "add"},
    {SlashCommandId::Quit, "quit"},
    {SlashCommandId::Accept, "accept"},
    {SlashCommandId::Decline, "decline"},
    {SlashCommandId::Blank, " "},
    {SlashCommandId::List, "list"},
    {227, "1"},
    {228, "2"},
    {229, "3"},
    {230, "4"},
    {231, "5"},
    {232, "6"},
    {233, "7"},
    {234, "8"},
    {235, "9"},
    {236, "10"},
    {237, "transworld"},
    {kEndOfSlashCommands, nullptr},
};

std::span<const SlashCommand> SlashCommands()
{
    // Leaves out the end row, whose null name must not reach the comparison in FindSlashCommand.
    return std::span(gSlashCommandTable, std::size(gSlashCommandTable) - 1);
}

int FindSlashCommand(std::string_view word)
{
    for (const SlashCommand& command : SlashCommands()) {
        if (word == command.name)
            return command.id;
    }
    return kEndOfSlashCommands;
}

std::string_view NextLowerWord(std::string_view source, std::string& word)
{
    // For an empty or blank source the search finds nothing; the limit turns that into the end,
    // giving an empty word.
    const size_t start = std::min(source.find_first_not_of(' '), source.size());
    const size_t end = std::min(source.find(' ', start), source.size());
    // The source must not be a view of this same string, which is overwritten here.
    word.clear();
    for (const char c : source.substr(start, end - start))
        word.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    // "ADD Bob" gives "add" and leaves "Bob".
    return source.substr(std::min(end + 1, source.size()));
}
