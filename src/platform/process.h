// Other programs that the client starts. A program is started from an argument vector, never through a shell. The
// client ends only a program that it started itself, and takes the system's record of each one back once it has
// ended, so none is left behind. A device: tests see what would have been started.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace platform {

// A program that the client keeps, and may end.
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { End(); }

    // The first argument is the program's path, which is not looked up anywhere. False when it cannot be started, or
    // when this one already runs a program.
    bool Start(const std::vector<std::string>& arguments);

    // Whether the program still runs.
    bool IsRunning();

    // Ends the program, if it still runs. Nothing when none was started.
    void End();

private:
    int id_ = 0;
};

// A program that goes its own way, such as the web browser. The first argument names it, and is looked up on the
// search path. False when it could not be started.
bool LaunchProcess(std::span<const std::string> arguments);

} // namespace platform
