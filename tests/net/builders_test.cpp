/*
 * Compares the finished bytes of outgoing packets with the hex they must have. Each Case is built
 * while the argument list of ExpectBytes is being written, and ExpectBytes then finishes it,
 * compares it and holds its size against gPacketLengthTable. Builders that read globals therefore
 * need these set before the list: the login test sets the device address, the speech test the hues
 * and fonts. The texts, lists and numbers are picked to show field widths, cut-offs, signs and
 * byte order.
 */
#include "net/builders.h"

#include "app/hardware_profile.h"
#include "net/builders_general.h"
#include "net/builders_login.h"
#include "net/builders_speech.h"
#include "net/builders_windows.h"
#include "net/wire.h"
#include "shared/base/multcli.h"
#include "support/headless/devices.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    OutPacket packet;
    // Hex as FromHex reads it, grouped by field. A group followed by *n stands for that group n
    // times: 00*28 is 28 zero bytes, and 0078*30 is thirty two-byte units.
    const char* pBytes;
};

void ExpectBytes(std::initializer_list<Case> cases)
{
    for (const Case& each : cases) {
        const std::vector<uint8_t> wire = each.packet.Finish();
        EXPECT_EQ(wire, FromHex(each.pBytes)) << each.pBytes;
        // The first byte on the wire is the packet id, which picks the table entry. A fixed-length
        // packet must have exactly the size in the table, or the receiver would split the stream
        // at the wrong place. A variable one states its own size, which the hex comparison has
        // already covered.
        const PacketLengthEntry entry = gPacketLengthTable[wire[0]];
        EXPECT_TRUE(entry.variable() || entry.length == wire.size()) << each.pBytes;
    }
}

// The four bytes of each serial differ, and the two serials share none, so a wrong byte order or
// two swapped serials cannot pass.
constexpr Serial kOne = 0x41020304;
constexpr Serial kTwo = 0x05060708;

} // namespace

TEST(Builders, Login)
{
    // This address turns up as 0A000102 in the play, create and delete packets, so it has to be in
    // place before they are built.
    headless::gDevices.localAddress = 0x0A000102;
    gClientSock = std::make_shared<CClientSock>();
    // The settings reach the wire in this order: 60, 11, 12 as 3C0B0C, then the three pairs as
    // 0132 0231 0301. The last two values, 0x109 and 0x10A, come only after the slot number and
    // the local address.
    const CharacterSettings man{
        false, 60, 11, 12, {{{1, 50}, {2, 49}, {3, 1}}}, 0x3EA, 0x203B, 0x44E, 0x203E, 0x44F, 7, 8, 0x109, 0x10A};
    // A woman differs in two places: the byte before 3C0B0C becomes 01, and the value 0x203E is
    // sent as 0000, although it is still set here. The 0x44F after it is sent unchanged.
    CharacterSettings woman = man;
    woman.female = true;

    // Names and passwords fill 30 bytes and keep a closing zero: "ab" is followed by 28 zeros, and
    // forty x are cut to 29 and a zero. The texts of the system info have 32 bytes instead. A
    // variable packet counts its id and length bytes too: the version reply is 1 + 2 + 4 = 7.
    ExpectBytes({
        {BuildAccountLogin("ab", std::string(40, 'x'), 0x99), "80 6162 00*28 78*29 00 99"},
        {BuildSystemInfo({9, 4, 700, 2, "a", "b", "c", "d", 256, 4000, -60}),
         "A4 04 02BC 02 61 00*31 62 00*31 63 00*31 64 00*31 0100 0FA0 FFFFFFC4 00*8"},
        {BuildSelectServer(0x102), "A0 0102"},
        {BuildGameServerLogin(kOne, "ab", "c"), "91 41020304 6162 00*28 63 00*29"},
        {BuildPlayCharacter("ab", "c", 4), "5D EDEDEDED 6162 00*28 63 00*29 00000004 0A000102"},
        {BuildCreateCharacter("ab", "c", man, 2), "00 EDEDEDED FFFF FFFF 00 6162 00*28 63 00*29 00 3C0B0C 013202310301 "
                                                  "03EA 203B 044E 203E 044F 07 08 00000002 0A000102 0109 010A"},
        {BuildCreateCharacter("", "", woman, 0), "00 EDEDEDED FFFF FFFF 00 00*60 01 3C0B0C 013202310301 "
                                                 "03EA 203B 044E 0000 044F 07 08 00000000 0A000102 0109 010A"},
        {BuildDeleteCharacter(3, "c"), "83 63 00*29 00000003 0A000102"},
        {BuildVersionReply("2.0"), "BD 0007 322E3000"},
        {BuildIdReply(kOne, "2.0"), "BE 000B 41020304 322E3000"},
        {BuildDisconnectNotice(), "01 FFFFFFFF"},
    });
}

