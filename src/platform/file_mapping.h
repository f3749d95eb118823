// A whole file as bytes in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

class FileMapping {
public:
    struct Failure {
        enum class Step { Open, Map };

        Step step = Step::Open;
        int systemError = 0;
        bool outOfMemory = false;
    };

    FileMapping() = default;
    FileMapping(const FileMapping&) = delete;
    FileMapping& operator=(const FileMapping&) = delete;
    ~FileMapping() { Close(); }

    // An empty file cannot be mapped.
    std::optional<Failure> OpenForReading(std::string_view path);

    // Makes the file when it is missing and lengthens it when it is short. Nobody else can open it so meanwhile.
    std::optional<Failure> OpenForWriting(std::string_view path, size_t size);

    // What was written reaches the file.
    void Close();

    // Empty while nothing is mapped.
    std::span<uint8_t> bytes() const { return bytes_; }

private:
    std::optional<Failure> Map(size_t size, int protection);
    Failure Fail(Failure::Step step, int systemError);

    int descriptor_ = -1;
    std::span<uint8_t> bytes_;
};

} // namespace platform
