/*
 * Starts the whole client inside a test and checks how it opens, what makes it refuse, how it
 * ticks and how it ends. Tests prepare the sandbox's files, the registry and the simulated devices
 * first and only then construct a Scenario, because start-up acts on what it finds there. Starts
 * that are refused or killed run in a process of their own, so that their end does not take the
 * test run with it, and are judged by exit code and error output.
 */
#include "app/core/exit_list.h"
#include "app/core/memory.h"
#include "app/core/report.h"
#include "app/cursor_timer.h"
#include "app/files/data_cache.h"
#include "app/files/file_manager.h"
#include "app/files/version_manager.h"
#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "platform/files.h"
#include "platform/instance_marker.h"
#include "platform/registry.h"
#include "render/graphic_manager.h"
#include "render/lights.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/multcli.h"
#include "shared/base/multcli_tick.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "text/font_manager.h"
#include "text/text_manager.h"
#include "ui/macros.h"
#include "world/path_manager.h"
#include "world/weather.h"

#include <csignal>
#include <gmock/gmock.h>

using headless::gDevices;
using testing::StartsWith;
using namespace std::string_literals;

namespace {

class Startup : public testing::Test {
protected:
    Startup() { sandbox.UseSampleData(); }

    // The child starts from the state the caller has set up: markers held, desktop depth,
    // registry. Only the beginning of the error output is compared, so text may follow pText.
    static void ExpectRefusal(const char* pText, int exitCode)
    {
        const ProcessEnd end = InSeparateProcess([] { const Scenario client; });
        EXPECT_THAT(end.errorOutput, StartsWith(pText));
        EXPECT_EQ(end.exitCode, exitCode);
    }

    // A member of the fixture, so it outlives the Scenario that a test body holds: the client ends
    // while its files are still there.
    Sandbox sandbox;
};

} // namespace

TEST_F(Startup, OpensItsWindowAndEndsWhenThatIsClosed)
{
    WriteFile("zo.cfg", "ClientFirstLaunch=no\n");
    // Must be set before the client starts. 16 is accepted, while 15 is refused in the test of
    // refusals below.
    gDevices.desktop.bitsPerPixel = 16;
    Scenario client;
    EXPECT_TRUE(gDevices.windowOpen);
    EXPECT_EQ(gDevices.windowTitle, "Zorlan Online");
    EXPECT_EQ(gDevices.windowSize, (platform::Extent{640, 480}));
    // A running client holds two markers, and a later start that meets one of them is refused with
    // a message that depends on which it is.
    EXPECT_TRUE(platform::InstanceMarker::IsHeld("Zorlan Online") && platform::InstanceMarker::IsHeld("ZoClientApp"));

    EXPECT_EQ(client.Close(), 0);
    EXPECT_TRUE(gDevices.boxes.empty());
    EXPECT_EQ(platform::FileSize("ZOReport0.log"), 0u);
    EXPECT_FALSE(platform::FileExists("ZOErrata0.log")) << "something reported after the log, which must stop last";
}

TEST_F(Startup, NamesTheAccountInItsTitleWhenBothNamesAreKnown)
{
    WriteFile("zo.cfg", "AcctID=ann\nAcctLastName=Lee\n");
    const Scenario client;
    EXPECT_EQ(gDevices.windowTitle, "Zorlan Online - ann Lee");
}

TEST_F(Startup, IsRefusedBesideAnotherCopyOrThePatcherOrOnAPoorDesktop)
{
    platform::InstanceMarker other;
    other.Take("Zorlan Online");
    ExpectRefusal("Another copy of ZO is already running!", 0);
    other.Take("ZoClientApp");
    ExpectRefusal("Another instance of ZO is already running.", 1);
    other.Take("ZoPatchApp");
    ExpectRefusal("An instance of ZO Patch is already running.", 1);
    // Without this the patcher's marker would still be held, and the checks below are about the
    // desktop and the registry alone.
    other.Release();

    gDevices.desktop.bitsPerPixel = 15;
    ExpectRefusal("ERROR: Zorlan Online requires that Windows be in 16-bit color mode", 1);
    // The desktop is still at 15 bits here, so this also shows that a missing installation is
    // reported ahead of the colour mode.
    platform::RemoveFile(platform::RegistryPath());
    ExpectRefusal("Zorlan Online does not appear to be installed correctly", 1);
}

TEST_F(Startup, ASecondClientIsRefusedWhileTheFirstRuns)
{
    const Scenario client;
    // A program of its own, as the first client lives in this process. Its refusal must leave the
    // first one's window and marker untouched, which the last line checks.
    const ProcessEnd second = RunProgram({"zo-client"});
    EXPECT_THAT(second.errorOutput, StartsWith("Another copy of ZO is already running!\n"));
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(gDevices.windowOpen && platform::InstanceMarker::IsHeld("ZoClientApp"));
}

