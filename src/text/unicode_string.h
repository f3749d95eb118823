// 16-bit text.
#pragma once

#include <string_view>

// The index of the first occurrence, or -1.
int UnicodeFindStringNoCase(std::u16string_view pattern, std::u16string_view text);
