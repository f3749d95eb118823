#include "support/sandbox.h"

#include "platform/files.h"
#include "platform/registry.h"

#include <filesystem>
#include <gtest/gtest.h>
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

ProcessEnd InSeparateProcess(const std::function<void()>& code)
{
    int ends[2];
    if (pipe(ends) != 0)
        std::abort();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDERR_FILENO);
        code();
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 100 : 0);
    }
    close(ends[1]);

    ProcessEnd end;
    char block[4096];
    for (ssize_t count; (count = read(ends[0], block, sizeof block)) > 0;)
        end.errorOutput.append(block, count);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    end.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);

    // A sanitizer also ends its process with code 1, which must not pass for a refusal.
    if (end.errorOutput.find("Sanitizer") != std::string::npos)
        ADD_FAILURE() << end.errorOutput;
    return end;
}
