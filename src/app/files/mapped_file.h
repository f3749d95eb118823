// Files that are used in place, mapped into memory. A failure to open one is shown to the player.
#pragma once

#include "app/core/types.h"
#include "platform/file_mapping.h"

#include <string>

class CMMF {
public:
    explicit CMMF(std::string name);

    // The whole file; empty when it cannot be mapped.
    Bytes Open();
    void Close() { mapping_.Close(); }

    // Fills the destination and answers its length; copies nothing and answers 0 when that much is not in the file.
    size_t Read(int64_t offset, std::span<uint8_t> destination) const;

    Bytes bytes() const { return mapping_.bytes(); }

private:
    std::string name_;
    platform::FileMapping mapping_;
};

// A file of a fixed size for reading and writing.
class CMMF_Wr {
public:
    CMMF_Wr(std::string name, size_t size);

    // Empty when the file cannot be mapped.
    std::span<uint8_t> Open();

private:
    std::string name_;
    size_t size_;
    platform::FileMapping mapping_;
};
