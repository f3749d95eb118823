/*
 * Tests the log's life from start to stop, what still gets out after the stop, and how a fatal
 * report ends the process. Tests that end a process run it apart and look at its exit code and
 * error output.
 */
#include "app/core/exit_list.h"
#include "app/core/report.h"
#include "platform/files.h"
#include "platform/instance_marker.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

TEST(Report, CreatesAnEmptyLogAndOneErrataFileAfterTheStop)
{
    const Sandbox sandbox;
    ZOReport::start();
    EXPECT_EQ(ZOReport::getInstanceNumber(), 0);
    ZOReport::error("lost %d sheep\n", 3);
    ZOReport::stop();
    EXPECT_EQ(platform::FileSize("ZOReport0.log"), 0u);
    EXPECT_FALSE(platform::FileExists("ZOErrata0.log"));

    // The first report after the stop creates the errata file. Once that is removed, a second
    // report does not bring it back.
    ZOReport::trace("late\n");
    EXPECT_TRUE(platform::RemoveFile("ZOErrata0.log"));
    ZOReport::trace("later\n");
    EXPECT_FALSE(platform::FileExists("ZOErrata0.log"));
}

TEST(Report, AClientBesideAnotherIsNumberOne)
{
    const Sandbox sandbox;
    platform::InstanceMarker firstClient;
    // Held until the test ends, so the start finds the name taken and counts itself as 1.
    firstClient.Take("ZOReport::startup");
    ZOReport::start();
    EXPECT_EQ(ZOReport::getInstanceNumber(), 1);
    EXPECT_TRUE(platform::FileExists("ZOReport0.log"));
}

TEST(Report, AFatalReportShowsItsOwnTextCutToTheBufferAlsoBeforeTheStart)
{
    const Sandbox sandbox;
    const ProcessEnd end = InSeparateProcess([] { ZOReport::fatal("%s", std::string(3000, 'x').c_str()); });
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_EQ(end.errorOutput, std::string(2047, 'x') + "\n");
}

TEST(Report, AFatalReportInsideTheExitListLetsTheRestRunOnceInReverseOrder)
{
    const Sandbox sandbox;
    const ProcessEnd end = InSeparateProcess([] {
        ZOReport::start();
        AtExit([] { std::fputs("first\n", stderr); });
        AtExit([] { ZOReport::fatal("after the stop"); });
        AtExit(ZOReport::stop);
        // The list runs from here upwards, so the stop comes before the fatal report.
        AtExit([] { std::fputs("last\n", stderr); });
        RunExitList();
    });
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_EQ(end.errorOutput, "last\nafter the stop\nfirst\n");
    EXPECT_TRUE(platform::FileExists("ZOErrata0.log"));
}
