// Named markers by which programs of one user find out about each other. A marker is a locked file, so the system
// lets go of it however its process ends.
#pragma once

#include <string_view>

namespace platform {

class InstanceMarker {
public:
    enum class Claim { Taken, HeldElsewhere, Failed };

    InstanceMarker() = default;
    InstanceMarker(const InstanceMarker&) = delete;
    InstanceMarker& operator=(const InstanceMarker&) = delete;
    ~InstanceMarker() { Release(); }

    Claim Take(std::string_view name);
    void Release();

    static bool IsHeld(std::string_view name);

private:
    int descriptor_ = -1;
};

} // namespace platform
