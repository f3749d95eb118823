// What kind of computer this is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Machine {
    int processorType = 0; // 386, 486 or 586 for those; 0 for any other
    unsigned processorCount = 0;
    unsigned processorMHz = 0; // 0 when unknown
    uint64_t memoryBytes = 0;
    std::vector<uint64_t> fixedDiskBytes; // total size of each
    std::vector<std::string> displayAdapters;
    std::string modemManufacturer;
    std::string modemModel;
    std::optional<int> timeZoneBias; // minutes to add to local standard time to get UTC
};

Machine DescribeMachine();

} // namespace platform
