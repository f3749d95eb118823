/*
 * Compares, formats, parses and converts single-byte text. The tokens are views into the caller's
 * text and live no longer than it does.
 */
#include "app/core/strings.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    // Given both ends, std::equal fails on unequal lengths, so a text shorter than its prefix does
    // not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return ToAsciiLower(x) == ToAsciiLower(y); });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string Format(const char* pFormat, ...)
{
    va_list arguments;
    va_start(arguments, pFormat);
    // This pass only measures. It uses up the argument list, which is why the list is opened again
    // for the second.
    const int length = std::vsnprintf(nullptr, 0, pFormat, arguments);
    va_end(arguments);

    std::string text(static_cast<size_t>(std::max(length, 0)), '\0');
    va_start(arguments, pFormat);
    std::vsnprintf(text.data(), text.size() + 1, pFormat, arguments);
    va_end(arguments);
    return text;
}

int ParseInt(std::string_view text)
{
    // The copy supplies the closing zero that strtoll needs and a view may lack.
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

std::string_view NextToken(std::string_view& rest, std::string_view delimiters)
{
    rest.remove_prefix(std::min(rest.find_first_not_of(delimiters), rest.size()));
    const std::string_view token = rest.substr(0, rest.find_first_of(delimiters));
    // With "," as delimiter, ",,a,b" gives "a" and leaves "b".
    rest.remove_prefix(std::min(token.size() + 1, rest.size()));
    return token;
}

std::u16string Widen(std::string_view text)
{
    std::u16string wide;
    wide.reserve(text.size());
    for (const char c : text)
        wide += static_cast<unsigned char>(c);
    return wide;
}

std::string Narrow(std::u16string_view text)
{
    std::string narrow;
    narrow.reserve(text.size());
    for (const char16_t c : text)
        narrow += c <= 0xFF ? static_cast<char>(c) : '?';
    return narrow;
}
