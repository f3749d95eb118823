// Speech in another language than the player's, with a stand-in translator beside the stand-in server: each
// translation stands over its own speaker, in whatever order the replies come.
#include "app/core/strings.h"
#include "net/client_sock.h"
#include "net/handlers/targets.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "sampledata/content/town_population.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "shared/base/objects.h"
#include "standin/server.h"
#include "standin/translator.h"
#include "support/gallery.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "text/bark_gump.h"
#include "text/text_manager.h"
#include "ui/yes_no_gump.h"
#include "world/map_manager.h"
#include "world/mobile.h"

#include <gtest/gtest.h>

namespace {

namespace town = sample::town;
using headless::gDevices;

// The server's speech packet, which Say builds with the language, the name and the text in it.
constexpr uint8_t kUnicodeSpeech = 0xAE;
constexpr uint8_t kTargetCursor = 0x6C;
// The value of the target cursor's flag byte that makes the cursor a harmful one.
constexpr uint8_t kHarmful = 1;
constexpr Serial kAnn = 100;
constexpr Serial kBob = 101;
// Speech shown as it came keeps this hue, while a translated line takes kBarkHoverHue. The tests
// tell the two apart by it.
constexpr Hue kSpeechHue = 90;

// Moves along x only: a dx of -3 gives the tile three lower in x, with the same y and height.
Location At(town::Spot3 spot, int dx)
{
    return {static_cast<int16_t>(spot.x + dx), static_cast<int16_t>(spot.y), static_cast<int8_t>(spot.z)};
}

class TranslatedSpeech : public testing::Test {
protected:
    // The port is the stand-in translator's, or one where nothing listens.
    explicit TranslatedSpeech(bool withTranslator, std::string_view more = {})
    {
        // Must come first, because the settings below are added to the zo.cfg that the sample data
        // brings.
        sandbox.UseSampleData();
        uint16_t port = translator.port();
        if (!withTranslator) {
            // Bound but never set to listen, so a connection to its port is refused. The socket is
            // a member and stays open for the whole test, which keeps the port from being given to
            // another program.
            silent.Open(platform::Socket::Kind::Tcp);
            silent.Bind({.address = platform::kLoopbackAddress});
            port = silent.localEndpoint().port;
        }
        // Written before the client is made, so that it starts with these settings. The text in
        // more goes last, each setting with its own line end.
        WriteFile("zo.cfg", ReadFile("zo.cfg") + "ClientFirstLaunch=no\nTranslationServer=on\n" +
                                "TranslationServerIPAddress=127.0.0.1," + std::to_string(port) + "\n" +
                                std::string(more));
        server.emplace(sandbox.installFolder());
        client.emplace();
        client->OnEveryPass([this] {
            server->Poll();
            translator.Poll();
        });
    }

    void SetUp() override
    {
        // These checks stand here and not in the constructor, where a fatal googletest assertion
        // cannot be used.
        ASSERT_EQ(server->failure(), "");
        ASSERT_EQ(translator.failure(), "");
        ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
        client->Pass();
        // As the end of a login does: the game area is shown, with the player and two people beside them.
        CGumpManager::ResetGumps();
        if (GraphicManager::pMapGump)
            GraphicManager::pMapGump->visible = true;
        pPlayerObject->SetGraphic(town::body::Man);
        pPlayerObject->PlaceInWorld(At(town::kPlayerStart, 0));
        MapManager::SetCenter(At(town::kPlayerStart, 0), 0);
        pPlayerObject->UpdateDrawOffset();
        // One person on each side of the player, three tiles away, so that a line over the wrong
        // speaker is noticed.
        for (const auto& [serial, dx] : {std::pair{kAnn, -3}, std::pair{kBob, 3}})
            CObjectManager::HandleMove(
                {.serial = serial, .graphic = town::body::Woman, .at = At(town::kPlayerStart, dx), .direction = 3});
        client->RunFrame();
    }

    // Runs before the members are destroyed, so the objects are released while the client still
    // exists.
    void TearDown() override { CObjectManager::ReleaseAll(); }

    void Say(Serial serial, const char* pName, std::u16string_view text)
    {
        // The fields follow the packet's order and widths: "deu" fills 4 bytes with its closing
        // zero, and the name has a fixed 30. The language marks the line as foreign, and the name
        // in the journal is the one sent here.
        server->Send(standin::Make(kUnicodeSpeech)
                         .u32(serial)
                         .u16(town::body::Woman)
                         .u8(0)
                         .u16(kSpeechHue)
                         .u16(kSystemFont)
                         .text("deu", 4)
                         .text(pName, 30)
                         .unicode(text));
    }

