/*
 * Hands help-queue and feature-flag packets straight to their handlers, without a connection, and
 * checks the globals they leave behind. An accepted queue entry replaces gHelpQueueEntry and is
 * turned into text by HelpQueueHtml. The tests in the fixture therefore build on the entry
 * received before.
 */
#include "net/handlers/chat.h"
#include "net/wire.h"
#include "shared/base/multcli_speech.h"
#include "ui/gump_fixture.h"

#include <gtest/gtest.h>

namespace {

// Entry 7 from Ann, account 66 and serial 0x1234, at Docks (1040, 1041, -5) on map 1, called 3725 seconds ago.
std::string HelpQueueHex(const std::string& entryId, const std::string& online, const std::string& type)
{
    // The stated length 004F is 79 bytes and does not follow the arguments, so entryId, online and
    // type must be eight hex digits each. The closing text is little-endian: 6800 6900 is "hi".
    return "C3 004F 00000000 " + entryId + " 00001234 00000042 " + online +
           " 03 416E6E 0000 05 446F636B73 00000E8D 0001 00000410 00000411 FFFFFFFB 00000002 00000003 00000004 " + type +
           " 00 656E75 0002 6800 6900";
}

void Receive(const std::string& hex)
{
    const std::vector<uint8_t> bytes = FromHex(hex);
    HandleGMHelpQueue(Packet(bytes));
}

// An entry opens the help-queue box, which needs the window manager.
class HelpQueue : public GumpFixture {
protected:
    void SetUp() override { Start(); }
};

} // namespace

TEST_F(HelpQueue, TheCallTimeShowsHoursAndMinutesOnlyAboveAWholeOne)
{
    // A larger unit is split off only when the time is above it, not equal to it: 60 stays "60s"
    // and 3600 stays "60m 0s". Minutes are tested on what the hours leave, so 7200 has none to
    // show and gives "2h 0s".
    const std::pair<uint32_t, const char*> kCases[] = {
        {3725, "1h 2m 5s"}, {45, "45s"}, {3600, "60m 0s"}, {60, "60s"}, {61, "1m 1s"}, {7200, "2h 0s"}, {0, "0s"},
    };
    for (const auto& [seconds, text] : kCases)
        EXPECT_EQ(HelpQueueCallTime(seconds), text) << seconds;
}

TEST_F(HelpQueue, AnEntryIsKeptAndShownAsHtmlAndAnEmptyQueueKeepsTheLastOne)
{
    Receive(HelpQueueHex("00000007", "FFFFFFFF", "00000002"));
    EXPECT_EQ(gHelpQueueEntry.id, 7u);
    EXPECT_EQ(gHelpQueueSerial, 0x1234u);
    EXPECT_EQ(HelpQueueHtml(gHelpQueueEntry), u"Customer: Ann 66 (4660) Offline<BR>"
                                              u"Coords: Docks (1040,1041,-5) map 1<BR>"
                                              u"Rank: 3  Pri: 4  Volume: 2<BR>"
                                              u"Type: HARASSMENT<BR>"
                                              u"Call Time: 1h 2m 5s<BR>"
                                              u"<BR>[enu] hi");

    // Online is now 5 instead of FFFFFFFF, so the word Offline goes but the space before the break
    // stays. Type 7 has no name of its own.
    Receive(HelpQueueHex("00000008", "00000005", "00000007"));
    const std::u16string html = HelpQueueHtml(gHelpQueueEntry);
    EXPECT_EQ(html.substr(0, 29), u"Customer: Ann 66 (4660) <BR>C");
    EXPECT_NE(html.find(u"Type: UNKNOWN<BR>"), std::u16string::npos);

    // The entry number FFFFFFFF means that the queue is empty, so entry 8 must survive it.
    Receive(HelpQueueHex("FFFFFFFF", "00000005", "00000000"));
    EXPECT_EQ(gHelpQueueEntry.id, 8u);
    Receive("C3 0010 00000000 00000009 00001234");
    EXPECT_EQ(gHelpQueueEntry.id, 8u) << "a short entry is dropped";
}

TEST(FeatureFlags, OnlyTheLowestBitEnablesTheChat)
{
    // The second row has to switch off what the first switched on, so the handler must assign the
    // flag and not just set it. In 8003 the other bits must not disturb the lowest one.
    for (const auto& [hex, on] : {std::pair("B9 0001", true), {"B9 0002", false}, {"B9 8003", true}}) {
        const std::vector<uint8_t> bytes = FromHex(hex);
        HandleFeatureFlags(Packet(bytes));
        EXPECT_EQ(GetChatFeatureFlag(), on) << hex;
    }
}
