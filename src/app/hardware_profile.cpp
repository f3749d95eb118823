/*
 * Describes this machine in an HWProfileInfo and keeps one in the registry. GetHWProfile fills it
 * from what the platform reports, fitting numbers and texts to their fields. LoadHWProfile and
 * SaveHWProfile both run ForEachValue, with a Loader or a Saver as the visitor, so the value names
 * and their order are the same in both directions.
 */
#include "app/hardware_profile.h"

#include "platform/machine.h"
#include "platform/registry.h"

#include <algorithm>

int gTimeZoneHours = 0;

namespace {

constexpr std::string_view kProfileKey = R"(SOFTWARE\Dravik\Zorlan Online\1.0\HWProfile)";
constexpr unsigned kFastestClock = 750;
constexpr int kMegabyteShift = 20;

uint8_t ProcessorKind(int type)
{
    switch (type) {
    case 386:
        return 1;
    case 486:
        return 2;
    case 586:
        return 3;
    default:
        return 4;
    }
}

// Leaves room for the closing zero: at most 31 of the 32 characters are text.
std::string Fitted(const std::string& text)
{
    return text.substr(0, HWProfileInfo::kTextSize - 1);
}

// Visits the stored values in order, until one fails.
template <class Profile, class Visit>
bool ForEachValue(Profile& profile, Visit visit)
{
    // The && chain stops at the first failure, so later fields keep what they held when loading
    // and stay unwritten when saving. The spare field is not stored.
    return visit("processorType", profile.processorType) && visit("processorClock", profile.processorClock) &&
           visit("nProcessors", profile.processorCount) && visit("szVideoCardDescrip1", profile.videoCard1) &&
           visit("szVideoCardDescrip2", profile.videoCard2) &&
           visit("szModemManufacturer", profile.modemManufacturer) && visit("szModemDescrip", profile.modemModel) &&
           visit("totalRAMInMB", profile.totalRAMInMB) && visit("largestPartitionInMB", profile.largestPartitionInMB) &&
           visit("timeZoneBias", profile.timeZoneBias);
}

// Overloads pick the registry type: std::string fields are read as text, the others as numbers.
struct Loader {
    bool operator()(std::string_view name, std::string& field) const
    {
        const std::optional<std::string> text = platform::ReadRegistryText(kProfileKey, name);
        // A missing value leaves the field's own text in place, cut to size if it was too long.
        field = Fitted(text.value_or(field));
        return text.has_value();
    }

    template <class Number>
    bool operator()(std::string_view name, Number& field) const
    {
        // The field's size goes along as the width of the value: 1, 2 or 4 bytes.
        const std::optional<uint32_t> number = platform::ReadRegistryNumber(kProfileKey, name, sizeof field);
        field = static_cast<Number>(number.value_or(field));
        return number.has_value();
    }
};

struct Saver {
    bool operator()(std::string_view name, const std::string& field) const
    {
        return platform::WriteRegistryText(kProfileKey, name, field);
    }

    template <class Number>
    bool operator()(std::string_view name, Number field) const
    {
        return platform::WriteRegistryNumber(kProfileKey, name, sizeof field, field);
    }
};

} // namespace

bool GetHWProfile(HWProfileInfo& profile)
{
    platform::Machine machine = platform::DescribeMachine();
    profile = {};
    profile.processorType = ProcessorKind(machine.processorType);
    profile.processorCount = static_cast<uint8_t>(machine.processorCount);
    // A clock above 750 MHz is left at 0, the same as one that is not known.
    if (const unsigned clock = GetProcessorMHz(); clock <= kFastestClock)
        profile.processorClock = static_cast<uint16_t>(clock);

    // The processor fields are filled by now; the texts and sizes below are not, and
    // gTimeZoneHours keeps its earlier value.
    if (!machine.timeZoneBias)
        return false;
    profile.timeZoneBias = *machine.timeZoneBias;
    // Division drops the fraction towards zero: a bias of -330 minutes gives -5 hours.
    gTimeZoneHours = profile.timeZoneBias / 60;

    profile.modemManufacturer = Fitted(machine.modemManufacturer);
    profile.modemModel = Fitted(machine.modemModel);
    // Makes both indexes below valid; an adapter that is not there becomes an empty text.
    machine.displayAdapters.resize(2);
    profile.videoCard1 = Fitted(machine.displayAdapters[0]);
    profile.videoCard2 = Fitted(machine.displayAdapters[1]);

    uint64_t largestDisk = 0;
    for (const uint64_t size : machine.fixedDiskBytes)
        largestDisk = std::max(largestDisk, size);
    // Bytes to megabytes: 268435456 >> 20 is 256.
    profile.totalRAMInMB = static_cast<uint16_t>(machine.memoryBytes >> kMegabyteShift);
    profile.largestPartitionInMB = static_cast<uint16_t>(largestDisk >> kMegabyteShift);
    return true;
}

bool LoadHWProfile(HWProfileInfo& profile)
{
    return ForEachValue(profile, Loader{});
}
bool SaveHWProfile(const HWProfileInfo& profile)
{
    return ForEachValue(profile, Saver{});
}
unsigned GetProcessorMHz()
{
    return platform::DescribeMachine().processorMHz;
}
