/*
 * Follows speech from the packet to the shown text: reading single-byte and Unicode lines,
 * choosing a route by speaker and type, adding to the journal and the text over objects, masking
 * words, and handling tips and notices. The Read functions give an empty optional for a packet
 * that ends within its fixed fields, and the Show functions take the same kind of header and text.
 * The Route functions are tested by their answer alone, with no text shown. The fixture places two
 * items, one of them on the ignore list, and puts back the globals that the tests change.
 */
#include "net/wire.h"
#include "world/world_fixture.h"

#include "app/filter_lists.h"
#include "net/handlers/objects.h"
#include "net/handlers/speech.h"
#include "shared/base/config.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "text/bark_gump.h"
#include "text/text_manager.h"

namespace {

// The speaker field, 30 bytes.
const std::string kBob = "426F62 00*27";

class SpeechHandlers : public WorldFixture {
protected:
    SpeechHandlers()
    {
        Drop(kBox, kPebble, kHome);
        Drop(kRude, kPebble, kHome);
        // The entry carries the serial of a placed item, so a line from kRude is dropped for being
        // ignored and not for coming from an unknown speaker.
        gIgnoreList = {{.name = "Rude", .serial = kRude}};
    }

    // These are globals that would leak into later tests: an ignored serial or a masked word left
    // here would change what other speech shows. Both notice numbers go back to -1.
    ~SpeechHandlers() override
    {
        gIgnoreList.clear();
        gObsceneWords.clear();
        gJournalPrefix = JournalPrefix::None;
        gJournalSpeaker.clear();
        gCurrentVer = -1;
        gLastTip = -1;
    }

    static constexpr Serial kBox = Item(1);
    static constexpr Serial kRude = Item(2);
    // No item is placed under this serial, so it stands for a speaker the client does not know.
    static constexpr Serial kNobody = Item(9);
};

// read says whether the packet is accepted at all, which keeps an empty text apart from a refused
// packet: a packet that ends right after the name is read and gives u"".
struct UnicodeCase {
    std::string hex;
    bool read;
    std::u16string text;
};

} // namespace

TEST_F(SpeechHandlers, UnicodeSpeechIsReadToItsZeroOrThePacketEndAndAShortPacketIsIgnored)
{
    // In order: serial, graphic, type, hue, font, a language of 4 bytes and the name of 30.
    // 656E7500 is "enu" with its zero.
    const std::string head = "00000005 0190 00 0022 0003 656E7500 " + kBob;
    const UnicodeCase kCases[] = {
        {"AE 0036 " + head + " 0068 0069 0000 0070", true, u"hi"},
        {"AE 0034 " + head + " 0068 0069", true, u"hi"},
        {"AE 0030 " + head, true, u""},
        {"AE 0014 00000005 0190 00 0022 0003 656E7500 42", false, u""},
    };
    for (const UnicodeCase& c : kCases) {
        const std::vector<uint8_t> bytes = FromHex(c.hex);
        const std::optional<UnicodeSpeech> line = ReadUnicodeSpeech(Packet(bytes));
        ASSERT_EQ(line.has_value(), c.read) << c.hex;
        // A refused packet has no fields to compare, and reading through the empty optional would
        // be undefined.
        if (!line)
            continue;
        EXPECT_EQ(line->text, c.text) << c.hex;
        EXPECT_EQ(line->language, "enu");
        EXPECT_EQ(line->header, (SpeechHeader{.serial = 5, .graphic = 0x190, .hue = 0x22, .font = 3, .name = "Bob"}));
    }
}

TEST_F(SpeechHandlers, SingleByteSpeechIsReadToItsZeroOrThePacketEnd)
{
    // Unlike the Unicode form this one has no language, so the name follows the font directly.
    // Serial FFFFFFFF is the system speaker.
    const std::string head = "FFFFFFFF 0000 01 0005 0003 " + kBob;
    const std::pair<std::string, std::optional<std::string>> kCases[] = {
        {"1C 002F " + head + " 6869 00", "hi"},
        {"1C 002E " + head + " 6869", "hi"},
        {"1C 0020 FFFFFFFF 0000 01 0005 0003 426F62 00*16", std::nullopt},
    };
    for (const auto& [hex, text] : kCases) {
        const std::vector<uint8_t> bytes = FromHex(hex);
        const std::optional<AsciiSpeech> line = ReadAsciiSpeech(Packet(bytes));
        ASSERT_EQ(line.has_value(), text.has_value()) << hex;
        if (line) {
            EXPECT_EQ(line->text, *text);
            EXPECT_EQ(line->header.serial, kSystemSpeaker);
            EXPECT_EQ(line->header.type, 1);
            EXPECT_EQ(line->header.name, "Bob");
        }
    }
    // The localized message is cut inside its name field as well, after a single letter, and must
    // be refused in the same way.
    const std::vector<uint8_t> shortMessage = FromHex("C1 0020 00000005 0190 00 0022 0003 00000001 42");
    EXPECT_FALSE(ReadLocalizedMessage(Packet(shortMessage)));
}

