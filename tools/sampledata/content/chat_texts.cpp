/*
 * Builds the conference chat's texts as one vector in which a text's index is its number. Three
 * steps fill it in a fixed order: a literal list lays down the menus and message lines from 0, a
 * resize opens the higher numbers, and assignments by index then place the command words and the
 * prompts. Nothing is kept between calls, so each caller owns a fresh copy.
 */
#include "sampledata/content/chat_texts.h"

#include <utility>

namespace sample {
namespace {

// Each command word ends in a blank when it takes an argument and in "$" when it is whole; none of them, less that
// last character, begins another. Entry 65 + k stands for the command letter b + k.
const std::pair<int, const char*> kCommandWords[] = {
    {65, "/join "},     {66, "/enter "}, {67, "/create "}, {68, "/msg "},    {69, "/rename "}, {70, "/kick "},
    {71, "/ignore "},   {72, "/quiet$"}, {73, "/listen$"}, {74, "/voice "},  {75, "/hide$"},   {76, "/show$"},
    {77, "/mute "},     {78, "/op "},    {79, "/deop "},   {80, "/emote "},  {81, "/topic "},  {82, "/password "},
    {83, "/unignore "}, {84, "/whois "}, {85, "/leave$"},  {86, "/rooms$"},  {87, "/users$"},  {88, "/away$"},
    {89, "/back$"},     {90, "/quit$"},  {92, "/here$"},   {93, "/return$"},
};

} // namespace

// The result has 101 entries, 0 to 100. Numbers 62 to 64 and 91 get no text and stay empty
// strings, so a reader must expect blanks there.
std::vector<std::string> ChatSectionTexts()
{
    // Position alone gives these their numbers: inserting or removing one shifts all that follow.
    // Message type t sits at 20 + t, so type 1 is entry 21 and type 41 is entry 61.
    std::vector<std::string> texts = {
        // 0-20: the menus and the dialogs.
        "Join a conference...",
        "(no conference)",
        "Commands",
        "Send a private message",
        "Ignore someone",
        "Who is that?",
        "Stop ignoring someone",
        "Act out an emote",
        "Private messages",
        "Refuse private messages",
        "Accept private messages",
        "Hide your character's name",
        "Show your character's name",
        "Conference",
        "Leave the conference",
        "Chat",
        "Choose the name by which the others in the chat will know you.",
        "Name:",
        "Join a conference by its name. Leave the password empty unless the conference has one.",
        "Name:",
        "Password:",
        // 21-61: the lines of message types 1-41. %1 is the first text, any other % escape the second.
        "You are known in the chat as %1.",
        "The name %1 is taken. Please choose another.",
        "%1 has left the conference.",
        "%1 has joined the conference.",
        "%1 is now a moderator.",
        "%1 is no longer a moderator.",
        "%1 may speak again.",
        "%1 may no longer speak.",
        "You are ignoring %1.",
        "You are no longer ignoring %1.",
        "There is nobody called %1 in the chat.",
        "There is a conference called %1 already.",
        "There is no conference called %1.",
        "That is not the password of %1.",
        "The conference is now called %1.",
        "%1 has sent %2 out of the conference.",
        "%1 has sent you out of the conference.",
        "%1 is not taking private messages.",
        "You are refusing private messages.",
        "You are accepting private messages.",
        "Your character's name is hidden.",
        "Your character's name is shown.",
        "%1 plays the character %2.",
        "%1 does not show a character's name.",
        "%1 has set the topic: %2",
        "You cannot do that here.",
        "Only a moderator may do that.",
        "The conference %1 has a password now.",
        "The conference %1 has no password now.",
        "%1 is away.",
        "%1 is back.",
        "You are not in a conference.",
        "The conference is full.",
        "That name is not allowed.",
        "You are talking too fast. Wait a moment.",
        "%1 is now called %2.",
        "%1: %2",
        "* %1 %2",
        "%1 (privately): %2",
        "The chat will close soon.",
        "The chat is not available now.",
    };
    // Grows the list from 62 entries to 101, the new ones empty. This must come before the
    // assignments below, since indexing does not extend a vector. A higher number than 100 needs a
    // larger size here.
    texts.resize(101);
    // The table carries its own numbers, so its order is free and it can skip 91. For example,
    // "/msg " at 68 is k = 3, the command letter e.
    for (const auto& [number, word] : kCommandWords)
        texts[number] = word;
    // From here the numbers follow the last command word, 93, and end at the vector's last index.
    texts[94] = "Chat";
    texts[95] = "You have joined the conference %1.";
    texts[96] = "To whom do you want to send a private message?";
    texts[97] = "Whom do you want to ignore?";
    texts[98] = "Whose character do you want to know?";
    texts[99] = "Whom do you want to stop ignoring?";
    texts[100] = "What do you do? It is shown after your name.";
    return texts;
}

} // namespace sample
