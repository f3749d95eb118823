/*
 * Searches without regard to ASCII case, and cuts names into views of the caller's text.
 */
#include "app/core/string_search.h"

#include "app/core/strings.h"

#include <algorithm>
#include <functional>

int FindSubstringNoCase(std::string_view pattern, std::string_view text)
{
    if (pattern.empty())
        return 0;
    // This is the searcher's hash, and must fold case just as `same` does, because equal
    // characters need equal hashes.
    const auto lower = [](char c) { return ToAsciiLower(static_cast<unsigned char>(c)); };
    const auto same = [lower](char a, char b) { return lower(a) == lower(b); };
    const auto found =
        std::search(text.begin(), text.end(), std::boyer_moore_searcher(pattern.begin(), pattern.end(), lower, same));
    return found == text.end() ? -1 : static_cast<int>(found - text.begin());
}

std::string_view CutAtParenthesis(std::string_view name)
{
    const std::string_view before = name.substr(0, name.find('('));
    // Without the test, size() - 1 would wrap around for "(x)".
    return before.empty() ? before : before.substr(0, before.size() - 1);
}
