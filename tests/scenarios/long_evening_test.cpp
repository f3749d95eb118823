// An evening in the busy market: seeded clicks, drags, keys, walks and pauses, the window resized now and then, and
// about every two minutes a log-out or a lost connection and the way back in. Each return to the world is a
// checkpoint, where what the client holds must not have grown.
//
// ZO_EVENING_MINUTES sets how long the evening is, in stepped time.
#include "app/core/live_object.h"
#include "app/game_state.h"
#include "platform/keys.h"
#include "render/back_buffer.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_manager.h"
#include "standin/host.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/screen_points.h"
#include "support/town_login.h"
#include "text/text_manager.h"
#include "ui/yes_no_gump.h"
#include "windows/character/paperdoll_gump.h"
#include "world/dynamic_obj.h"
#include "world/mobile.h"
#include "world/player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

using headless::gDevices;

#if defined(__SANITIZE_ADDRESS__)
#define ZO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZO_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

// Under the address sanitizer a minute is as much as the test's time limit allows.
#ifdef ZO_ADDRESS_SANITIZER
constexpr int kDefaultMinutes = 1;
constexpr bool kMemoryIsOurs = false; // the sanitizer's shadow and quarantine are counted too
#else
constexpr int kDefaultMinutes = 10;
constexpr bool kMemoryIsOurs = true;
#endif

constexpr uint32_t kSeed = 20'261'229;
constexpr uint32_t kMinute = 60'000;
constexpr uint32_t kShortestRound = 100'000;
constexpr uint32_t kLongestRound = 140'000;
constexpr int kMostNewObjects = 150;
constexpr int kMostNewWindows = 10;
constexpr size_t kMostMegabytes = 64;
constexpr Point kLogOutButton{185, 98}; // on the paperdoll
constexpr Point kYesButton{100, 75};    // on the question that follows
constexpr Point kNoButton{37, 75};
constexpr int kMostLogOutAttempts = 20;

uint32_t EveningMilliseconds()
{
    const char* pMinutes = std::getenv("ZO_EVENING_MINUTES");
    const int minutes = pMinutes ? std::atoi(pMinutes) : kDefaultMinutes;
    return static_cast<uint32_t>(std::max(minutes, 1)) * kMinute;
}

// The private memory that has been written to, in kilobytes.
size_t WrittenPrivateKilobytes()
{
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string field; rollup >> field;) {
        size_t kilobytes = 0;
        if (field == "Private_Dirty:" && rollup >> kilobytes)
            return kilobytes;
    }
    return 0;
}

struct Checkpoint {
    uint32_t minute = 0;
    int liveObjects = 0;
    int windows = 0;
    int worldObjects = 0;
    size_t journalLines = 0;
    size_t kilobytes = 0;
};

std::ostream& operator<<(std::ostream& out, const Checkpoint& at)
{
    return out << "minute " << at.minute << ": " << at.liveObjects << " live objects, " << at.windows << " windows, "
               << at.worldObjects << " world objects, " << at.journalLines << " journal lines, " << at.kilobytes / 1024
               << " MB written";
}

int TopLevelWindows()
{
    int count = 0;
    for ([[maybe_unused]] CGump* pGump : TopLevelGumps())
        ++count;
    return count;
}

class LongEvening : public testing::Test {
protected:
    LongEvening()
    {
        sandbox.UseSampleData();
        WriteFile("zo.cfg", ReadFile("zo.cfg") + "ClientFirstLaunch=no\n");
        server.emplace(sandbox.installFolder());
        host.emplace(*server);
        host->BeBusy(kSeed);
        client.emplace();
        lastTick_ = gDevices.tickCount;
        client->OnEveryPass([this] {
            server->Poll();
            server->Forget(); // an evening's packets would fill the memory that is being watched
            host->Advance(gDevices.tickCount - lastTick_);
            lastTick_ = gDevices.tickCount;
        });
    }

    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    int Between(int low, int high) { return low + Roll(high - low + 1); }
    uint32_t Now() const { return gDevices.tickCount; }

    Point AnywhereOnTheScreen()
    {
        return {Roll(static_cast<int>(gDevices.windowSize.width)), Roll(static_cast<int>(gDevices.windowSize.height))};
    }

    Point InTheGameArea()
    {
        return {gGameAreaX + Roll(gGameplayWindowPixelWidth), gGameAreaY + Roll(gGameplayWindowPixelHeight)};
    }

