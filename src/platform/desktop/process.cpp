#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

extern char** environ;

namespace platform {

bool LaunchProcess(std::span<const std::string> arguments)
{
    if (arguments.empty())
        return false;
    std::vector<char*> vector;
    for (const std::string& argument : arguments)
        vector.push_back(const_cast<char*>(argument.c_str()));
    vector.push_back(nullptr);
    pid_t child = 0;
    // The C library's spawn reports a program that cannot be run as an error, not as a child that fails.
    if (posix_spawnp(&child, vector[0], nullptr, nullptr, vector.data(), environ) != 0)
        return false;
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace platform
