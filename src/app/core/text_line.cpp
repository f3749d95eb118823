/*
 * Takes lines off the front of the caller's view, without copying.
 */
#include "app/core/text_line.h"

#include <algorithm>

std::string_view ReadWholeLine(std::string_view& rest)
{
    const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
    rest.remove_prefix(line.size());
    // Two equal ends are no pair, so "\n\n" holds two line ends.
    const bool pair = rest.starts_with("\r\n") || rest.starts_with("\n\r");
    rest.remove_prefix(std::min<size_t>(pair ? 2 : 1, rest.size()));
    return line;
}

std::string_view ReadTextLine(std::string_view& rest)
{
    constexpr size_t kMaxLineLength = 255;
    const std::string_view line = ReadWholeLine(rest);
    // The cut-off part is already gone from `rest`.
    return line.substr(0, std::min(line.find('\0'), kMaxLineLength));
}
