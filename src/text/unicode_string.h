// 16-bit text: UTF-16 code units in machine order, without regard to surrogates. CUnicodeString holds such a text;
// the free functions compare, copy, convert and search it, fold its letter case, and say where a line may break.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

// A zero-terminated 16-bit text that owns its buffer. A string made from a null pointer has no buffer at all, which
// some tests tell from an empty one.
class CUnicodeString {
public:
    // Empty, with a buffer.
    CUnicodeString();
    CUnicodeString(const CUnicodeString& other);
    CUnicodeString(const char16_t* pText);
    // Each byte is one character, zero-extended.
    CUnicodeString(const char* pText);
    ~CUnicodeString();

    // Null empties the string and keeps its buffer.
    void Assign(const char16_t* pText);
    CUnicodeString& operator=(const CUnicodeString& other);

    // Null or empty text changes nothing. Answers the buffer.
    const char16_t* Append(const char16_t* pText);
    CUnicodeString& operator+=(const CUnicodeString& other);
    void AppendNumber(int number);
    void AppendChar(char16_t character);

    // Null when the string has no buffer.
    const char16_t* GetBuffer() const { return buffer_.get(); }
    int length() const { return length_; }
    std::u16string_view view() const { return {buffer_ ? buffer_.get() : u"", static_cast<size_t>(length_)}; }

    // Character i; past the end, a character that holds 0.
    const char16_t* CharAt(int index) const;

    // Whether the single-byte text begins the string.
    bool StartsWithAscii(std::string_view text) const;
    // Whether the string begins the single-byte text, or is all of it. A byte counts as signed, as it always has.
    bool IsPrefixOfAscii(std::string_view text) const;

    // Letter case as UnicodeStrICmp sees it.
    bool EqualsNoCase(const CUnicodeString& other) const;
    bool DiffersNoCase(const CUnicodeString& other) const { return !EqualsNoCase(other); }

    // Puts what follows the first separator into `after`, which is left empty when there is none.
    void GetAfter(char16_t separator, CUnicodeString& after) const;

    // "[a-b]". Every character between the brackets and the dash is taken for a digit; both are 0 without a buffer.
    void ParseRange(int& first, int& last) const;

    // Removes the last character if it is this one.
    bool RemoveTrailing(char16_t character);

private:
    // Room for at least `needed` characters and the terminator, keeping the text.
    void Reserve(int needed);

    static constexpr int kGrowStep = 1;

    std::unique_ptr<char16_t[]> buffer_;
    int length_ = 0;
    int capacity_ = 0; // characters, terminator included
};

// Characters before the terminator; 0 for null. The functions below take views, and a text ends at its terminator or
// at the end of its view, whichever comes first.
int UnicodeStrLen(const char16_t* pText);

// -1, 0 or 1, comparing code units as unsigned numbers. The NoCase forms fold 'A' to 'Z' only.
int UnicodeStrCmp(std::u16string_view a, std::u16string_view b);
int UnicodeStrICmp(std::u16string_view a, std::u16string_view b);
int UnicodeStrNICmp(std::u16string_view a, std::u16string_view b, int count);

// Both copy what fits into the field and terminate it; an empty field gets nothing.
void UnicodeStrCpy(std::span<char16_t> field, std::u16string_view text);
void UnicodeStrNCpy(std::span<char16_t> field, std::u16string_view text, int count);

std::u16string UnicodeStrDup(std::u16string_view text);
void UnicodeStrCat(std::u16string& text, std::u16string_view added);
// Each byte sign-extended, as the messages that are built this way have always been.
void UnicodeStrCatAscii(std::u16string& text, std::string_view added);

// Bytes zero-extended, or sign-extended.
std::u16string AsciiToUnicode(std::string_view text);
std::u16string AsciiToUnicodeSigned(std::string_view text);

// Keeps the low byte of each character; the Filtered form drops every character of 128 and above instead.
std::string UnicodeToAscii(std::u16string_view text);
std::string UnicodeToAsciiFiltered(std::u16string_view text);

constexpr bool UnicodeIsSpace(char16_t c)
{
    return c == u' ';
}

constexpr bool UnicodeIsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// A '-' anywhere in the number makes it negative and a '+' is passed over; any other character that is not a digit
// ends it.
int UnicodeAtoi(std::u16string_view text);
int UnicodeHexAtoi(std::u16string_view text);

// In decimal.
std::u16string UnicodeItoa(int value);

// The accented capitals of the old PC code page are first moved to their Latin-1 places.
char16_t UnicodeToLower(char16_t c);

// Whether a line may end between the two characters. Between two that are not CJK it never may: such text breaks at
// spaces alone.
bool UnicodeCanBreakBetween(char16_t first, char16_t second);

// The index of the first occurrence, with letter case folded by UnicodeToLower, or -1. A pattern that is empty or
// longer than kMaxSearchPattern is never found.
constexpr int kMaxSearchPattern = 98;
int UnicodeFindStringNoCase(std::u16string_view pattern, std::u16string_view text);
