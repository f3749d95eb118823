// The description of this machine that the login server is sent when it has changed, and the registry's record of
// the one sent last.
#pragma once

#include <cstdint>
#include <string>

struct HWProfileInfo {
    static constexpr size_t kTextSize = 32; // of each text on the wire, with its zero

    uint8_t spare = 0;
    uint8_t processorType = 0;   // 1, 2 and 3 for a 386, 486 and 586; 4 for any other
    uint16_t processorClock = 0; // MHz
    uint8_t processorCount = 0;
    std::string videoCard1;
    std::string videoCard2;
    std::string modemManufacturer;
    std::string modemModel;
    uint16_t totalRAMInMB = 0;
    uint16_t largestPartitionInMB = 0;
    int32_t timeZoneBias = 0; // minutes: UTC = local time + bias

    bool operator==(const HWProfileInfo&) const = default;
};

// The bias in whole hours, set by GetHWProfile.
extern int gTimeZoneHours;

// False when the time zone cannot be read; what was not reached is then zero.
bool GetHWProfile(HWProfileInfo& profile);

// Both stop at the first value that fails.
bool LoadHWProfile(HWProfileInfo& profile);
bool SaveHWProfile(const HWProfileInfo& profile);

// 0 when it is not known.
unsigned GetProcessorMHz();
