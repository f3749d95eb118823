/*
 * Gathers a description of the machine from Linux's system calls and its /proc and /sys trees.
 * DescribeMachine calls one helper for each harder item, and a helper that cannot read its source
 * gives 0 or an empty list, so the others are still filled in.
 */
#include "platform/machine.h"

#include "platform/files.h"

#include <ctime>
#include <filesystem>
#include <mntent.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform {
namespace {

int ProcessorType()
{
    // Old processors are named "i386", "i486" and "i586".
    utsname system{};
    // Thus "i686" gives 686, and "x86_64" gives 0.
    return uname(&system) == 0 && system.machine[0] == 'i' ? std::atoi(system.machine + 1) : 0;
}

unsigned ProcessorMHz()
{
    const auto kilohertz = ReadWholeFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    // The file holds kilohertz as text: "3600000" becomes 3600.
    return kilohertz ? std::atoi(kilohertz->c_str()) / 1000 : 0;
}

std::vector<uint64_t> FixedDiskSizes()
{
    std::vector<uint64_t> sizes;
    std::FILE* pMounts = setmntent("/proc/mounts", "r");
    if (!pMounts)
        return sizes;
    while (const mntent* pMount = getmntent(pMounts)) {
        const std::string_view place = pMount->mnt_dir;
        const bool removable = place.starts_with("/media/") || place.starts_with("/run/media/");
        struct statvfs disk {};
        // Only mounts backed by a device node count, which leaves out proc, tmpfs and network
        // shares.
        if (std::string_view(pMount->mnt_fsname).starts_with("/dev/") && !removable &&
            statvfs(pMount->mnt_dir, &disk) == 0)
            sizes.push_back(uint64_t{disk.f_blocks} * disk.f_frsize);
    }
    endmntent(pMounts);
    return sizes;
}

// An adapter is described by the name of its driver.
std::vector<std::string> DisplayAdapters()
{
    std::vector<std::string> adapters;
    for (const std::string card : {"card0", "card1"}) {
        std::error_code error;
        // The link's target is a path ending in the driver's name, so ".../drivers/i915" yields
        // "i915".
        const auto driver = std::filesystem::read_symlink("/sys/class/drm/" + card + "/device/driver", error);
        if (!error)
            adapters.push_back(driver.filename());
    }
    return adapters;
}

} // namespace

Machine DescribeMachine()
{
    // Sets the global timezone read below, in seconds west of UTC: one hour east is -3600, which
    // gives -60.
    tzset();
    return {.processorType = ProcessorType(),
            .processorCount = static_cast<unsigned>(sysconf(_SC_NPROCESSORS_ONLN)),
            .processorMHz = ProcessorMHz(),
            .memoryBytes = static_cast<uint64_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE),
            .fixedDiskBytes = FixedDiskSizes(),
            .displayAdapters = DisplayAdapters(),
            .timeZoneBias = static_cast<int>(timezone / 60)};
}

} // namespace platform
