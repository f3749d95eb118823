// The speech line in the stand-in's town: what the player types on the keyboard, read off the wire as the stand-in
// gets it, in both forms of the line.
#include "app/core/strings.h"
#include "app/main_window.h"
#include "net/sent_packets.h"
#include "net/wire.h"
#include "platform/keys.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "shared/base/multcli_speech.h"
#include "standin/host.h"
#include "support/gallery.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_login.h"
#include "support/town_scenario.h"
#include "text/bark_gump.h"
#include "text/text_manager.h"
#include "ui/input_control_gump.h"
#include "ui/input_gump.h"
#include "ui/input_window.h"
#include "windows/pregame/acct_login_gump.h"
#include "windows/pregame/pregame_flow.h"
#include "world/player.h"

#include <gtest/gtest.h>

namespace {

using Wire = std::vector<uint8_t>;
namespace Key = platform::Key;

constexpr uint8_t kWalkRequest = 0x02;
constexpr uint8_t kAsciiSpeech = 0x03;
constexpr uint8_t kUnicodeSpeech = 0xAD;
constexpr uint8_t kAsciiPrompt = 0x9A;
constexpr uint8_t kUnicodePrompt = 0xC2;

enum class Form { SingleByte, Unicode };

class SpeechLine : public TownScenario, public testing::WithParamInterface<Form> {
protected:
    SpeechLine()
        : TownScenario({.config = std::string("SpamLimit=30\nUnicodeSpeech=") +
                                  (GetParam() == Form::Unicode ? "on" : "off") + "\n"})
    {}

    void SetUp() override
    {
        LogInToTown(*client);
        ASSERT_EQ(gUnicodeSpeech, unicode());
        gSpeechHue = 0x02B2;
        gSpeechFont = 3;
        gEmoteHue = 0x0225;
        gEmoteFont = 3;
        SentSinceLastCall(*server);
    }

    bool unicode() const { return GetParam() == Form::Unicode; }
    uint8_t speechId() const { return unicode() ? kUnicodeSpeech : kAsciiSpeech; }

    // What has been sent with that id since the last call.
    std::vector<Wire> Sent(uint8_t id)
    {
        std::vector<Wire> sent;
        for (const Wire& packet : SentSinceLastCall(*server)) {
            if (!packet.empty() && packet[0] == id)
                sent.push_back(packet);
        }
        return sent;
    }

    void TypeLine(std::u16string_view text)
    {
        client->Type(text);
        client->Press(Key::Enter);
    }
};

std::string FormName(const testing::TestParamInfo<Form>& info)
{
    return info.param == Form::Unicode ? "Unicode" : "SingleByte";
}

INSTANTIATE_TEST_SUITE_P(Forms, SpeechLine, testing::Values(Form::SingleByte, Form::Unicode), FormName);

} // namespace

