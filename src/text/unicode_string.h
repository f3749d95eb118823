// 16-bit text: UTF-16 code units in machine order, without regard to surrogates. Names that the options window shows
// and edits are held in CUnicodeString.
#pragma once

#include <memory>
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

// The index of the first occurrence, or -1.
int UnicodeFindStringNoCase(std::u16string_view pattern, std::u16string_view text);
