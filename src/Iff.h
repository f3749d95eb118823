// Walks an interchange file that lies in memory: FORM blocks that hold other blocks, and CHUNK blocks that hold data.
// Every misuse and every fault in the file's structure is fatal, and is reported with the path of open blocks.
#pragma once

#include "app/core/types.h"

#include <string>
#include <vector>

// Four characters, the first in the top byte.
using IffTag = uint32_t;

constexpr IffTag MakeIffTag(std::string_view text)
{
    IffTag tag = 0;
    for (const char c : text)
        tag = tag << 8 | static_cast<uint8_t>(c);
    return tag;
}

class Iff {
public:
    // The data is borrowed.
    explicit Iff(Bytes data);

    void setName(std::string_view name) { name_ = name; }

    // 0 at the end of the data.
    IffTag peekTag() const;

    // A type of 0 stands for any FORM.
    bool isForm(IffTag type = 0) const;
    bool isChunk(IffTag tag) const;

    bool enterForm(IffTag type = 0);
    bool exitForm(IffTag type = 0);
    bool enterChunk(IffTag tag);

    // With `check`, data that has not been read is an error.
    bool exitChunk(IffTag tag = 0, bool check = false);

    // Of the innermost open block.
    bool atEnd() const;
    size_t charsLeft() const;

    // The bytes from the position to the end of the innermost open block, or of the data.
    Bytes getCurrent() const;

    std::string readString();
    int32_t readInt32(bool bigEndian);

    void reportError(const char* pFunction, const std::string& message, bool fatal) const;

private:
    struct Block {
        IffTag tag;
        size_t start;
        size_t end;
    };

    uint32_t WordAt(size_t offset) const;
    size_t Limit() const;
    void RequireData() const;
    bool Enter(const char* pFunction, const char* pKind, IffTag tag, bool present, size_t headerSize);
    bool CanExit(const char* pFunction, const char* pKind, IffTag tag) const;

    std::string name_;
    Bytes data_;
    size_t at_ = 0;
    std::vector<Block> open_;
};
