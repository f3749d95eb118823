#include "text/translation.h"

#include "app/files/file_manager.h"
#include "platform/files.h"
#include "platform/instance_marker.h"
#include "shared/base/gumps.h"
#include "shared/base/settings.h"
#include "standin/translator.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "text/language_manager.h"

#include <gmock/gmock.h>

namespace LTS = LanguageTranslationServer;
using headless::gDevices;

namespace {

constexpr std::string_view kServerMarker = "Zorlan Online Local Translation Server";
constexpr uint32_t kGerman = 'u' << 16 | 7; // "deu", by the sample's language codes
constexpr uint32_t kEnglish = 'u' << 16 | 101;

struct Answer {
    void* pUserData = nullptr;
    int32_t value = 0;
    std::u16string prefix;
    std::u16string text;
    std::string speaker; // as the journal would name them
    JournalPrefix kind = JournalPrefix::None;

    bool operator==(const Answer&) const = default;
};

std::vector<Answer> gAnswers;
std::vector<Answer> gShownAsTheyCame; // with the text and the journal's speaker alone

void Record(void* pUserData, int32_t value, std::u16string_view prefix, std::u16string_view text)
{
    gAnswers.push_back(
        {pUserData, value, std::u16string(prefix), std::u16string(text), gJournalSpeaker, gJournalPrefix});
}

class TranslationLink : public testing::Test {
protected:
    TranslationLink()
    {
        sandbox.UseSampleData();
        gAnswers.clear();
        gShownAsTheyCame.clear();
    }
    ~TranslationLink() override { LanguageManager::shutdown(); }

    // With the marker held the server counts as running; without it, the client starts one.
    void Start(HostAddress server, bool running, bool enabled = true)
    {
        gTranslationSettings.enabled = enabled;
        gTranslationSettings.server = server;
        if (running) {
            ASSERT_EQ(marker.Take(kServerMarker), platform::InstanceMarker::Claim::Taken);
        }
        LanguageManager::startup();
        ASSERT_EQ(LanguageManager::getUserLanguageCodeString(), "enu");
    }

    void Start() { Start({kLoopbackAddress, translator.port()}, true); }

    static int32_t Ask(std::u16string_view text, void* pUserData, int32_t value, std::u16string_view prefix = {},
                       LTS::Speaker speaker = {})
    {
        return LTS::requestTranslation(prefix, text, Record, pUserData, value, std::move(speaker));
    }

    // A request that shows its text when the link closes first.
    static int32_t AskOrShow(std::u16string_view text, void* pUserData, LTS::Speaker speaker)
    {
        return LTS::requestTranslation(
            {}, text, Record, pUserData, 0, std::move(speaker), [](std::u16string_view shown) {
                gShownAsTheyCame.push_back(
                    {.text = std::u16string(shown), .speaker = gJournalSpeaker, .kind = gJournalPrefix});
            });
    }

    // Four requests go out; that for the window then deleted, and that without a way to show it, will not show.
    void AskFour()
    {
        Start();
        ASSERT_TRUE(LTS::setTargetLanguageCode("deu"));
        auto pWindow = std::make_unique<CGump>();
        EXPECT_EQ(AskOrShow(u"Hallo", &first, {"Ann", JournalPrefix::Speaker}), 1);
        EXPECT_EQ(AskOrShow(u"Bitte", pWindow.get(), {"Cat", JournalPrefix::Speaker}), 2);
        EXPECT_EQ(AskOrShow(u"Ein Brot", &second, {"Bob", JournalPrefix::YouSee}), 3);
        EXPECT_EQ(Ask(u"Ja", &first, 4), 4);
        pWindow.reset();
        translator.Poll();
        EXPECT_EQ(translator.requests().size(), 4u);
    }

