#include "platform/process.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

const std::vector<std::string> kWaiting = {"/bin/sleep", "600"};

// A program that has ended leaves nothing behind, and ending one program touches no other.
TEST(ChildProcess, OnlyTheProgramThatWasStartedIsEndedAndNoneIsLeftBehind)
{
    EXPECT_FALSE(platform::ChildProcess().Start({"/no/such/program"}));
    EXPECT_FALSE(platform::ChildProcess().Start({}));
    {
        platform::ChildProcess first;
        platform::ChildProcess second;
        ASSERT_TRUE(first.Start(kWaiting));
        ASSERT_TRUE(second.Start(kWaiting));
        EXPECT_FALSE(first.Start(kWaiting)); // one program each
        first.End();
        EXPECT_FALSE(first.IsRunning());
        EXPECT_TRUE(second.IsRunning());
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), 0); // the first is reaped; the second still runs
    }
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1); // none is left
}

// Each argument reaches the program as it stands: no shell splits it or runs what it names. A program that has ended
// and been reaped is not signalled again, since its number may belong to another by then.
TEST(ChildProcess, ArgumentsArriveAsTheyStand)
{
    const std::filesystem::path folder = testing::TempDir();
    const std::filesystem::path made = std::filesystem::current_path() / "made-by-a-shell";
    const std::filesystem::path strange = folder / "two words; $(touch made-by-a-shell) *";
    std::filesystem::remove(strange);
    platform::ChildProcess touch;
    ASSERT_TRUE(touch.Start({"/bin/touch", strange.string()}));
    int status = -1;
    ASSERT_GT(waitpid(-1, &status, 0), 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(std::filesystem::exists(strange));
    EXPECT_FALSE(std::filesystem::exists(made));
    EXPECT_FALSE(touch.IsRunning());
    touch.End();
    std::filesystem::remove(strange);
}

} // namespace
