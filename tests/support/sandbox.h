// A temporary world for one test: an install folder that is the working folder and is named in a registry of its own.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    // Fills the install folder with the sample data, but for the files that are there already. Large files are links
    // to the build's own set: replace one with WriteFile, never write into it.
    // The intro movie, which a first launch plays, is left out unless it is asked for.
    void UseSampleData(bool withIntroMovie = false) const;

    // Both end in a slash. The install folder lies inside the root.
    const std::string& root() const { return root_; }
    std::string installFolder() const { return root_ + "install/"; }

private:
    std::string root_;
};

// Paths are relative to the install folder. Writing makes missing folders; a file that is missing reads as empty.
void WriteFile(const std::string& path, std::string_view content);
std::string ReadFile(const std::string& path);

// The folder that holds the test program, ending in a slash.
std::string BuildFolder();

struct ProcessEnd {
    int exitCode = 0; // 128 + the signal for one that was killed
    std::string errorOutput;
};

// Runs the code in a copy of this process, for what ends the program or must start afresh. If the code returns, the
// exit code is 0 unless an expectation failed in it. No Scenario may be running in the caller.
ProcessEnd InSeparateProcess(const std::function<void()>& code);

// Runs a program of the build folder with its arguments, in the working folder and with no display, so that it can
// show no box and wait for nobody.
ProcessEnd RunProgram(const std::vector<std::string>& arguments);