    // One thing that a player does, then a moment's pause. Only letters are typed: a slash would make a command of
    // the line, and one of them ends the client.
    void DoSomething()
    {
        static constexpr std::u16string_view kWords[] = {u"hello", u"bread", u"how much", u"fine day", u"bye"};
        switch (Roll(10)) {
        case 0:
        case 1:
            client->Click(AnywhereOnTheScreen());
            break;
        case 2:
            client->DoubleClick(InTheGameArea());
            break;
        case 3:
            client->RightClick(AnywhereOnTheScreen());
            break;
        case 4:
            client->Drag(AnywhereOnTheScreen(), AnywhereOnTheScreen());
            break;
        case 5:
            client->Type(kWords[Roll(std::size(kWords))]);
            client->Press(Roll(2) ? platform::Key::Enter : platform::Key::Escape); // said, or let go
            break;
        case 6: { // a walk, with the right button held away from the middle
            const Point at = InTheGameArea();
            client->RightDown(at);
            client->Run(static_cast<uint32_t>(Between(500, 3000)));
            client->RightUp(at);
            break;
        }
        case 7:
            client->Press(static_cast<uint8_t>(Roll(2) ? platform::Key::Left + Roll(4)
                                                       : 'A' + Roll(26))); // an arrow, or a letter
            break;
        case 8:
            if (Roll(8) == 0) {
                constexpr Size kSizes[] = {{640, 480}, {800, 600}, {1024, 768}, {900, 700}};
                client->ResizeWindow(kSizes[Roll(std::size(kSizes))]);
                break;
            }
            [[fallthrough]];
        default:
            client->Run(static_cast<uint32_t>(Between(1000, 10'000))); // idling
            break;
        }
        client->Run(static_cast<uint32_t>(Between(25, 500)));
    }

    static CGump* Question()
    {
        for (CGump* pGump : TopLevelGumps()) {
            if (dynamic_cast<CYesNoGump*>(pGump))
                return pGump;
        }
        return nullptr;
    }

    void Answer(CGump& question, Point button)
    {
        client->RunFrame(); // a question is hit by its drawn pixels
        for (const CGump* pChild : question.children()) {
            if (pChild->position == button) {
                client->Click(pChild->screenRect().centre());
                return;
            }
        }
        ADD_FAILURE() << "no button at " << button.x << "," << button.y;
    }

    // As a player does it: the paperdoll from a double click on oneself, its log-out button, and yes. A question that
    // the evening left open is answered no first, since it may ask anything. The crowd's speech can stand over the
    // player and take the double click, so the player waits for a clear moment.
    void LogOut()
    {
        while (CGump* pOpen = Question())
            Answer(*pOpen, kNoButton);
        const auto paperdoll = [] { return FindTopLevelGump(&CGump::IsPaperdollGump, pPlayerObject); };
        for (int attempt = 0; attempt < kMostLogOutAttempts && !paperdoll(); ++attempt) {
            CGumpManager::CloseAllGumps(); // what the evening left open could stand in front of the paperdoll
            client->RunFrame();
            if (const std::optional<Point> onPlayer = ScreenPointOn(*pPlayerObject))
                client->DoubleClick(*onPlayer);
            (void)client->RunUntil(paperdoll, 1000);
        }
        ASSERT_TRUE(paperdoll());
        client->RunFrame(); // the paperdoll is hit by its drawn pixels
        client->Click(paperdoll()->screenPosition() + kLogOutButton + Point{5, 5});
        CGump* pQuit = Question();
        ASSERT_TRUE(pQuit);
        Answer(*pQuit, kYesButton);
        ASSERT_FALSE(gInGame);
    }

    Checkpoint Measure() const
    {
        return {.minute = (Now() - start_) / kMinute,
                .liveObjects = gLiveObjects.Count(),
                .windows = TopLevelWindows(),
                .worldObjects = gDynamicObjects.size(),
                .journalLines = TextManager::JournalLines().size(),
                .kilobytes = WrittenPrivateKilobytes()};
    }

    Sandbox sandbox;
    std::optional<standin::Server> server;
    std::optional<standin::Host> host;
    std::optional<Scenario> client;
    std::mt19937 random_{kSeed};
    uint32_t lastTick_ = 0;
    uint32_t start_ = 0;
};

TEST_F(LongEvening, LivesThroughItWithoutGrowing)
{
    LogInToTown(*client);
    start_ = Now();
    const uint32_t evening = EveningMilliseconds();
    std::vector<Checkpoint> checkpoints;
    for (int round = 0; Now() - start_ < evening; ++round) {
        const uint32_t end = Now() + static_cast<uint32_t>(Between(kShortestRound, kLongestRound));
        while (gInGame && Now() < end)
            DoSomething();
        if (gInGame && round % 2 == 0) {
            LogOut();
        } else if (gInGame) {
            server->HangUp();
            client->Run(1000);
            ASSERT_EQ(WayOn(), "the button of \"Connection lost\"");
            client->Press(platform::Key::Enter);
            ASSERT_FALSE(gInGame);
        }
        FollowTheWayIn(*client);
        ASSERT_TRUE(gInGame) << "round " << round;

        checkpoints.push_back(Measure());
        std::cout << checkpoints.back() << std::endl;
        if (kMemoryIsOurs) {
            EXPECT_LE(checkpoints.back().kilobytes, kMostMegabytes * 1024) << checkpoints.back();
        }
        if (checkpoints.size() > 2) {
            EXPECT_LE(checkpoints.back().liveObjects, checkpoints[1].liveObjects + kMostNewObjects)
                << checkpoints.back();
            EXPECT_LE(checkpoints.back().windows, checkpoints[1].windows + kMostNewWindows) << checkpoints.back();
        }
        if (testing::Test::HasFailure())
            break;
    }
    EXPECT_GE(checkpoints.size(), static_cast<size_t>(evening / kLongestRound));
}

} // namespace