    // The newest text over the speaker, which must stand over their head.
    static std::u16string Over(Serial serial)
    {
        // Gives an empty text when the mobile is unknown or has nothing over it, so comparing with
        // u"" checks that no line is shown.
        const CMobile* pMobile = FindMobile(serial);
        const CBarkGump* pBark = pMobile ? pMobile->pBarks : nullptr;
        if (!pBark)
            return {};
        // The mobile's bounds are taken relative to the view before they are compared with the
        // text's place. One pixel is allowed for halving: a width of 61 counts as 30.
        EXPECT_NEAR(pBark->position.x + pBark->size.width / 2, pMobile->bounds.centre().x - gViewLeft, 1);
        // The text's lower edge lies 4 pixels below the top of the body: with that top at 200 in
        // the view, the edge must be at 204.
        EXPECT_EQ(pBark->position.y + pBark->size.height, pMobile->bounds.top - gViewTop + 4);
        return pBark->wideText();
    }

    // The journal must hold at least one line, since back() on an empty one is undefined.
    static std::string LastJournalLine() { return Narrow(TextManager::JournalLines().back().wideText); }

    // Members are destroyed from the last to the first, so the client goes before the server,
    // translator and sandbox that it uses. The server and client are optional because they can
    // start only after the settings are written.
    Sandbox sandbox;
    standin::Translator translator;
    platform::Socket silent;
    std::optional<standin::Server> server;
    std::optional<Scenario> client;
};

// Googletest makes a fixture without arguments, so each set of settings needs a type of its own.
struct WithTranslator : TranslatedSpeech {
    WithTranslator() : TranslatedSpeech(true) {}
};

struct WithoutTranslator : TranslatedSpeech {
    WithoutTranslator() : TranslatedSpeech(false) {}
};

// The translator is there, but lines are not sent to it by themselves; a click has to ask.
struct TranslatedOnClick : TranslatedSpeech {
    TranslatedOnClick() : TranslatedSpeech(true, "TranslationServerAutomatic=off\n") {}
};

TEST_F(WithTranslator, TwoLinesAnsweredInReverseOrderStandOverTheirOwnSpeakers)
{
    ASSERT_EQ(gDevices.launches.size(), 1u); // no server ran, so the client started one
    // The port from zo.cfg has to be passed on, or the started translator would be reached at
    // another one.
    EXPECT_EQ(gDevices.launches[0].arguments[1], "-p=" + std::to_string(translator.port()));
    ASSERT_TRUE(translator.connected());

    // Lines may already be in the journal, so the new ones are counted from here.
    const size_t journalled = TextManager::JournalLines().size();
    Say(kAnn, "Ann", u"Guten Tag!");
    Say(kBob, "Bob", u"Frisches Brot, noch warm!");
    ASSERT_TRUE(client->RunUntil([&] { return translator.requests().size() == 2; }));
    EXPECT_EQ(translator.requests()[0].text, u"Guten Tag!");
    EXPECT_EQ(translator.requests()[1].text, u"Frisches Brot, noch warm!");
    EXPECT_EQ(Over(kAnn), u""); // each line waits for its translation
    EXPECT_EQ(TextManager::JournalLines().size(), journalled);

    // Bob's line is answered first although it was spoken second; the request's id ties each
    // answer to its line. The pass in between has the client deal with this answer before the
    // other is sent.
    translator.Answer(translator.requests()[1].id, u"Fresh bread, still warm!");
    client->Pass();
    translator.Answer(translator.requests()[0].id, u"Good day!");
    client->RunFrame();
    EXPECT_EQ(Over(kAnn), u"Good day!");
    EXPECT_EQ(Over(kBob), u"Fresh bread, still warm!");
    ASSERT_TRUE(FindMobile(kAnn)->pBarks);
    // The hue of a translated line, not the kSpeechHue that it was sent with.
    EXPECT_EQ(FindMobile(kAnn)->pBarks->hue(), kBarkHoverHue);
    const auto& lines = TextManager::JournalLines();
    ASSERT_EQ(lines.size(), journalled + 2);
    // The journal follows the order of the answers, so Bob comes before Ann.
    EXPECT_EQ(Narrow(lines[journalled].wideText), "Bob: Fresh bread, still warm!");
    EXPECT_EQ(Narrow(lines[journalled + 1].wideText), "Ann: Good day!");
    SaveScreenToGallery("translated_speech");
}

// Lines still waiting for the translator when it hangs up are not lost: each stands over its speaker as it came.
TEST_F(WithTranslator, LinesWaitingWhenTheTranslatorHangsUpShowAsTheyCame)
{
    const size_t journalled = TextManager::JournalLines().size();
    Say(kAnn, "Ann", u"Guten Tag!");
    Say(kBob, "Bob", u"Frisches Brot, noch warm!");
    ASSERT_TRUE(client->RunUntil([&] { return translator.requests().size() == 2; }));
    EXPECT_EQ(TextManager::JournalLines().size(), journalled);

    translator.HangUp();
    // Bob spoke last, so once his line is shown, Ann's has been released too.
    ASSERT_TRUE(client->RunUntil([] { return FindMobile(kBob)->pBarks != nullptr; }));
    client->RunFrame();
    EXPECT_EQ(Over(kAnn), u"Guten Tag!");
    EXPECT_EQ(Over(kBob), u"Frisches Brot, noch warm!");
    // The line was never translated, so it keeps the hue it was spoken in.
    EXPECT_EQ(FindMobile(kAnn)->pBarks->hue(), kSpeechHue);
    const auto& lines = TextManager::JournalLines();
    ASSERT_EQ(lines.size(), journalled + 2);
    // Without answers the order is that of speaking, Ann before Bob.
    EXPECT_EQ(Narrow(lines[journalled].wideText), "Ann: Guten Tag!");
    EXPECT_EQ(Narrow(lines[journalled + 1].wideText), "Bob: Frisches Brot, noch warm!");
}

// Nothing listens at the translator's port here, so the line has to appear without any answer to
// wait for.
TEST_F(WithoutTranslator, SpeechShowsAsItCame)
{
    Say(kAnn, "Ann", u"Guten Tag!");
    ASSERT_TRUE(client->RunUntil([] { return FindMobile(kAnn)->pBarks != nullptr; }));
    EXPECT_EQ(Over(kAnn), u"Guten Tag!");
    EXPECT_EQ(LastJournalLine(), "Ann: Guten Tag!");
}

TEST_F(TranslatedOnClick, AClickOnALineInAnotherLanguageTranslatesIt)
{
    Say(kAnn, "Ann", u"Guten Tag!");
    ASSERT_TRUE(client->RunUntil([] { return FindMobile(kAnn)->pBarks != nullptr; }));
    EXPECT_EQ(Over(kAnn), u"Guten Tag!");
    // The line is already shown and no request has gone out, so the one counted below can come
    // only from the click.
    EXPECT_TRUE(translator.requests().empty());

    // Used only to find where to click. Over looks the text up again afterwards, since the
    // translation may stand in another gump.
    const CBarkGump* pBark = FindMobile(kAnn)->pBarks;
    client->Click(pBark->screenRect().centre());
    client->Run(600); // a single click is known once the double-click time has passed
    ASSERT_TRUE(client->RunUntil([&] { return translator.requests().size() == 1; }));
    EXPECT_EQ(translator.requests()[0].text, u"Guten Tag!");
    translator.Answer(translator.requests()[0].id, u"Good day!");
    client->RunFrame();
    EXPECT_EQ(Over(kAnn), u"Good day!");
    EXPECT_EQ(LastJournalLine(), "Ann: Good day!"); // under the name that the clicked line stood under
}

// With a harmful target cursor up, a click on an innocent's line asks before it targets, and still translates.
TEST_F(TranslatedOnClick, AClickThatAsksBeforeTargetingStillTranslates)
{
    Say(kAnn, "Ann", u"Guten Tag!");
    ASSERT_TRUE(client->RunUntil([] { return FindMobile(kAnn)->pBarks != nullptr; }));
    FindMobile(kAnn)->SetNotoriety(Notoriety::Innocent);
    // After the id come a kind byte, the cursor's id, the flag and 12 zeros: 1 + 1 + 4 + 1 + 12
    // makes the packet's fixed 19 bytes.
    server->Send(standin::Make(kTargetCursor).u8(0).u32(0x0A0B0C0D).u8(kHarmful).zeros(12));
    ASSERT_TRUE(client->RunUntil([] { return gTargeting; }));

    client->Click(FindMobile(kAnn)->pBarks->screenRect().centre());
    client->Run(600);
    ASSERT_TRUE(client->RunUntil([&] { return translator.requests().size() == 1; }));
    // The cursor is already gone while the question still stands open.
    EXPECT_FALSE(gTargeting);
    bool asked = false;
    // The cast gives null for windows of other types, so one question among them is enough to set
    // asked.
    for (CGump* pGump : TopLevelGumps())
        asked |= dynamic_cast<CYesNoGump*>(pGump) != nullptr;
    EXPECT_TRUE(asked);
    // The question is left unanswered on purpose: the translation must appear without waiting for
    // a yes or no.
    translator.Answer(translator.requests()[0].id, u"Good day!");
    client->RunFrame();
    EXPECT_EQ(Over(kAnn), u"Good day!");
}

} // namespace