TEST_P(SpeechLine, AColonAndASpaceMakeAnEmoteBetweenStars)
{
    client->Type(u": hi");
    ASSERT_EQ(gInputWindow->mode(), kEmoteMode);
    EXPECT_EQ(gInputWindow->text(), u"hi");
    client->RunFrame();
    SaveScreenToGallery(unicode() ? "speech_line_emote_unicode" : "speech_line_emote");
    client->Press(Key::Enter);
    const std::vector<Wire> expected = HexPackets(
        {unicode() ? "AD 0016 02 0225 0003 656E7500 002A 0068 0069 002A 0000" : "03 000D 02 0225 0003 2A68692A 00"});
    EXPECT_EQ(Sent(speechId()), expected);
    EXPECT_EQ(gInputWindow->text(), u"");
    EXPECT_EQ(gInputWindow->mode(), kSayMode);

    // Ctrl+Q brings the line back in its mode, and the character that the key makes is not typed.
    client->Run(2'000); // the budget drains
    client->Press('Q', {.ctrl = true});
    EXPECT_EQ(gInputWindow->text(), u"hi");
    EXPECT_EQ(gInputWindow->mode(), kEmoteMode);
    client->Press(Key::Enter);
    EXPECT_EQ(Sent(speechId()), expected);
}

TEST_P(SpeechLine, TheStandInSaysTheLineBackOverThePlayersHead)
{
    TypeLine(u"Good morning!");
    ASSERT_TRUE(client->RunUntil([] { return pPlayerObject->pBarks != nullptr; }));
    EXPECT_EQ(pPlayerObject->pBarks->wideText(), u"Good morning!");
    EXPECT_EQ(pPlayerObject->pBarks->isUnicode(), unicode());
    ASSERT_FALSE(TextManager::JournalLines().empty());
    const JournalLine& line = TextManager::JournalLines().back();
    EXPECT_EQ(unicode() ? Narrow(line.wideText) : line.text, "Zorlan Player: Good morning!");
    client->Type(u"; and to you");
    client->RunFrame();
    SaveScreenToGallery(unicode() ? "speech_line_echo_unicode" : "speech_line_echo");
}

TEST_P(SpeechLine, AThirdLineOverTheSpamLimitWaitsAndFollowsInOrder)
{
    for (const char16_t c : {u'a', u'b', u'c'})
        TypeLine(std::u16string(25, c));
    std::vector<Wire> sent = Sent(speechId());
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(gSpeechQueue.size(), 1u);
    client->Run(1'000);
    const std::vector<Wire> later = Sent(speechId());
    sent.insert(sent.end(), later.begin(), later.end());
    if (unicode()) {
        EXPECT_EQ(sent, HexPackets({"AD 0040 00 02B2 0003 656E7500 0061*25 0000",
                                    "AD 0040 00 02B2 0003 656E7500 0062*25 0000",
                                    "AD 0040 00 02B2 0003 656E7500 0063*25 0000"}));
    } else {
        EXPECT_EQ(sent, HexPackets({"03 0022 00 02B2 0003 61*25 00", "03 0022 00 02B2 0003 62*25 00",
                                    "03 0022 00 02B2 0003 63*25 00"}));
    }
}

TEST_P(SpeechLine, APendingPromptTakesTheNextLineInAnyMode)
{
    server->Send(standin::Make(kAsciiPrompt).u32(0x41020304).u32(7).u32(0).text("Name?"));
    ASSERT_TRUE(client->RunUntil([] { return gPromptPending; }));
    TypeLine(u"; B\u00E9"); // in whisper mode
    // A single-byte prompt keeps the bytes of the single-byte line; the Unicode line loses what is above 127.
    EXPECT_EQ(Sent(kAsciiPrompt), HexPackets({unicode() ? "9A 0011 41020304 00000007 00000001 42 00"
                                                        : "9A 0012 41020304 00000007 00000001 42E9 00"}));

    server->Send(standin::Make(kUnicodePrompt).u32(0x41020304).u32(8).u32(0).text("enu", 4).unicode(u"Name?"));
    ASSERT_TRUE(client->RunUntil([] { return gPromptPending; }));
    TypeLine(u"/B\u00E9"); // in party mode
    // In either form the accented letter is widened to itself, and the text is little-endian.
    EXPECT_EQ(Sent(kUnicodePrompt), HexPackets({"C2 0017 41020304 00000008 00000001 656E7500 4200 E900"}));
    EXPECT_FALSE(gPromptPending);

    // Escape declines a prompt, and empties the line.
    server->Send(standin::Make(kAsciiPrompt).u32(0x41020304).u32(9).u32(0).text("Name?"));
    ASSERT_TRUE(client->RunUntil([] { return gPromptPending; }));
    client->Type(u"abc");
    client->Press(Key::Escape);
    EXPECT_EQ(Sent(kAsciiPrompt), HexPackets({"9A 0010 41020304 00000009 00000000 00"}));
    EXPECT_EQ(gInputWindow->text(), u"");

    // Without a prompt the line is speech again.
    TypeLine(u"ok");
    EXPECT_EQ(Sent(speechId()).size(), 1u);
}

TEST_P(SpeechLine, AFullLineShowsItsEndAndGoesOutWhole)
{
    // The line takes W's up to 600 pixels of text: 34 in the bitmap font, 75 in the Unicode one. With its prefix it
    // is wider than the game area, which shows the prefix and the end of the line.
    client->Type(u"; " + std::u16string(80, u'W'));
    client->RunFrame();
    SaveScreenToGallery(unicode() ? "speech_line_full_unicode" : "speech_line_full");
    const CInputGump& line = *gInputWindow->inputGump();
    EXPECT_LE(line.size.width, gGameplayWindowPixelWidth);
    EXPECT_GT(line.size.width, gGameplayWindowPixelWidth - 20) << "no more is left out than needs to be";
    client->Press(Key::Enter);
    EXPECT_EQ(Sent(speechId()),
              HexPackets({unicode() ? "AD 00A4 08 02B2 0003 656E7500 0057*75 0000" : "03 002B 08 02B2 0003 57*34 00"}));
}

TEST_P(SpeechLine, APasteTypesItsFirst240Bytes)
{
    // Each pair of a letter and a backspace leaves nothing, so what is left shows where the paste was cut.
    std::string pairs;
    for (int pair = 0; pair < 119; ++pair)
        pairs += "x\b";
    headless::gDevices.clipboard = pairs + "yz";
    PasteClipboardText();
    EXPECT_EQ(gInputWindow->text(), u"yz");
    client->Press(Key::Enter);
    headless::gDevices.clipboard = "x\b" + pairs + "yz";
    PasteClipboardText();
    EXPECT_EQ(gInputWindow->text(), u"");
}

TEST_P(SpeechLine, TheWalkingKeysWalkOnlyWhileTheLineIsEmpty)
{
    client->Type(u"a");
    client->Press(Key::Up);
    EXPECT_EQ(Sent(kWalkRequest).size(), 0u);
    client->Press(Key::Backspace);
    ASSERT_EQ(gInputWindow->text(), u"");

    // Each key asks for its own direction; with Ctrl held the step is run.
    struct Case {
        uint8_t key;
        bool ctrl;
        uint8_t direction;
    };
    const Case cases[] = {
        {Key::PageUp, false, 0}, {Key::Right, false, 1}, {Key::PageDown, false, 2},
        {Key::Down, false, 3},   {Key::End, false, 4},   {Key::Left, false, 5},
        {Key::Home, false, 6},   {Key::Up, false, 7},    {Key::Down, true, 0x83},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        client->Press(c.key, {.ctrl = c.ctrl});
        const std::vector<Wire> sent = Sent(kWalkRequest);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0][1], c.direction);
        client->Run(500); // the step is acknowledged and taken
    }
}

TEST_P(SpeechLine, NothingOfTheLineIsLeftOverTheMainMenu)
{
    client->Type(u": abc");
    ReturnToMainMenu();
    client->RunFrame();
    ASSERT_TRUE(gAcctLoginGump);
    // The account name takes the focus, which redraws the line in front of the form.
    client->Click(static_cast<CAcctLoginGump*>(gAcctLoginGump.get())->pAccount->screenRect().centre());
    ASSERT_NE(gFocusGump.get(), nullptr);
    client->RunFrame();
    const PixelView shown = gInputWindow->inputGump()->frame(0);
    for (int y = 0; y < shown.height; ++y)
        EXPECT_EQ(std::count(shown.row(y), shown.row(y) + shown.width, Pixel{0}), shown.width) << "row " << y;
}