TEST(Builders, World)
{
    // Widths differ between packets that look alike. The height of a dropped item is one signed
    // byte (-2 is FE), that of a target two (-3 is FFFD). The paperdoll bit is the top one of the
    // serial and turns 05060708 into 85060708. A help text of 300 letters is cut to 256 with no
    // closing zero, unlike the name fields.
    ExpectBytes({
        {BuildWalkRequest(0x82, 9, kOne), "02 82 09 41020304"},
        {BuildResyncRequest(), "22 00 00"},
        {BuildKeepAlive(), "73 00"},
        {BuildSingleClick(kOne), "09 41020304"},
        {BuildDoubleClick(kTwo | kPaperdollRequestBit), "06 85060708"},
        {BuildAttackRequest(kTwo), "05 05060708"},
        {BuildWarMode(true, 4, 5, 6), "72 01 04 05 06"},
        {BuildDeathMenuChoice(2), "2C 02"},
        {BuildPickUpItem(kOne, 300), "07 41020304 012C"},
        {BuildDropItem(kOne, {258, 3, -2}, kDropOnGround), "08 41020304 0102 0003 FE FFFFFFFF"},
        {BuildWearItem(kOne, 21, kTwo), "13 41020304 15 05060708"},
        {BuildTextCommand(TextCommand::UseSkill, "5 0"), "12 0008 24 352030 00"},
        {BuildStatusRequest(StatusRequest::Skills, kTwo), "34 EDEDEDED 05 05060708"},
        {BuildSkillLock(17, 2), "3A 0006 0011 02"},
        {BuildRenameMobile(kTwo, "ab"), "75 05060708 6162 00*28"},
        {BuildNameRequest(kTwo), "98 0007 05060708"},
        {BuildHelpTextRequest(kOne, 1, "enu"), "B6 41020304 01 656E75"},
        {BuildMessengerContact(kTwo), "BB 05060708 05060708"},
        {BuildHelpRequest(), "9B 00 00*256"},
        {BuildHelpRequest(std::string(300, 'x')), "9B 00 78*256"},
        {BuildTargetResponse({TargetType::Location, kOne, 2, kTwo, {-1, 258, -3}, 0xEED}),
         "6C 01 41020304 02 05060708 FFFF 0102 FFFD 0EED"},
    });
}

TEST(Builders, Speech)
{
    // Mode 2 takes the emote pair and modes 0 and 9 the speech pair. The four values differ, so
    // that a mix-up shows in the bytes.
    gSpeechHue = 0x101;
    gSpeechFont = 3;
    gEmoteHue = 0x202;
    gEmoteFont = 4;
    // In mode 2 the Unicode speech gets an asterisk (002A) on both sides of the text, the ASCII
    // speech none. The Unicode prompt reply is the odd one out: its letters go low byte first
    // (6800 6900) and without a closing zero. The chat name holds 30 units and a closing zero, so
    // forty x lose ten.
    ExpectBytes({
        {BuildAsciiSpeech(0, "hi"), "03 000B 00 0101 0003 686900"},
        {BuildAsciiSpeech(2, "hi"), "03 000B 02 0202 0004 686900"},
        {BuildUnicodeSpeech(9, "enu", u"\u20AC"), "AD 0010 09 0101 0003 656E7500 20AC 0000"},
        {BuildUnicodeSpeech(2, "enu", u"h"), "AD 0014 02 0202 0004 656E7500 002A 0068 002A 0000"},
        {BuildAsciiPromptReply({kOne, kTwo, 1}, "hi"), "9A 0012 41020304 05060708 00000001 686900"},
        {BuildUnicodePromptReply({kOne, kTwo, 1}, "enu", u"hi"),
         "C2 0017 41020304 05060708 00000001 656E7500 68006900"},
        {BuildOpenChat(u"h"), "B5 00 0068 0000*30"},
        {BuildOpenChat(std::u16string(40, 'x')), "B5 00 0078*30 0000"},
        {BuildChatText("enu", 'a', u"h"), "B3 000D 656E7500 0061 0068 0000"},
    });
}