TEST_F(SpeechHandlers, EachTypeOfLineGoesItsOwnWay)
{
    struct RouteCase {
        Serial serial;
        uint8_t type;
        SpeechRoute ascii;
        SpeechRoute unicode;
    };
    using enum SpeechRoute;
    // Type and speaker decide together. Type 1 is a system line in single-byte speech whoever
    // speaks, even the ignored kRude, and nothing in Unicode. Types 6, 7 and 0 need an object to
    // hang the text on, so a system or unknown speaker turns them into a system line, while an
    // ignored one drops them. Type 10 has a route only in single-byte speech.
    const RouteCase kCases[] = {
        {kSystemSpeaker, 1, SystemLine, Nothing},
        {kBox, 1, SystemLine, Nothing},
        {kRude, 1, SystemLine, Nothing},
        {kBox, 5, Nothing, Nothing},
        {kBox, 11, Nothing, Nothing},
        {kBox, 10, LastBark, Nothing},
        {kBox, 6, Label, Label},
        {kSystemSpeaker, 6, SystemLine, SystemLine},
        {kRude, 6, Nothing, Nothing},
        {kBox, 7, ReplaceBarks, ReplaceBarks},
        {kNobody, 7, SystemLine, SystemLine},
        {kBox, 0, Bark, Bark},
        {kBox, 9, Bark, Bark},
        {kNobody, 0, SystemLine, SystemLine},
        {kRude, 0, Nothing, Nothing},
    };
    for (const RouteCase& c : kCases) {
        // The type is widened for the message because a uint8_t would be printed as a character.
        EXPECT_EQ(RouteAsciiSpeech(c.serial, c.type), c.ascii) << c.serial << " type " << int{c.type};
        EXPECT_EQ(RouteUnicodeSpeech(c.serial, c.type), c.unicode) << c.serial << " type " << int{c.type};
    }
}

TEST_F(SpeechHandlers, ALabelNamesItsSpeakerForTheJournal)
{
    // The Unicode fonts, without a glyph: the overhead text needs them, the journal line does not.
    for (const char* pName : {"unifont.mul", "unifont1.mul", "unifont2.mul"})
        WriteFile(sandbox.installFolder() + pName, "");
    TextManager::startup();
    // A label goes to the journal as "You see: " and the text, and the name Bob from the header is
    // not used; ordinary speech, as in the next call, gets the speaker's name in front.
    ShowAsciiSpeech({.serial = kBox, .type = 6, .name = "Bob"}, "a box");
    ASSERT_FALSE(TextManager::JournalLines().empty());
    EXPECT_EQ(TextManager::JournalLines().back().text, "You see: a box");
    ShowUnicodeSpeech({.header = {.serial = kBox, .type = 0, .name = "Ann"}, .language = "enu", .text = u"hi"});
    EXPECT_EQ(TextManager::JournalLines().back().wideText, u"Ann: hi");
    // A speaker without a name is shown all the same, with nothing before the line.
    ShowUnicodeSpeech({.header = {.serial = kBox, .type = 0}, .language = "enu", .text = u"psst"});
    EXPECT_EQ(TextManager::JournalLines().back().wideText, u"psst");
    ASSERT_FALSE(CObjectManager::FindObject(kBox)->barks().empty());
    // The newest text comes first: "hi" went to the same box before, yet the front one is "psst".
    EXPECT_EQ(CObjectManager::FindObject(kBox)->barks().front()->wideText(), u"psst");
    // An ignored speaker adds nothing.
    const size_t lines = TextManager::JournalLines().size();
    // Type 6 would give a label for kBox, so it is the ignore list that keeps this line out of the
    // journal.
    ShowUnicodeSpeech({.header = {.serial = kRude, .type = 6, .name = "Rude"}, .language = "enu", .text = u"hi"});
    EXPECT_EQ(TextManager::JournalLines().size(), lines);
    TextManager::shutdown();
}

