/*
 * Maps a file shared, so stores through bytes() reach the file itself. Both open calls drop any
 * earlier mapping, open a descriptor and hand it to Map; a failed step goes through Fail, which
 * closes what was opened. The descriptor stays open beside the mapping because the lock taken for
 * writing lasts only until it is closed.
 */
#include "platform/file_mapping.h"

#include "platform/files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

using Step = FileMapping::Failure::Step;

std::optional<FileMapping::Failure> FileMapping::OpenForReading(std::string_view path)
{
    Close();
    descriptor_ = open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (descriptor_ < 0 || fstat(descriptor_, &status) != 0)
        return Fail(Step::Open, errno);
    // An empty file passes size 0, which mmap refuses with EINVAL, so it is reported as Step::Map,
    // not Step::Open.
    return Map(static_cast<size_t>(status.st_size), PROT_READ);
}

std::optional<FileMapping::Failure> FileMapping::OpenForWriting(std::string_view path, size_t size)
{
    Close();
    descriptor_ = open(ResolvePath(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) != 0)
        return Fail(Step::Open, errno);
    // The space is claimed now, since a full disk would otherwise show as a signal at some later store.
    if (const int error = posix_fallocate(descriptor_, 0, static_cast<off_t>(size)))
        return Fail(Step::Map, error);
    return Map(size, PROT_READ | PROT_WRITE);
}

void FileMapping::Close()
{
    if (!bytes_.empty()) {
        msync(bytes_.data(), bytes_.size(), MS_ASYNC);
        munmap(bytes_.data(), bytes_.size());
    }
    if (descriptor_ >= 0)
        close(descriptor_);
    bytes_ = {};
    descriptor_ = -1;
}

std::optional<FileMapping::Failure> FileMapping::Map(size_t size, int protection)
{
    void* pBase = mmap(nullptr, size, protection, MAP_SHARED, descriptor_, 0);
    if (pBase == MAP_FAILED)
        return Fail(Step::Map, errno);
    posix_madvise(pBase, size, POSIX_MADV_RANDOM);
    bytes_ = {static_cast<uint8_t*>(pBase), size};
    return std::nullopt;
}

FileMapping::Failure FileMapping::Fail(Step step, int systemError)
{
    // The caller has already copied errno into systemError, so the calls made by Close cannot
    // overwrite it.
    Close();
    return {.step = step, .systemError = systemError, .outOfMemory = systemError == ENOMEM};
}

} // namespace platform
