// The stand-in program's town, reached the way a player reaches it: the real login from the account to the world,
// against the stand-in's host.
#include "app/filter_lists.h"
#include "app/game_state.h"
#include "net/client_sock.h"
#include "net/login_lists.h"
#include "render/draw_manager.h"
#include "shared/base/config.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli_login.h"
#include "shared/base/multcli_speech.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "standin/host.h"
#include "standin/packets.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_login.h"
#include "support/town_scenario.h"
#include "text/bark_gump.h"
#include "text/text_manager.h"
#include "windows/pregame/acct_login_gump.h"
#include "windows/pregame/login_gump.h"
#include "windows/pregame/main_menu_gump.h"
#include "windows/pregame/pregame_flow.h"
#include "windows/pregame/shard_map_gump.h"
#include "world/corpse.h"
#include "world/mobile.h"
#include "world/player.h"
#include "world/walking.h"

#include <gtest/gtest.h>

namespace {

constexpr Serial kPlayer = 0x1234;
constexpr Location kMarket{1046, 1046, 0};

class StandInTown : public TownScenario {
protected:
    static int WornCount(const CMobile& mobile)
    {
        int count = 0;
        for (int layer = 0; layer < Layer::Count; ++layer)
            count += mobile.worn(layer) != nullptr;
        return count;
    }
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

// By the keys alone from the start, and twice back to the menu and in again. The form keeps the account that it was
// given, and the password field is in front each time.
TEST_F(StandInTown, FromTheWorldBackToTheMenuAndInAgainTwiceByKeysAlone)
{
    for (int entry = 1; entry <= 3; ++entry) {
        SCOPED_TRACE(entry);
        server->Forget();
        client->Type(entry == 1 ? u"pw\tvisitor\r" : u"pw\r");
        ASSERT_TRUE(client->RunUntil([] { return gShardMapGump != nullptr; }));
        client->Press(13);
        ASSERT_TRUE(client->RunUntil([] { return gLoginGump && gLoginGump->visible; }));
        client->Press(13);
        ASSERT_TRUE(client->RunUntil([] { return gInGame; }));
        EXPECT_EQ(server->Last(0x80).text(1, 30), "visitor");
        EXPECT_EQ(server->Last(0x80).text(31, 30), "pw");
        EXPECT_EQ(server->Count(0x5D), 1u);
        EXPECT_EQ(server->connectionCount(), 2 * entry) << "a fresh login connection, and the game server's after it";
        EXPECT_EQ(pPlayerObject->position, kMarket);
        EXPECT_NE(FindMobile(0x100), nullptr) << "the town is sent again";
        if (entry == 3)
            break;

        ReturnToMainMenu(); // what the world's logout button does
        client->Pass();
        EXPECT_FALSE(gInGame);
        EXPECT_FALSE(gClientSock->isOpen());
        EXPECT_EQ(server->Count(0x01), 1u) << "the server is told once";
        ASSERT_TRUE(gMainMenuGump && gAcctLoginGump);
        EXPECT_TRUE(gAcctLoginGump->visible);
    }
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

TEST_F(StandInTown, WhatThePeopleSayStandsOverThemFollowsThemAndIsKept)
{
    setConfigDirective(ConfigKey::JournalSaveFile, "journal.txt");
    LogIn();
    constexpr Serial kMira = 0x101;
    constexpr Serial kWenna = 0x103;
    gObsceneWords = {u"darn"};
    gIgnoreList = {{.name = "Wenna", .serial = kWenna}};
    const auto say = [this](Serial serial, const char* pName, std::u16string_view text) {
        server->Send(
            standin::Make(0xAE).u32(serial).u16(400).u8(0).u16(53).u16(3).text("enu", 4).text(pName, 30).unicode(text));
    };
    CMobile* pMira = FindMobile(kMira);
    ASSERT_TRUE(pMira);
    say(kMira, "Mira", u"Good morning, darn it!");
    ASSERT_TRUE(client->RunUntil([&] { return pMira->pBarks != nullptr; }));
    const Weak<CGump> bark = pMira->pBarks;
    EXPECT_EQ(pMira->pBarks->wideText(), u"Good morning, #*#& it!");
    const Point over{pMira->bounds.centre().x - gViewLeft, pMira->bounds.top - gViewTop + 4};
    EXPECT_NEAR(bark->position.x + bark->size.width / 2, over.x, 1);
    EXPECT_EQ(bark->position.y + bark->size.height, over.y);
    EXPECT_EQ(TextManager::JournalLines().back().wideText, u"Mira: Good morning, #*#& it!");

    // An ignored speaker shows nothing, not even in the journal.
    const size_t journalled = TextManager::JournalLines().size();
    say(kWenna, "Wenna", u"Out of my way!");
    client->RunFrame();
    client->RunFrame();
    EXPECT_EQ(FindMobile(kWenna)->pBarks, nullptr);
    EXPECT_EQ(TextManager::JournalLines().size(), journalled);

    // Mira walks west on the stand-in's clock, and her words go with her.
    const Point before = bark->position;
    const int beforeX = pMira->bounds.centre().x;
    host->Advance(1000);
    ASSERT_TRUE(client->RunUntil([&] { return pMira->position.x == 1043; }));
    client->RunFrame();
    ASSERT_TRUE(bark);
    EXPECT_NE(pMira->bounds.centre().x, beforeX);
    EXPECT_EQ(bark->position.x - before.x, pMira->bounds.centre().x - beforeX);

    // A message by number, with its two arguments filled in; they come low byte first.
    standin::Make message(0xC1);
    message.u32(kMira).u16(400).u8(0).u16(53).u16(3).u32(0x0007A125).text("Mira", 30);
    for (const char16_t c : std::u16string_view(u"Zorlan\tAnn"))
        message.u8(c & 0xFF).u8(c >> 8);
    server->Send(message.u16(0));
    ASSERT_TRUE(client->RunUntil([&] { return pMira->pBarks->wideText() != u"Good morning, #*#& it!"; }));
    EXPECT_EQ(pMira->pBarks->wideText(), u"Welcome to Zorlan, Ann!");

    // The player's own words come back from the stand-in, in either form.
    SendUnicodeSpeech(u"Gr\u00FC\u00DF dich, Mira!", 0, kSayMode);
    ASSERT_TRUE(client->RunUntil([] { return pPlayerObject->pBarks != nullptr; }));
    EXPECT_EQ(pPlayerObject->pBarks->wideText(), u"Gr\u00FC\u00DF dich, Mira!");
    EXPECT_EQ(TextManager::JournalLines().back().wideText, u"Zorlan Player: Gr\u00FC\u00DF dich, Mira!");
    SendSpeech("Fine day.", 0, kSayMode);
    ASSERT_TRUE(client->RunUntil([] { return pPlayerObject->pBarks->wideText() == u"Fine day."; }));
    EXPECT_FALSE(pPlayerObject->pBarks->isUnicode());

    CGumpManager::OpenGump(nullptr, GumpType::Journal);
    say(0x100, "Aldo", u"A room is ten gold a night, breakfast included.");
    say(0x105, "Brother Oswin", u"Peace be with you.");
    client->RunFrame();
    SaveScreenToGallery("speech_in_town");

    // One line lives four seconds.
    client->Run(4'100);
    EXPECT_FALSE(bark);
    EXPECT_NE(ReadFile("journal.txt").find("Mira: Good morning, #*#& it!\n"), std::string::npos);
    gObsceneWords.clear();
    gIgnoreList.clear();
    gSaveJournal = false;
    gJournalSaveFile.clear();
    TextManager::CloseJournalFile();
}

// After a lost connection the player comes back on a new one, which is still at the login: the busy town must not
// talk to it, nor rain on it, before the player is in the game again.
TEST_F(StandInTown, ANewConnectionHearsNothingOfTheTownBeforeItsGameLogin)
{
    host->BeBusy();
    LogIn();
    server->HangUp();
    client->Run(1000);
    client->Press(13); // the loss box's button leads back to the menu
    ASSERT_FALSE(gInGame);
    client->Press(13); // and the account form logs in again
    ASSERT_TRUE(client->RunUntil([] { return gShardMapGump && gShardMapGump->visible; }));
    ASSERT_FALSE(server->inGameMode()) << "a new connection, at the login";

    const size_t lines = TextManager::JournalLines().size();
    host->Advance(standin::Crowd::kNoticeMilliseconds);
    client->Run(500);
    EXPECT_EQ(TextManager::JournalLines().size(), lines);
    size_t texts = 0;
    for (CGump* pGump : TopLevelGumps())
        texts += pGump->IsBarkGump();
    EXPECT_EQ(texts, 0u);
}

TEST_F(StandInTown, TheBusyMarketIsFullOfPeopleAndGoodsThatComeAndGo)
{
    using standin::Crowd;
    host->BeBusy();
    LogIn();
    for (Serial serial = Crowd::kFirstPerson; serial < Crowd::kFirstPerson + Crowd::kPeople; ++serial)
        EXPECT_TRUE(FindMobile(serial)) << serial;

    host->Advance(Crowd::kGoodsMilliseconds);
    ASSERT_TRUE(client->RunUntil([] { return CObjectManager::FindObject(Crowd::kFirstGoods); }));
    for (uint32_t second = 1; second * Crowd::kGoodsMilliseconds <= Crowd::kGoodsLifeMilliseconds; ++second) {
        host->Advance(Crowd::kGoodsMilliseconds);
        client->Pass();
    }
    ASSERT_TRUE(client->RunUntil([] { return !CObjectManager::FindObject(Crowd::kFirstGoods); }));
    EXPECT_TRUE(CObjectManager::FindObject(Crowd::kFirstGoods + 1));
    EXPECT_EQ(host->crowd()->goodsOnTheGround(), Crowd::kGoodsLifeMilliseconds / Crowd::kGoodsMilliseconds);

    bool wide = false;
    bool notice = false;
    for (uint32_t spent = 0; spent < Crowd::kNoticeMilliseconds; spent += Crowd::kStepMilliseconds) {
        host->Advance(Crowd::kStepMilliseconds);
        client->Pass();
        for (const JournalLine& line : TextManager::JournalLines()) {
            wide = wide || std::any_of(line.wideText.begin(), line.wideText.end(), [](char16_t c) { return c > 0xFF; });
            notice = notice || line.text.find("The market bell rings") != std::string::npos ||
                     line.wideText.find(u"The market bell rings") != std::u16string::npos;
        }
    }
    EXPECT_TRUE(wide) << "some speak beyond the single-byte letters";
    EXPECT_TRUE(notice);
    client->RunFrame();
    SaveScreenToGallery("standin_busy_market");
}
