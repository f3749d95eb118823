#include "platform/process.h"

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

} // namespace
