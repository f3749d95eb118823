#include "net/builders.h"
#include "net/client_sock.h"
#include "net/handlers/speech.h"
#include "net/sent_packets.h"
#include "net/wire.h"
#include "shared/base/multcli.h"
#include "shared/base/multcli_speech.h"
#include "shared/base/settings.h"
#include "standin/server.h"
#include "text/language_manager.h"
#include "ui/input_window.h"
#include "world/world_fixture.h"

namespace {

using Wire = std::vector<uint8_t>;

// What the player says, as it reaches the stand-in; time is stepped by hand.
class SpeechOut : public WorldFixture {
protected:
    void SetUp() override
    {
        WriteFile("cipher.cfg", TestCipherFile(100));
        server.emplace(sandbox.installFolder());
        ASSERT_EQ(server->failure(), "");
        gClientSock = std::make_shared<CClientSock>();
        ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
        gSpeechHue = 0x0101;
        gSpeechFont = 3;
        gEmoteHue = 0x0202;
        gEmoteFont = 4;
        gSpamLimit = 30;
        gSpeechBudget = {};
        gSpeechQueue.clear();
        // No language is loaded here, so the language field stays zero.
        ASSERT_EQ(LanguageManager::getUserLanguageCodeString(), "");
    }
    void TearDown() override
    {
        gClientSock.reset();
        gSpeechQueue.clear();
        gSpeechBudget = {};
        gSpamLimit = 30;
        gPromptPending = false;
        gPrompt = {};
    }

    std::vector<Wire> Sent() { return SentSinceLastCall(*server); }
    static std::vector<Wire> Hex(std::initializer_list<const char*> packets) { return HexPackets(packets); }

    // One slow step of the tick at that time.
    static void Tick(uint32_t now)
    {
        gSpeechBudget.Drain(now);
        SendQueuedSpeech();
    }

    std::optional<standin::Server> server;
};

const std::string kA(25, 'a');
const std::string kB(25, 'b');
const std::string kC(25, 'c');
const std::u16string kD(25, u'd');

// 25 of the character, in hexadecimal.
std::string Ascii(const char* pHex)
{
    return std::string("03 0022 00 0101 0003 ") + pHex + "*25 00";
}

} // namespace

TEST_F(SpeechOut, EmotesGoOutBetweenStarsInTheEmoteHueAndFont)
{
    SendSpeech("hi", 0, kEmoteMode);
    SendUnicodeSpeech(u"hi  ", 0, kEmoteMode);
    EXPECT_EQ(Sent(),
              Hex({"03 000D 02 0202 0004 2A68692A 00", "AD 0016 02 0202 0004 00000000 002A 0068 0069 002A 0000"}));
}

TEST_F(SpeechOut, SingleByteSpeechCollapsesSpacesAndUnicodeOnlyLosesTrailingOnes)
{
    SendSpeech("a   b", 0, 0);
    SendUnicodeSpeech(u"a  \u00E9 ", 0, 0);
    EXPECT_EQ(Sent(),
              Hex({"03 000C 00 0101 0003 612062 00", "AD 0016 00 0101 0003 00000000 0061 0020 0020 00E9 0000"}));
    // Each adds the length it was given, before its spaces went.
    EXPECT_EQ(gSpeechBudget.bytes, 5 + 5);
}

TEST_F(SpeechOut, AThirdLineWithinASecondWaitsAndLinesLeaveInOrder)
{
    SendSpeech(kA, 0, 0);
    SendSpeech(kB, 0, 0);
    EXPECT_EQ(gSpeechBudget.bytes, 50);
    // The wait is told before each line is queued: (50 + 0 - 30) / 30, then (50 + 25 - 30) / 30.
    EXPECT_EQ(SpamDelaySeconds(), 0);
    SendSpeech(kC, 0, 0);
    EXPECT_EQ(SpamDelaySeconds(), 1);
    SendUnicodeSpeech(kD, 0, 0);
    EXPECT_EQ(gSpeechQueue.size(), 2u);
    EXPECT_EQ(Sent(), Hex({Ascii("61").c_str(), Ascii("62").c_str()}));

    // 50 - 699 * 30 / 1000 = 30: not yet under the limit.
    Tick(699);
    EXPECT_EQ(gSpeechQueue.size(), 2u);
    // 1 ms drains nothing and keeps the time stamp; 34 ms drain one byte, which frees one line only.
    Tick(700);
    EXPECT_EQ(gSpeechQueue.size(), 2u);
    Tick(733);
    EXPECT_EQ(gSpeechBudget.bytes, 29 + 25);
    EXPECT_EQ(Sent(), Hex({Ascii("63").c_str()}));
    // 54 - 834 * 30 / 1000 = 29.
    Tick(733 + 834);
    EXPECT_TRUE(gSpeechQueue.empty());
    EXPECT_EQ(Sent(), Hex({"AD 0040 00 0101 0003 00000000 0064*25 0000"}));
}

TEST_F(SpeechOut, ALowLimitStillDrainsInShortSteps)
{
    gSpamLimit = 5;
    SendSpeech("0123456789", 0, 0);
    SendSpeech("x", 0, 0);
    Sent();
    // 25 ms steps never drain one byte alone; the time saved up does, one byte each 200 ms. 10 - 6 < 5 at 1200 ms.
    uint32_t now = 0;
    while (!gSpeechQueue.empty() && now < 5000)
        Tick(now += 25);
    EXPECT_EQ(now, 1200u);
    EXPECT_EQ(Sent(), Hex({"03 000A 00 0101 0003 78 00"}));
}

TEST_F(SpeechOut, APromptIsAnsweredInItsOwnForm)
{
    const Wire ascii = FromHex("9A 0011 41020304 05060708 00000000 7100");
    HandleAsciiPrompt(Packet(ascii));
    ASSERT_TRUE(gPromptPending);
    SendPromptAnswer(1, u"h\u00E9i");
    EXPECT_FALSE(gPromptPending);

    const Wire unicode = FromHex("C2 0017 41020304 05060709 00000000 00000000 0071 0000");
    HandleUnicodePrompt(Packet(unicode));
    ASSERT_TRUE(gPromptPending);
    SendPromptAnswer(1, u"h\u00E9i");
    EXPECT_FALSE(gPromptPending);

    EXPECT_EQ(Sent(), Hex({"9A 0012 41020304 05060708 00000001 6869 00",
                           "C2 0019 41020304 05060709 00000001 00000000 6800 E900 6900"}));
}
