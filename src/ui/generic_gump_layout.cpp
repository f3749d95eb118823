// Reading the layout of a server's window: the commands between braces, each a keyword and decimal numbers.

#include "ui/generic_gump.h"

#include "app/core/strings.h"
#include "ui/slash_commands.h"

#include <algorithm>
#include <optional>

namespace {

// Pairs a keyword with its command. The name is compared as a whole, so no keyword can be mistaken
// for a longer one that begins with it, such as `text` and `textentry`.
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

constexpr std::string_view kBlanks = " \t\n\v\f\r";

// Reads "resizepic 0 0 5054 300 200" as ResizePic with the arguments 0, 0, 5054, 300, 200, 0, 0.
// Numbers beyond the seventh are ignored. An unknown keyword gives no value, which the caller
// skips.
std::optional<GenericLayoutCommand> ReadCommand(std::string_view text)
{
    std::string keyword;
    text = NextLowerWord(text, keyword);
    for (const Keyword& known : kKeywords) {
        if (keyword != known.name)
            continue;
        GenericLayoutCommand command{.command = known.command};
        for (int& argument : command.arguments) {
            const std::string_view word = NextToken(text, kBlanks);
            if (word.empty())
                break;
            argument = ParseInt(word);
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
        // In "{page 0}{nomove}" the first brace is at 0 and its end at 7, so "page 0" is taken and
        // the search resumes at 7. A brace that is not closed takes the rest of the text and ends
        // the loop.
        const size_t end = std::min(layout.find('}', open), layout.size());
        std::string_view inside = layout.substr(open + 1, end - open - 1);
        // Moved on before the length check, whose `continue` would otherwise find the same brace
        // again for ever.
        open = end;
        inside.remove_prefix(std::min(inside.find_first_not_of(kBlanks), inside.size()));
        // If nothing but blanks was inside, the text is already empty here; npos + 1 wraps to 0
        // and nothing is removed.
        inside.remove_suffix(inside.size() - (inside.find_last_not_of(kBlanks) + 1));
        if (inside.size() > kMaxGenericCommand)
            continue;
        if (const std::optional<GenericLayoutCommand> command = ReadCommand(inside))
            commands.push_back(*command);
    }
    return commands;
}