TEST_F(Startup, StopsItsFacilitiesInTheReverseOrderOfTheirStart)
{
    // Those whose stop does some work, as they start. The exit list runs its handlers from the last to the first.
    const std::pair<ExitHandler, std::string> startOrder[] = {
        {ZOReport::stop, "report"},
        {MemoryManager::shutdown, "memory"},
        {FileManager::shutdown, "files"},
        {MouseManager::shutdown, "mouse"},
        {GraphicManager::shutdown, "graphics"},
        {TextManager::shutdown, "journal"},
        {CVersionManager::shutdown, "versions"},
        {FontManager::shutdown, "fonts"},
        {CObjectManager::shutdown, "objects"},
        {CGumpManager::shutdown, "windows"},
        {CDHDCache::shutdown, "data cache"},
        {CApp::shutdown, "application"},
        {MusicManager::shutdown, "music"},
        {SoundManager::shutdown, "sound"},
        {PathManager::shutdown, "paths"},
        {WeatherManager::shutdown, "weather"},
        {thelightthingie::shutdown, "lights"},
        {KillCursorTimer, "cursor timer"},
    };
    Scenario client;
    std::vector<std::string> registered;
    // The pending handlers come in the order of registration. Those not in the table are skipped,
    // so others may be registered in between, but a listed one that is missing, doubled or out of
    // place makes the lists differ.
    for (const ExitHandler handler : PendingExitHandlers()) {
        for (const auto& [stop, name] : startOrder) {
            if (stop == handler)
                registered.push_back(name);
        }
    }
    std::vector<std::string> expected;
    for (const auto& [stop, name] : startOrder)
        expected.push_back(name);
    EXPECT_EQ(registered, expected);

    // The last to be registered, and so the first to run, marks the start of the end.
    PendingExitHandlers().back()();
    EXPECT_TRUE(shutdownSequenceStarted);
    // The handler was called by hand, so its flag is put back and Close begins with it unset, as
    // in an ordinary run.
    shutdownSequenceStarted = false;

    EXPECT_EQ(client.Close(), 0);
    EXPECT_TRUE(PendingExitHandlers().empty());
}

// Start-up forbids it where the game area fills the desktop, and the main menu that it then opens forbids it anyway:
// only entering the world allows it again.
TEST_F(Startup, NoDesktopLetsTheMainMenuBeResized)
{
    struct Case {
        platform::Extent desktop;
        const char* pGameArea;
    };
    // In the first two cases the game area fills the desktop, in the last two it leaves room. The
    // outcome must be the same for all four.
    const Case cases[] = {
        {{640, 480}, "640x480"},
        {{800, 600}, "800x600"},
        {{800, 600}, "640x480"},
        {{1024, 768}, "800x600"},
    };
    for (const Case& sample : cases) {
        WriteFile("zo.cfg", "GamePlayWindowSize="s + sample.pGameArea + "\n");
        gDevices.desktop.size = sample.desktop;
        const ProcessEnd end = InSeparateProcess([&] {
            const Scenario client;
            EXPECT_FALSE(gAllowWindowResize);
            EXPECT_FALSE(gDevices.windowResizable);
        });
        // The expectations above ran in the child, so its exit code is what tells the parent of a
        // failure there.
        EXPECT_EQ(end.exitCode, 0) << sample.desktop.width << "x" << sample.desktop.height << ", " << sample.pGameArea;
    }
}

TEST_F(Startup, AKilledClientLeavesNoMarkerHeld)
{
    const ProcessEnd killed = InSeparateProcess([] {
        const Scenario client;
        // This signal cannot be caught, so neither exit handlers nor destructors run and the
        // client cannot give up its markers itself. The exit code is 128 + 9 = 137.
        std::raise(SIGKILL);
    });
    EXPECT_EQ(killed.exitCode, 128 + SIGKILL);
    const Scenario client;
    EXPECT_TRUE(gDevices.windowOpen);
}

TEST_F(Startup, TheLoopTicksOnItsIntervalAlsoAcrossTheCountersWrap)
{
    // The counter passes zero 121 ms after the start, within the fourth call below, which takes
    // the total from 100 to 149.
    gDevices.tickCount = UINT32_MAX - 120;
    Scenario client;
    const auto ticksAfter = [&](uint32_t milliseconds) {
        client.Pass(milliseconds);
        // A tick sets gTickCount to the clock's present value, so the two are equal only if the
        // last call ended in a tick. With no time passed an older tick would look like a new one,
        // hence the second condition.
        return gTickCount == gDevices.tickCount && milliseconds > 0;
    };
    EXPECT_FALSE(ticksAfter(49));
    EXPECT_TRUE(ticksAfter(50)); // 99 since the start, of which 49 count towards the next
    EXPECT_TRUE(ticksAfter(1));
    EXPECT_FALSE(ticksAfter(49));
    EXPECT_TRUE(ticksAfter(131)); // far behind: the backlog is dropped
    // The call before ended 180 ms after the tick at 100, yet no tick is owed now: the next is due
    // a full 50 ms later.
    EXPECT_FALSE(ticksAfter(49));
    EXPECT_TRUE(ticksAfter(1));
}

TEST_F(Startup, TheWorldStepsEverySecondTickAndACatchUpTickDrawsNothing)
{
    Scenario client;
    client.Pass(100);
    // Ten is more than the three steps below use up, so the difference from ten stays a true
    // count.
    gActionCooldown = 10; // counts the slow steps down
    const int framesBefore = gDevices.framesShown;
    const auto stepsAndFrames = [&] { return std::pair{10 - gActionCooldown, gDevices.framesShown - framesBefore}; };

    client.Pass(50);
    EXPECT_EQ(stepsAndFrames(), std::pair(0, 0));
    client.Pass(50);
    EXPECT_EQ(stepsAndFrames(), std::pair(1, 1));
    client.Pass(100);
    EXPECT_EQ(stepsAndFrames(), std::pair(2, 2));
    // With the flag set, 100 ms still bring the third step, but the frames stay at two.
    gFrameSkipping = true;
    client.Pass(100);
    EXPECT_EQ(stepsAndFrames(), std::pair(3, 2));
}
