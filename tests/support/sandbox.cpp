#include "support/sandbox.h"

#include "platform/files.h"
#include "platform/registry.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

Sandbox::Sandbox() : root_(std::filesystem::temp_directory_path() / "zo-test-XXXXXX")
{
    if (!mkdtemp(root_.data()))
        std::abort();
    root_ += '/';
    platform::MakeFolders(installFolder());
    platform::MakeFolders(root_ + "run");
    setenv("XDG_CONFIG_HOME", (root_ + "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root_ + "run").c_str(), 1);
    std::filesystem::current_path(installFolder());
    platform::WriteRegistryText(R"(SOFTWARE\Dravik\Zorlan Online\1.0)", "ExePath", installFolder() + "zo-client");
}

Sandbox::~Sandbox()
{
    std::filesystem::remove_all(root_);
}

void Sandbox::UseSampleData() const
{
    namespace fs = std::filesystem;
    constexpr uintmax_t kLargestCopy = 16 * 1024; // the files that the client writes are all smaller

    const fs::path source = BuildFolder() + "sampledata";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        const fs::path target = installFolder() / entry.path().lexically_relative(source);
        if (fs::exists(target))
            continue;
        if (entry.is_directory())
            fs::create_directory(target);
        else if (entry.file_size() <= kLargestCopy)
            fs::copy_file(entry, target);
        else
            fs::create_symlink(entry, target);
    }
    // The stand-in answers the tip request at login, and the tip would stand over the town; a test of the tips turns
    // them on again.
    const std::string config = installFolder() + "zo.cfg";
    WriteFile(config, ReadFile(config) + "ShowTips=no\n");
}

void WriteFile(const std::string& path, std::string_view content)
{
    platform::MakeFolders(std::filesystem::absolute(path).parent_path().string());
    EXPECT_TRUE(platform::ReplaceFile(path, content)) << path;
}

std::string ReadFile(const std::string& path)
{
    return platform::ReadWholeFile(path).value_or("");
}

std::string BuildFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").remove_filename();
}

namespace {

// Reads what the child writes to the pipe until it closes it, and then waits for its end.
ProcessEnd CollectEnd(pid_t child, int readEnd)
{
    ProcessEnd end;
    char block[4096];
    for (ssize_t count; (count = read(readEnd, block, sizeof block)) > 0;)
        end.errorOutput.append(block, count);
    close(readEnd);
    int status = 0;
    waitpid(child, &status, 0);
    end.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);

    // A sanitizer also ends its process with code 1, which must not pass for a refusal.
    if (end.errorOutput.find("Sanitizer") != std::string::npos)
        ADD_FAILURE() << end.errorOutput;
    return end;
}

// The count of what the running test has found so far, failures and successes.
// Outside a running test (the runner starting each chosen test in a process of its own) there is no result to read.
const testing::TestResult* CurrentResult()
{
    const testing::TestInfo* pTest = testing::UnitTest::GetInstance()->current_test_info();
    return pTest ? pTest->result() : nullptr;
}

int ResultsSoFar()
{
    const testing::TestResult* pResult = CurrentResult();
    return pResult ? pResult->total_part_count() : 0;
}

// Failures that came before a fork are the parent's, and must not be counted again in the child.
bool FailedSince(int results)
{
    const testing::TestResult* pResult = CurrentResult();
    if (!pResult)
        return false;
    for (int index = results; index < pResult->total_part_count(); ++index) {
        if (pResult->GetTestPartResult(index).failed())
            return true;
    }
    return false;
}

} // namespace

ProcessEnd InSeparateProcess(const std::function<void()>& code)
{
    int ends[2];
    if (pipe(ends) != 0)
        std::abort();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int resultsBefore = ResultsSoFar();
        dup2(ends[1], STDERR_FILENO);
        code();
        std::fflush(nullptr);
        _exit(FailedSince(resultsBefore) ? 100 : 0);
    }
    close(ends[1]);
    return CollectEnd(child, ends[0]);
}

ProcessEnd RunProgram(const std::vector<std::string>& arguments)
{
    const std::string path = BuildFolder() + arguments.at(0);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    std::vector<std::string> variables = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** pVariable = environ; *pVariable; ++pVariable) {
        const std::string_view variable = *pVariable;
        if (!variable.starts_with("DISPLAY=") && !variable.starts_with("WAYLAND_DISPLAY=") &&
            !variable.starts_with("SDL_"))
            variables.emplace_back(variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        ADD_FAILURE() << path << " cannot be started";
        return {.exitCode = -1};
    }
    return CollectEnd(child, ends[0]);
}
