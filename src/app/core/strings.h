// Single-byte text, which is Latin-1 throughout the client. Letter case means that of ASCII, whatever the locale.
#pragma once

#include <string>
#include <string_view>

constexpr bool IsAsciiDigit(int c)
{
    return c >= '0' && c <= '9';
}

constexpr int ToAsciiLower(int c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

constexpr bool IsAsciiLetter(int c)
{
    return ToAsciiLower(c) >= 'a' && ToAsciiLower(c) <= 'z';
}

bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

[[gnu::format(printf, 1, 2)]] std::string Format(const char* pFormat, ...);

// The decimal number at the start of the text, after any white space and a sign; 0 when there is none. A number too
// large for an int gives the nearest one that fits.
int ParseInt(std::string_view text);

// Skips delimiters, and takes from `rest` the token behind them and the one delimiter that ends it. Empty when no
// token is left.
std::string_view NextToken(std::string_view& rest, std::string_view delimiters);

// Byte 0xE9 is U+00E9 and back; a character that has no byte becomes '?'.
std::u16string Widen(std::string_view text);
std::string Narrow(std::u16string_view text);
