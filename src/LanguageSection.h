// A numbered list of texts in one language.
#pragma once

#include <string_view>

class LanguageSection {
public:
    int getCount() const;
    std::u16string_view getStr(int number) const;
};
