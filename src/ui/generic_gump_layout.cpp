// Reading the layout of a server's window: the commands between braces, each a keyword and decimal numbers.

#include "ui/generic_gump.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>

namespace {

struct Keyword {
    std::string_view name;
    GenericCommand command;
};

constexpr Keyword kKeywords[] = {
    {"page", GenericCommand::Page},           {"nodispose", GenericCommand::NoDispose},
    {"nomove", GenericCommand::NoMove},       {"noclose", GenericCommand::NoClose},
    {"group", GenericCommand::Group},         {"gumppic", GenericCommand::GumpPic},
    {"tilepic", GenericCommand::TilePic},     {"resizepic", GenericCommand::ResizePic},
    {"text", GenericCommand::Text},           {"croppedtext", GenericCommand::CroppedText},
    {"textentry", GenericCommand::TextEntry}, {"button", GenericCommand::Button},
    {"checkbox", GenericCommand::CheckBox},   {"radio", GenericCommand::Radio},
    {"htmlgump", GenericCommand::HtmlGump},   {"xmfhtmlgump", GenericCommand::XmfHtmlGump},
};

bool IsBlank(char character)
{
    return std::isspace(static_cast<unsigned char>(character)) != 0;
}

// The next word, and the rest after the blanks that end it.
std::string_view NextWord(std::string_view& text)
{
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start]))
        ++start;
    size_t end = start;
    while (end < text.size() && !IsBlank(text[end]))
        ++end;
    const std::string_view word = text.substr(start, end - start);
    text.remove_prefix(end);
    return word;
}

std::string NextLowerWord(std::string_view& text)
{
    std::string word(NextWord(text));
    for (char& character : word)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return word;
}

// A word that is no number is 0; a number too large for an int stops at its limit.
int ToNumber(std::string_view word)
{
    size_t at = 0;
    const bool negative = !word.empty() && word[0] == '-';
    if (!word.empty() && (word[0] == '-' || word[0] == '+'))
        ++at;
    int64_t value = 0;
    for (; at < word.size() && std::isdigit(static_cast<unsigned char>(word[at])); ++at)
        value = std::min<int64_t>(value * 10 + (word[at] - '0'), int64_t{INT_MAX} + 1);
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

std::optional<GenericLayoutCommand> ReadCommand(std::string_view text)
{
    const std::string keyword = NextLowerWord(text);
    for (const Keyword& known : kKeywords) {
        if (keyword != known.name)
            continue;
        GenericLayoutCommand command{.command = known.command};
        for (int& argument : command.arguments) {
            const std::string_view word = NextWord(text);
            if (word.empty())
                break;
            argument = ToNumber(word);
        }
        return command;
    }
    return std::nullopt;
}

} // namespace

std::vector<GenericLayoutCommand> ParseGenericLayout(std::string_view layout)
{
    std::vector<GenericLayoutCommand> commands;
    for (size_t open = layout.find('{'); open != layout.npos; open = layout.find('{', open)) {
        size_t start = open + 1;
        while (start < layout.size() && IsBlank(layout[start]))
            ++start;
        size_t end = layout.find('}', start);
        end = end == layout.npos ? layout.size() : end;
        open = end;
        size_t last = end;
        while (last > start && IsBlank(layout[last - 1]))
            --last;
        if (last - start > kMaxGenericCommand)
            continue;
        if (const std::optional<GenericLayoutCommand> command = ReadCommand(layout.substr(start, last - start)))
            commands.push_back(*command);
    }
    return commands;
}