    // The two that could show did, oldest first, each under its own speaker; nothing was answered, and from now on
    // every request is refused.
    void ExpectShownAsTheyCame()
    {
        EXPECT_THAT(gShownAsTheyCame,
                    testing::ElementsAre(Answer{.text = u"Hallo", .speaker = "Ann", .kind = JournalPrefix::Speaker},
                                         Answer{.text = u"Ein Brot", .speaker = "Bob", .kind = JournalPrefix::YouSee}));
        EXPECT_TRUE(gAnswers.empty());
        EXPECT_EQ(gJournalPrefix, JournalPrefix::None);
        EXPECT_EQ(gJournalSpeaker, "");
        EXPECT_EQ(AskOrShow(u"Hallo", &first, {"Ann", JournalPrefix::Speaker}), -1);
        EXPECT_EQ(gShownAsTheyCame.size(), 2u); // the caller shows a refused line itself
    }

    Sandbox sandbox;
    standin::Translator translator;
    platform::InstanceMarker marker;
    int first = 0;
    int second = 0;
};

TEST_F(TranslationLink, TwoRepliesInReverseOrderReachTheirOwnRequestsHoweverTheStreamIsCut)
{
    ASSERT_EQ(translator.failure(), "");
    Start();
    EXPECT_TRUE(gDevices.launches.empty()); // the running server is used
    ASSERT_TRUE(LTS::setTargetLanguageCode("deu"));
    ASSERT_EQ(Ask(u"Guten Tag", &first, 100, u"(de) ", {"Ann", JournalPrefix::Speaker}), 1);
    ASSERT_EQ(Ask(u"Danke", &second, 200), 2);
    translator.Poll();
    ASSERT_EQ(translator.requests().size(), 2u);
    EXPECT_EQ(translator.requests()[0].id, 1u);
    EXPECT_EQ(translator.requests()[0].from, kGerman);
    EXPECT_EQ(translator.requests()[0].to, kEnglish);
    EXPECT_EQ(translator.requests()[0].text, u"Guten Tag");
    EXPECT_EQ(translator.requests()[1].text, u"Danke");

    // The second reply whole and the start of the first in one piece, the rest of the first later.
    standin::Data bytes = standin::Translator::Reply(2, u"Thanks");
    const standin::Data firstReply = standin::Translator::Reply(1, u"Good day");
    bytes.insert(bytes.end(), firstReply.begin(), firstReply.begin() + 15);
    translator.SendRaw(bytes);
    LTS::update();
    EXPECT_THAT(gAnswers, testing::ElementsAre(Answer{&second, 200, u"", u"Thanks"}));
    translator.SendRaw(std::span(firstReply).subspan(15));
    LTS::update();
    ASSERT_EQ(gAnswers.size(), 2u);
    EXPECT_EQ(gAnswers[1], (Answer{&first, 100, u"(de) ", u"Good day", "Ann", JournalPrefix::Speaker}));
    EXPECT_EQ(gJournalPrefix, JournalPrefix::None); // the speaker went with the answer alone
    EXPECT_EQ(gJournalSpeaker, "");

    // An answered request is gone, and so is one whose window has been deleted.
    auto pWindow = std::make_unique<CGump>();
    ASSERT_EQ(Ask(u"Bitte", pWindow.get(), 300), 3);
    pWindow.reset();
    translator.Answer(1, u"Good day again");
    translator.Answer(3, u"Please");
    translator.Answer(99, u"Nobody asked");
    LTS::update();
    EXPECT_EQ(gAnswers.size(), 2u);
}

TEST_F(TranslationLink, NothingIsAskedForTheUsersOwnLanguageOrAnEmptyLine)
{
    Start();
    const std::pair<std::string_view, bool> codes[] = {
        {"", false},   {"ENU", false}, {"eng", false}, {"En", false}, {std::string_view("\0deu", 4), false},
        {"deu", true}, {"fra", true},
    };
    for (const auto& [code, taken] : codes)
        EXPECT_EQ(LTS::setTargetLanguageCode(code), taken) << code;
    EXPECT_EQ(Ask(u"", &first, 1), -1);
    LTS::setTargetLanguageCode("deu");
    EXPECT_EQ(Ask(u"Ja", &first, 1), 1);

    // An empty code for the player is refused, and the one they had stays.
    gDevices.boxes.clear();
    LTS::setUserLanguageCode("");
    ASSERT_EQ(gDevices.boxes.size(), 1u);
    EXPECT_EQ(gDevices.boxes[0].text, "! ul. not setting user language code");
    EXPECT_EQ(gDevices.boxes[0].caption, "LanguageTranslationServer::setUserLanguageCode:");
    EXPECT_FALSE(LTS::setTargetLanguageCode("eng"));
}

TEST_F(TranslationLink, WhatWaitsWhenTheServerHangsUpShowsAsItCame)
{
    AskFour();
    translator.HangUp();
    LTS::update();
    ExpectShownAsTheyCame();
}

TEST_F(TranslationLink, WhatWaitsWhenARequestCannotBeSentShowsAsItCame)
{
    AskFour();
    // Far more than the loopback's buffers hold while the translator reads nothing, so it cannot go in one call.
    const std::u16string tooLong(8 * 1024 * 1024, u'a');
    EXPECT_EQ(AskOrShow(tooLong, &first, {"Dan", JournalPrefix::Speaker}), -1);
    ExpectShownAsTheyCame();
}

// Without a server to talk to, every request is refused, so the speech shows as it came.
TEST_F(TranslationLink, WithoutAServerEveryRequestIsRefused)
{
    platform::Socket silent; // bound but not listening, so a connection is refused
    ASSERT_FALSE(silent.Open(platform::Socket::Kind::Tcp));
    ASSERT_FALSE(silent.Bind({.address = platform::kLoopbackAddress}));
    const HostAddress nobody{kLoopbackAddress, silent.localEndpoint().port};
    struct Case {
        const char* pWhat;
        HostAddress server;
        bool enabled = true;
        bool refusesLaunches = false;
        size_t launches = 0;
        size_t boxes = 0;
    };
    const Case cases[] = {
        {.pWhat = "disabled", .server = nobody, .enabled = false},
        {.pWhat = "another address", .server = {0x0A000004, 1234}, .boxes = 1},
        {.pWhat = "the program cannot start", .server = nobody, .refusesLaunches = true},
        {.pWhat = "nothing answers", .server = nobody, .launches = 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.pWhat);
        gDevices.boxes.clear();
        gDevices.launches.clear();
        gDevices.refusesLaunches = test.refusesLaunches;
        const uint32_t before = gDevices.tickCount;
        Start(test.server, false, test.enabled);
        EXPECT_EQ(gDevices.launches.size(), test.launches);
        ASSERT_EQ(gDevices.boxes.size(), test.boxes);
        if (test.boxes != 0) {
            EXPECT_EQ(gDevices.boxes[0].text,
                      "currently no support for translationServerIPAddress != 0x7f000001 (127.0.0.1)");
            EXPECT_EQ(gDevices.boxes[0].caption, "LanguageTranslationServer::install:");
        }
        ASSERT_TRUE(LTS::setTargetLanguageCode("deu"));
        EXPECT_EQ(Ask(u"Hallo", &first, 1), -1);
        if (test.launches != 0) {
            const std::string folder = FileManager::getHDPath();
            EXPECT_THAT(gDevices.launches[0].arguments,
                        testing::ElementsAre(platform::ResolvePath(folder + "TranServ.exe"),
                                             "-p=" + std::to_string(nobody.port), "-d=" + folder));
            EXPECT_GE(gDevices.tickCount - before, 3000u); // it gave up connecting
            EXPECT_LE(gDevices.tickCount - before, 3100u);
            LanguageManager::shutdown();
            EXPECT_FALSE(gDevices.launches[0].running); // the program it started is ended
        }
        LanguageManager::shutdown();
    }
}

} // namespace