TEST(Builders, Windows)
{
    // The empty second line must still count. It is a lone zero in the book page, and a length of
    // 01 with a zero in the bulletin post.
    const std::string lines[] = {"ab", ""};
    // A bulletin line has a one-byte length that includes the closing zero, so at most 254 letters
    // fit: 254 + 1 = 255, or FF.
    const std::string longLine[] = {std::string(300, 'x')};
    // The first value of an order is sent when buying and left out when selling. Two orders thus
    // take 14 bytes in the one packet and 12 in the other.
    const ShopOrder orders[] = {{0x1A, kOne, 2}, {0x1B, kOne + 1, 300}};
    // The map point (100, 100) is sent as 004C 0045, which is 76 and 69: 24 and 31 have been taken
    // off. Text entries of a gump reply are cut to 239 units (00EF) and have no closing zero,
    // which makes 3 + 16 + 4 + 4 + 478 = 505 bytes, or 01F9.
    ExpectBytes({
        {BuildMapPlotCommand(kOne, 1, 2, {100, 100}), "56 41020304 01 02 004C 0045"},
        {BuildDyeResponse(kOne, 0xFAB, 0x102), "95 41020304 0FAB 0102"},
        {BuildMenuChoice(kOne, 1, 2, 3, 4), "7D 41020304 0001 0002 0003 0004"},
        {BuildTextEntryReply(kOne, 5, 1, "hi"), "AC 000F 41020304 0005 01 0003 686900"},
        {BuildTipRequest(258, true), "A7 0102 01"},
        {BuildBookPageRequest(kOne, 3), "66 000D 41020304 0001 0003 FFFF"},
        {BuildBookPage(kOne, 3, lines), "66 0011 41020304 0001 0003 0002 616200 00"},
        {BuildBookHeader(kOne, "ab", "c"), "93 41020304 00 00 0000 6162 00*58 63 00*29"},
        {BuildBulletinRequest(BulletinAction::Summary, kOne, kTwo), "71 000C 04 41020304 05060708"},
        {BuildBulletinPost(kOne, kTwo, "c", lines), "71 0016 05 41020304 05060708 02 6300 02 03 616200 01 00"},
        {BuildBulletinPost(0, 0, "", longLine), "71 010F 05 00*8 01 00 01 FF 78*254 00"},
        {BuildSecureTrade(2, kOne, 1, 3), "6F 0011 02 41020304 00000001 00000003 00"},
        {BuildBuyItems(kTwo, 2, orders), "3B 0016 05060708 02 1A 41020304 0002 1B 41020305 012C"},
        {BuildSellItems(kTwo, orders), "9F 0015 05060708 0002 41020304 0002 41020305 012C"},
        {BuildSellItems(kTwo, {}), "9F 0009 05060708 0000"},
        {BuildGenericGumpReply({kOne, kTwo, 9, {6, 7}, {{3, u"hi"}}}),
         "B1 0027 41020304 05060708 00000009 00000002 00000006 00000007 00000001 0003 0002 00680069"},
        {BuildGenericGumpReply({.textEntries = {{3, std::u16string(300, 'x')}}}),
         "B1 01F9 00*16 00000001 0003 00EF 0078*239"},
        {BuildProfileRequest(kTwo), "B8 0008 00 05060708"},
        {BuildProfileUpdate(kTwo, 1, u"hi"), "B8 0010 01 05060708 0001 0002 00680069"},
    });
}

TEST(Builders, GeneralCommand)
{
    // After the id and the length comes a two-byte subcommand, 0006 for the party, and then a byte
    // for the party action. A tell has the serial of its receiver before the text, a message to
    // the party goes straight on to the text, and both end in a zero unit.
    ExpectBytes({
        {BuildWrestlingDisarm(), "BF 0005 0009"},
        {BuildWrestlingStun(), "BF 0005 000A"},
        {BuildQuestArrowClick(ArrowButton::Right), "BF 0006 0007 01"},
        {BuildPartyRequest(PartyRequest::AddMember, 0), "BF 000A 0006 01 00000000"},
        {BuildPartyRequest(PartyRequest::RemoveMember, kTwo), "BF 000A 0006 02 05060708"},
        {BuildPartyRequest(PartyRequest::Accept, kTwo), "BF 000A 0006 08 05060708"},
        {BuildPartyRequest(PartyRequest::Decline, kTwo), "BF 000A 0006 09 05060708"},
        {BuildPartyTell(kTwo, u"go"), "BF 0010 0006 03 05060708 0067 006F 0000"},
        {BuildPartyMessage(u"hi"), "BF 000C 0006 04 0068 0069 0000"},
        {BuildPartyLootPermission(false), "BF 0007 0006 06 00"},
    });
}
