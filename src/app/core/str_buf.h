// A growable single-byte text that takes null for "no text", and keeps room to spare so that appending is cheap.
#pragma once

#include <vector>

class CStrBuf {
public:
    CStrBuf() = default;
    explicit CStrBuf(const char* pText) { Assign(pText); }

    void Assign(const char* pText);
    const char* Append(const char* pText);
    const char* AppendInt(int number);
    CStrBuf& operator+=(const char* pText);

    const char* text() const { return buffer_.empty() ? "" : buffer_.data(); }
    int length() const { return length_; }
    int capacity() const { return static_cast<int>(buffer_.size()); }

private:
    void WriteAt(int offset, const char* pText);

    std::vector<char> buffer_;
    int length_ = 0;
};