// The text over an item that the server deletes and sends again comes back as it stood, language and all.
TEST_F(SpeechHandlers, AKeptTextComesBackInItsLanguage)
{
    for (const char* pName : {"unifont.mul", "unifont1.mul", "unifont2.mul"})
        WriteFile(sandbox.installFolder() + pName, "");
    TextManager::startup();
    ShowUnicodeSpeech({.header = {.serial = kBox, .type = 0, .name = "Ann"}, .language = "deu", .text = u"hallo"});
    // Serial 0x40000001 is kBox, the item that has just spoken.
    const std::vector<uint8_t> remove = FromHex("1D 40000001");
    HandleDeleteObject(Packet(remove));
    ASSERT_EQ(CObjectManager::FindObject(kBox), nullptr);
    // The item returns with the same serial, graphic and place as before. Nobody speaks again, so
    // the one text it carries can only be the one kept from before the deletion.
    const CDynamicObj* pBack = Drop(kBox, kPebble, kHome);
    ASSERT_TRUE(pBack);
    ASSERT_EQ(pBack->barks().size(), 1u);
    EXPECT_EQ(pBack->barks().front()->wideText(), u"hallo");
    EXPECT_EQ(pBack->barks().front()->language(), "deu");
    TextManager::shutdown();
}

TEST_F(SpeechHandlers, AMaskedWordKeepsTheAccentedLettersAroundIt)
{
    gObsceneWords = {u"bad"};
    // Before masking, the accented letter and a space fill places 0 and 1, the word 2 to 4, and
    // the rest starts at 5. The listed word is in lower case, so "BaD" also shows that the match
    // ignores case.
    std::u16string text = u"\u00E9 BaD \u00E9\u4E2D";
    FilterUnicodeSpeech(text);
    EXPECT_EQ(text.substr(0, 2), u"\u00E9 ");
    // The tail is still found at place 5, so the mask has to be as long as the word it covers.
    EXPECT_EQ(text.substr(5), u" \u00E9\u4E2D");
    for (const char16_t c : text.substr(2, 3))
        EXPECT_FALSE((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) << int{c};
}

TEST_F(SpeechHandlers, ATipIsCutTo79CharactersALineAndTo100Lines)
{
    // A carriage return ends a line, so this text holds 120 lines and the last 20 have to go.
    std::string many;
    for (int i = 0; i < 120; ++i)
        many += "a\r";
    EXPECT_EQ(TipLines(many).size(), 100u);
    EXPECT_EQ(TipLines("one\rtwo"), (std::vector<std::string>{"one", "two"}));
    // With no space to break at, 300 letters still have to be split: at 79 characters a line they
    // need at least four lines.
    for (const std::string& line : TipLines(std::string(300, 'i')))
        EXPECT_LE(line.size(), 79u);
}

TEST_F(SpeechHandlers, AnOldNoticeOnlyMovesTheNoticeNumber)
{
    // The number goes down from 5 to 3 here, so the handler takes over what the packet says and
    // does not keep the larger one.
    gCurrentVer = 5;
    // After the length come the kind, 1 for a notice and 0 for a tip, then the number in 4 bytes,
    // the text length in 2 and the text, here "hi".
    const std::vector<uint8_t> old = FromHex("A6 000C 01 00000003 0002 6869");
    HandleTipWindow(Packet(old));
    EXPECT_EQ(gCurrentVer, 3);
    const std::vector<uint8_t> tip = FromHex("A6 000C 00 00000004 0002 6869");
    HandleTipWindow(Packet(tip));
    EXPECT_EQ(gLastTip, 4);
    // The text is said to have 5 bytes and only 2 follow, so the packet is ignored and its number
    // 9 is not taken.
    const std::vector<uint8_t> overrun = FromHex("A6 000C 00 00000009 0005 6869");
    HandleTipWindow(Packet(overrun));
    EXPECT_EQ(gLastTip, 4);
    // Both numbers are kept for the next run.
    EXPECT_EQ(getZOCfgDirective(ConfigKey::LastTip), "4");
    EXPECT_EQ(getZOCfgDirective(ConfigKey::CurrentVer), "3");
}
