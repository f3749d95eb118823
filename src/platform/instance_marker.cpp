/*
 * Keeps one marker file per name in a folder of the user's own and uses flock on it as the claim.
 * The file stays behind after Release, so its presence means nothing; only the lock counts. Take
 * creates the file if needed, while IsHeld merely looks.
 */
#include "platform/instance_marker.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

int OpenMarkerFile(std::string_view name, int flags)
{
    const char* pRuntime = std::getenv("XDG_RUNTIME_DIR");
    const std::string folder = pRuntime && *pRuntime ? std::string(pRuntime) + "/zorlan-online"
                                                     : "/tmp/zorlan-online-" + std::to_string(getuid());
    mkdir(folder.c_str(), 0700);

    // Anyone can make a folder of that name in /tmp.
    struct stat status {};
    // lstat does not follow a symbolic link, so a link to a folder is refused as well.
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != getuid())
        return -1;
    return open((folder + "/" + std::string(name)).c_str(), flags | O_RDONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
}

} // namespace

InstanceMarker::Claim InstanceMarker::Take(std::string_view name)
{
    Release();
    descriptor_ = OpenMarkerFile(name, O_CREAT);
    if (descriptor_ < 0)
        return Claim::Failed;
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
        return Claim::Taken;
    // Read before Release, whose close may change errno.
    const bool heldElsewhere = errno == EWOULDBLOCK;
    Release();
    return heldElsewhere ? Claim::HeldElsewhere : Claim::Failed;
}

void InstanceMarker::Release()
{
    if (descriptor_ >= 0)
        close(descriptor_);
    descriptor_ = -1;
}

bool InstanceMarker::IsHeld(std::string_view name)
{
    const int descriptor = OpenMarkerFile(name, 0);
    if (descriptor < 0)
        return false;
    // A shared lock is enough to collide with a holder's exclusive one, yet two programs asking at
    // once do not take each other for the holder.
    const bool held = flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(descriptor);
    return held;
}

} // namespace platform
