/*
 * All changes go through WriteAt, which keeps the text terminated and its length in step.
 */
#include "app/core/str_buf.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kGrowStep = 64;

} // namespace

void CStrBuf::Assign(const char* pText)
{
    // Null for a buffer never written allocates nothing, as text() already answers "".
    if (pText || !buffer_.empty())
        WriteAt(0, pText ? pText : "");
}

const char* CStrBuf::Append(const char* pText)
{
    if (pText && *pText)
        WriteAt(length_, pText);
    return text();
}

const char* CStrBuf::AppendInt(int number)
{
    return Append(std::to_string(number).c_str());
}

CStrBuf& CStrBuf::operator+=(const char* pText)
{
    Append(pText);
    return *this;
}

void CStrBuf::WriteAt(int offset, const char* pText)
{
    const std::string added = pText; // it may be our own text, which growing would move
    length_ = offset + static_cast<int>(added.size());
    // The 1 is for the closing zero. Ten characters in an empty buffer make it 74 bytes.
    if (capacity() < length_ + 1)
        buffer_.resize(length_ + kGrowStep);
    std::copy_n(added.c_str(), added.size() + 1, buffer_.begin() + offset);
}
