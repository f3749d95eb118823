#include "platform/process.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

extern char** environ;

namespace platform {

bool ChildProcess::Start(const std::vector<std::string>& arguments)
{
    if (id_ != 0 || arguments.empty())
        return false;
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv.front(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    id_ = child;
    return true;
}

// Until it is reaped, the number stays this child's, so a signal cannot reach another program.
bool ChildProcess::IsRunning()
{
    if (id_ == 0)
        return false;
    int status = 0;
    if (waitpid(id_, &status, WNOHANG) == 0)
        return true;
    id_ = 0;
    return false;
}

void ChildProcess::End()
{
    if (!IsRunning())
        return;
    // As a program that is ended from outside: it gets no say, so the client never waits on it.
    kill(id_, SIGKILL);
    int status = 0;
    while (waitpid(id_, &status, 0) < 0 && errno == EINTR) {
    }
    id_ = 0;
}

bool LaunchProcess(std::span<const std::string> arguments)
{
    if (arguments.empty())
        return false;
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // The C library's spawn reports a program that cannot be run as an error, not as a child that fails.
    if (posix_spawnp(&child, argv.front(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace platform
