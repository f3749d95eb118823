// Two ways to find things in names.
#pragma once

#include <string_view>

// The index of the first occurrence, or -1. An empty pattern is found at 0.
int FindSubstringNoCase(std::string_view pattern, std::string_view text);

// "Mend (Sela Oru)" gives "Mend": what stands before the "(", less the blank. A name without one loses its last
// character.
std::string_view CutAtParenthesis(std::string_view name);
