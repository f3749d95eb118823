#include "net/client_sock.h"
#include "net/handlers/speech.h"
#include "net/wire.h"
#include "shared/base/multcli.h"
#include "shared/base/multcli_speech.h"
#include "shared/base/settings.h"
#include "standin/server.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_scenario.h"
#include "text/language_manager.h"
#include "ui/input_window.h"

#include <gtest/gtest.h>

namespace {

constexpr uint8_t kAsciiSpeech = 0x03;
constexpr uint8_t kUnicodeSpeech = 0xAD;
// Both prompt ids serve in both directions, for the server's question and for the client's answer.
constexpr uint8_t kAsciiPrompt = 0x9A;
constexpr uint8_t kUnicodePrompt = 0xC2;

class SpeechOnTheWire : public TownScenario {
protected:
    SpeechOnTheWire() : TownScenario({.firstLaunchOver = false, .hosted = false}) {}

    void SetUp() override
    {
        ASSERT_EQ(server->failure(), "");
        ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
        client->Pass();
        // The Unicode packets below carry this code as 656E7500.
        ASSERT_EQ(LanguageManager::getUserLanguageCodeString(), "enu");
        // Speech and emotes get different values, so a packet that used the wrong pair would not
        // match.
        gSpeechHue = 0x0101;
        gSpeechFont = 3;
        gEmoteHue = 0x0202;
        gEmoteFont = 4;
    }

    std::vector<uint8_t> Last(uint8_t id) const { return server->Last(id).bytes; }
};

} // namespace

TEST_F(SpeechOnTheWire, AnEmoteGoesOutBetweenStarsInBothForms)
{
    SendSpeech("hi", 0, kEmoteMode);
    client->Pass();
    // The length counts the whole packet: 8 bytes before the text, 4 of text with its stars and
    // the closing zero make 13, or 000D.
    EXPECT_EQ(Last(kAsciiSpeech), FromHex("03 000D 02 0202 0004 2A68692A 00"));
    client->Run(2'000); // the budget drains
    SendUnicodeSpeech(u"hi", 0, kEmoteMode);
    client->Pass();
    EXPECT_EQ(Last(kUnicodeSpeech), FromHex("AD 0016 02 0202 0004 656E7500 002A 0068 0069 002A 0000"));
}

TEST_F(SpeechOnTheWire, TheTickSendsAQueuedLineOnceTheBudgetHasDrained)
{
    gSpamLimit = 30;
    client->Run(2'000);
    // Two lines already make 50 characters against a limit of 30, yet the second still goes out;
    // only the third is queued.
    for (const char c : {'a', 'b', 'c'})
        SendSpeech(std::string(25, c), 0, 0);
    client->Pass();
    ASSERT_EQ(server->Count(kAsciiSpeech), 2u);
    EXPECT_EQ(gSpeechQueue.size(), 1u);
    // Nothing more is said here, so the third line can only come from the queue.
    client->Run(1'000);
    client->Pass();
    ASSERT_EQ(server->Count(kAsciiSpeech), 3u);
    EXPECT_EQ(Last(kAsciiSpeech), FromHex("03 0022 00 0101 0003 63*25 00"));
}

TEST_F(SpeechOnTheWire, APromptOfTheServerTakesTheNextLine)
{
    server->Send(standin::Make(kAsciiPrompt).u32(0x41020304).u32(7).u32(0).text("Name?"));
    client->Pass();
    client->Pass();
    ASSERT_TRUE(gPromptPending);
    SendPromptAnswer(1, u"Bo\u00E9");
    client->Pass();
    // The serial and the number 7 come back as the server sent them, and the 1 is the first
    // argument. The accented letter is dropped, as this form keeps only "Bo".
    EXPECT_EQ(Last(kAsciiPrompt), FromHex("9A 0012 41020304 00000007 00000001 426F 00"));

    server->Send(standin::Make(kUnicodePrompt).u32(0x41020304).u32(8).u32(0).text("enu", 4).unicode(u"Name?"));
    client->Pass();
    client->Pass();
    ASSERT_TRUE(gPromptPending);
    SendPromptAnswer(1, u"Bo\u00E9");
    client->Pass();
    EXPECT_FALSE(gPromptPending);
    // Here the letter survives as E900, low byte first. No zero follows the text: 19 bytes and 6
    // of text make 25, or 0019.
    EXPECT_EQ(Last(kUnicodePrompt), FromHex("C2 0019 41020304 00000008 00000001 656E7500 4200 6F00 E900"));
}

TEST_F(SpeechOnTheWire, ALocalisedMessageFillsInItsLittleEndianArguments)
{
    // The name fills 30 bytes, 3 letters and 27 zeros. In the arguments 0900 is a tab, which parts
    // "Zorlan" from "Ann".
    const std::vector<uint8_t> bytes = FromHex("C1 0046 00000005 0190 00 0022 0003 0007A125 426F62 00*27 "
                                               "5A00 6F00 7200 6C00 6100 6E00 0900 4100 6E00 6E00 0000");
    const std::optional<UnicodeSpeech> line = ReadLocalizedMessage(Packet(bytes));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, u"Welcome to Zorlan, Ann!");
    // The packet has no language field, so this value does not come from its bytes.
    EXPECT_EQ(line->language, "enu");
    EXPECT_EQ(line->header.name, "Bob");
}
