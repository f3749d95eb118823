#include "text/unicode_string.h"

#include <algorithm>
#include <string>

CUnicodeString::CUnicodeString() : buffer_(new char16_t[1]{}), capacity_(1) {}

CUnicodeString::CUnicodeString(const CUnicodeString& other)
{
    if (other.buffer_)
        Assign(other.buffer_.get());
}

CUnicodeString::CUnicodeString(const char16_t* pText)
{
    if (pText)
        Assign(pText);
}

CUnicodeString::CUnicodeString(const char* pText)
{
    if (!pText)
        return;
    const std::string_view text = pText;
    Reserve(static_cast<int>(text.size()));
    for (const char c : text)
        buffer_[length_++] = static_cast<unsigned char>(c);
    buffer_[length_] = 0;
}

CUnicodeString::~CUnicodeString() = default;

void CUnicodeString::Assign(const char16_t* pText)
{
    if (!pText) {
        length_ = 0;
        if (buffer_)
            buffer_[0] = 0;
        return;
    }
    // The text may be our own.
    const std::u16string copy = pText;
    length_ = 0;
    Reserve(static_cast<int>(copy.size()));
    std::copy_n(copy.c_str(), copy.size() + 1, buffer_.get());
    length_ = static_cast<int>(copy.size());
}

CUnicodeString& CUnicodeString::operator=(const CUnicodeString& other)
{
    Assign(other.buffer_ ? other.buffer_.get() : nullptr);
    return *this;
}

const char16_t* CUnicodeString::Append(const char16_t* pText)
{
    if (!pText || !*pText)
        return buffer_.get();
    const std::u16string added = pText; // it may be our own text, which growing would move
    Reserve(length_ + static_cast<int>(added.size()));
    std::copy_n(added.c_str(), added.size() + 1, buffer_.get() + length_);
    length_ += static_cast<int>(added.size());
    return buffer_.get();
}

CUnicodeString& CUnicodeString::operator+=(const CUnicodeString& other)
{
    Append(other.buffer_.get());
    return *this;
}

void CUnicodeString::AppendNumber(int number)
{
    const std::string digits = std::to_string(number);
    Append(CUnicodeString(digits.c_str()).GetBuffer());
}

void CUnicodeString::AppendChar(char16_t character)
{
    const char16_t text[] = {character, 0};
    Append(text);
}

const char16_t* CUnicodeString::CharAt(int index) const
{
    static const char16_t kNothing = 0;
    return index >= 0 && index < length_ ? buffer_.get() + index : &kNothing;
}

bool CUnicodeString::StartsWithAscii(std::string_view text) const
{
    return buffer_ && text.size() <= static_cast<size_t>(length_) &&
           std::equal(text.begin(), text.end(), buffer_.get(),
                      [](char byte, char16_t c) { return static_cast<unsigned char>(byte) == c; });
}

bool CUnicodeString::IsPrefixOfAscii(std::string_view text) const
{
    return buffer_ && static_cast<size_t>(length_) <= text.size() &&
           std::equal(buffer_.get(), buffer_.get() + length_, text.begin(),
                      [](char16_t c, char byte) { return c == static_cast<char16_t>(static_cast<signed char>(byte)); });
}

bool CUnicodeString::RemoveTrailing(char16_t character)
{
    if (length_ == 0 || buffer_[length_ - 1] != character)
        return false;
    buffer_[--length_] = 0;
    return true;
}

void CUnicodeString::Reserve(int needed)
{
    if (capacity_ >= needed + 1)
        return;
    std::unique_ptr<char16_t[]> grown(new char16_t[needed + kGrowStep]{});
    if (buffer_)
        std::copy_n(buffer_.get(), length_ + 1, grown.get());
    buffer_ = std::move(grown);
    capacity_ = needed + kGrowStep;
}
