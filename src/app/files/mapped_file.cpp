/*
 * Maps a named file into memory, either to read what is there or to write at a size fixed
 * beforehand. The constructors only store their arguments; Open does the mapping, and its answer
 * comes from the mapping member, which therefore has to outlive every use of it. A failure is
 * turned into one line of text with the failed step and the system's error number.
 */
#include "app/files/mapped_file.h"

#include "app/core/byte_reader.h"
#include "app/core/out_of_memory.h"
#include "app/core/report.h"
#include "app/core/strings.h"
#include "platform/window.h"

#include <algorithm>

namespace {

using Failure = platform::FileMapping::Failure;

constexpr const char* kErrorCaption = "MMF Error";

// Does not return when the failure is a lack of memory.
std::string DescribeFailure(const Failure& failure, const char* pKind, const std::string& name)
{
    if (failure.outOfMemory)
        OutOfMemoryHandler();
    const char* pStep = failure.step == Failure::Step::Open ? "open" : "create mapping for";
    return Format("Failed to %s %s %s: Error %d.", pStep, pKind, name.c_str(), failure.systemError);
}

} // namespace

CMMF::CMMF(std::string name) : name_(std::move(name))
{
    ZOReport::trace("CMMF::CMMF: begin. file '%s'\n", name_.c_str());
}

Bytes CMMF::Open()
{
    // No name means no file: the answer is empty, without a message.
    if (name_.empty())
        return {};
    if (const auto failure = mapping_.OpenForReading(name_))
        platform::MessageBox(DescribeFailure(*failure, "mmf", name_), kErrorCaption);
    return bytes();
}

size_t CMMF::Read(int64_t offset, std::span<uint8_t> destination) const
{
    const Bytes source = Slice(bytes(), offset, std::ssize(destination));
    std::copy(source.begin(), source.end(), destination.begin());
    return source.size();
}

CMMF_Wr::CMMF_Wr(std::string name, size_t size) : name_(std::move(name)), size_(size)
{
    ZOReport::trace("CMMF_Wr::CMMF_Wr(const char *theName, int theSize): begin.\n");
}

std::span<uint8_t> CMMF_Wr::Open()
{
    if (const auto failure = mapping_.OpenForWriting(name_, size_)) {
        const std::string text = DescribeFailure(*failure, "mmf_wr", name_);
        // Only a failed open gets a message box here; a failed mapping goes to the report, whereas
        // CMMF::Open shows both.
        if (failure->step == Failure::Step::Open)
            platform::MessageBox(text, kErrorCaption);
        else
            ZOReport::error("CMMF_Wr::Open: %s", text.c_str());
    }
    return mapping_.bytes();
}
