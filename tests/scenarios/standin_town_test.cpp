// The stand-in program's town, reached the way a player reaches it: the real login from the account to the world,
// against the stand-in's host.
#include "app/game_state.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "standin/host.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_login.h"
#include "world/corpse.h"
#include "world/mobile.h"
#include "world/player.h"
#include "world/walking.h"

#include <gtest/gtest.h>

namespace {

constexpr Serial kPlayer = 0x1234;
constexpr Location kMarket{1046, 1046, 0};

class StandInTown : public testing::Test {
protected:
    StandInTown()
    {
        sandbox.UseSampleData();
        WriteFile("zo.cfg", ReadFile("zo.cfg") + "ClientFirstLaunch=no\n");
        server.emplace(sandbox.installFolder());
        host.emplace(*server);
        client.emplace();
        client->OnEveryPass([this] { server->Poll(); });
    }

    void LogIn() { LogInToTown(*client); }

    static int WornCount(const CMobile& mobile)
    {
        int count = 0;
        for (int layer = 0; layer < Layer::Count; ++layer)
            count += mobile.worn(layer) != nullptr;
        return count;
    }

    Sandbox sandbox;
    std::optional<standin::Server> server;
    std::optional<standin::Host> host;
    std::optional<Scenario> client;
};

} // namespace

TEST_F(StandInTown, APlayerWhoLogsInFindsTheTownsPeopleAndThingsAroundThem)
{
    LogIn();
    SaveScreenToGallery("standin_town_arrival");
    ASSERT_EQ(gPlayerSerial, kPlayer);
    EXPECT_EQ(pPlayerObject->position, kMarket);
    EXPECT_EQ(WornCount(*pPlayerObject), 5) << "shirt, trousers, shoes, hair and backpack";

    // The town's list, by hand: residents 0x100 on, their clothes from 0x40000100 after the player's five.
    struct Expected {
        Serial serial;
        Graphic body;
        Location at;
        int worn;
    };
    const Expected residents[] = {
        {0x100, 400, {1037, 1034, 0}, 5},  // the innkeeper
        {0x103, 401, {1050, 1045, 0}, 5},  // Lady Wenna, riding
        {0x105, 400, {1048, 1048, 0}, 3},  // the monk in his robe
        {0x10A, 201, {1045, 1047, 0}, 0},  // the dog
        {0x10D, 150, {1064, 1064, -3}, 0}, // the sea serpent
        {0x10B, 5, {1054, 1042, 0}, 0},    // the hawk
    };
    for (const Expected& expected : residents) {
        SCOPED_TRACE(expected.serial);
        const CMobile* pMobile = FindMobile(expected.serial);
        ASSERT_NE(pMobile, nullptr);
        EXPECT_EQ(pMobile->graphic(), expected.body);
        EXPECT_EQ(pMobile->position, expected.at);
        EXPECT_EQ(WornCount(*pMobile), expected.worn);
    }
    const CDynamicObj* pMount = FindMobile(0x103)->worn(Layer::Mount);
    ASSERT_NE(pMount, nullptr);
    EXPECT_EQ(pMount->graphic(), 514) << "the horse that is ridden";
    EXPECT_EQ(FindMobile(0x10C), nullptr) << "the troll, 22 tiles south, is out of sight";
    EXPECT_EQ(FindMobile(0x10E), nullptr) << "and so are the ghosts";

    // 35 pieces are worn by the residents, so the loose items begin at 0x40000128.
    const CDynamicObj* pPile = CObjectManager::FindObject(0x4000012A);
    ASSERT_NE(pPile, nullptr);
    EXPECT_EQ(pPile->amount, 350);
    EXPECT_EQ(pPile->position, (Location{1049, 1045, 0}));
    const CDynamicObj* pRug = CObjectManager::FindObject(0x40000133);
    ASSERT_NE(pRug, nullptr);
    EXPECT_EQ(pRug->hue, 33);
    const CCorpse* pCorpse = AsCorpse(CObjectManager::FindObject(0x40000137));
    ASSERT_NE(pCorpse, nullptr);
    EXPECT_EQ(pCorpse->body(), 400);
    EXPECT_EQ(pCorpse->position, (Location{1054, 1054, 0}));
}

TEST_F(StandInTown, StepsAreAcknowledgedAndWhatComesIntoSightIsSent)
{
    LogIn();
    RequestWalk(3 + 1, Pace::Walk, true); // south-east, the way the player faces
    ASSERT_TRUE(client->RunUntil([this] { return server->Count(0x02) == 1 && gWalk.queued == 0; }));
    EXPECT_EQ(host->walker()->place(), (standin::Place{1047, 1047, 0}));
    EXPECT_EQ(server->Count(0x22), 0u) << "no resynchronisation was needed";

    // A turn to the south and three steps: the troll at 1032, 1068 is then 18 tiles away.
    for (int request = 0; request < 4; ++request) {
        RequestWalk(4 + 1, Pace::Walk, true);
        ASSERT_TRUE(client->RunUntil([] { return gWalk.queued == 0 && !gWalk.IsStepPending(); }));
    }
    ASSERT_EQ(host->walker()->place(), (standin::Place{1047, 1050, 0}));
    EXPECT_EQ(pPlayerObject->position, (Location{1047, 1050, 0}));
    EXPECT_EQ(FindMobile(0x10C), nullptr);
    host->Advance(0);
    ASSERT_TRUE(client->RunUntil([] { return FindMobile(0x10C) != nullptr; }));
    EXPECT_EQ(FindMobile(0x10C)->position, (Location{1032, 1068, 0}));
    EXPECT_EQ(server->Count(0x22), 0u);
}

TEST_F(StandInTown, TheWanderersMoveOnTheStandInsClock)
{
    LogIn();

    // Mira (0x101, from 1044, 1049) goes west, the dog (0x10A, from 1045, 1047) east, a move each second.
    host->Advance(999);
    client->Pass();
    EXPECT_EQ(FindMobile(0x101)->position, (Location{1044, 1049, 0}));
    host->Advance(1);
    ASSERT_TRUE(client->RunUntil([] { return FindMobile(0x101)->position.x == 1043; }));
    EXPECT_EQ(FindMobile(0x101)->facing, 6);
    host->Advance(2000);
    ASSERT_TRUE(client->RunUntil([] { return FindMobile(0x10A)->position == Location{1047, 1048, 0}; }));
    EXPECT_EQ(FindMobile(0x101)->position, (Location{1041, 1049, 0}));
    client->RunFrame();
    SaveScreenToGallery("standin_town_wanderers");
}
