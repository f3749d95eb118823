// Other programs: started from an argument vector, never through a shell, and reaped when they end.
#pragma once

#include <span>
#include <string>

namespace platform {

// The first argument names the program, which is looked up on the search path. False when it could not be started.
bool LaunchProcess(std::span<const std::string> arguments);

} // namespace platform
