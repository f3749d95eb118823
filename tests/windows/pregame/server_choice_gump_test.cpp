/*
 * Feeds the older server list packet to its handler and checks the screen that comes of it: the
 * order and texts of the lines, what a pick sends and stores, and what a second list does to the
 * first. OlderList builds the packet, Deliver hands it straight to the handler, and the mouse then
 * works on points computed from the font's line height. The machine's time zone has to be set
 * before a list is delivered, since the order of the lines depends on it.
 */
#include "windows/pregame/server_choice_gump.h"

#include "app/character_folder.h"
#include "net/handlers/login.h"
#include "net/login_lists.h"
#include "shared/base/config.h"
#include "support/gallery.h"
#include "support/headless/devices.h"
#include "text/font_manager.h"
#include "ui/choice_list_gump.h"
#include "windows/pregame/pregame_server_fixture.h"

#include <gtest/gtest.h>

namespace {

// Top left of the first line's text on the game window, (244, 100).
constexpr Point kListText{150 + 74 + 20, 90 + 10};

struct OlderShard {
    uint8_t index;
    const char* name; // with its time zone after a blank
};

// The older list of servers, start places and no characters: what a login server sends before the shard screen.
standin::Make OlderList(const std::vector<OlderShard>& shards)
{
    standin::Make packet(0x81);
    packet.u8(0).u8(0x21).zeros(5 * 60).u8(static_cast<uint8_t>(shards.size()));
    for (const OlderShard& shard : shards)
        packet.u8(shard.index).text(shard.name, 16);
    // One start place: its count, its number 0 and two texts of 31 bytes.
    packet.u8(1).u8(0).text("Harbour", 31).text("Docks", 31);
    return packet;
}

class OlderServerList : public PregameServerFixture {
protected:
    void SetUp() override
    {
        PregameServerFixture::SetUp();
        // The bias is in minutes, here 480. "Near 5" is then 8 - 5 = 3 hours away, and "Far -7" is
        // 15 hours one way but 24 - 15 = 9 the other, which is the distance that counts.
        headless::gDevices.machine.timeZoneBias = 8 * 60;
    }

    // Goes through gServerChoiceGump unchecked, so a list must be up.
    static CScrollChoiceGump& List()
    {
        return *static_cast<CServerChoiceGump*>(gServerChoiceGump.get())->GetChoiceList();
    }

    static Point Row(int row)
    {
        // "Aq" has a tall letter and one that reaches below the line; half a line more puts the
        // point in the middle of the row.
        const int line = FontManager::CalcInfo(5, "Aq").height;
        return kListText + Point{0, row * line + line / 2};
    }
};

// At 8 hours: Home 0 hours away, Near 3, the nameless one (zone 0) 8 and Far 9. Index 0x85 is listed as 256 - 0x85.
const std::vector<OlderShard> kShards = {{11, "Far -7"}, {0x85, "Home 8"}, {13, "Near 5"}, {14, ""}};

TEST_F(OlderServerList, ShowsTheServersNearestFirstUnderItsCaptionAndAPickChoosesOne)
{
    Deliver(HandleCombinedList, OlderList(kShards));
    ASSERT_TRUE(gServerChoiceGump);
    EXPECT_EQ(gFrontGump, gServerChoiceGump);
    EXPECT_STREQ(List().description.data(), "Sorted by time zone.  Best service likely with first selection.");
    struct Line {
        std::string text;
        int id;
        Hue hue;
    };
    const Line expected[] = {{"Home", 123, 995}, {"Near", 13, 0}, {"Unknown Server", 14, 0}, {"Far", 11, 0}};
    ASSERT_EQ(List().count, 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(List().choices[i].text.data(), expected[i].text);
        EXPECT_EQ(List().choices[i].id, expected[i].id);
        EXPECT_EQ(List().choices[i].value, expected[i].hue);
    }

    // The line is picked at the mouse update while the button is still down, so the move between
    // press and release is needed.
    Press(Row(1));
    MoveTo(Row(1));
    Release(Row(1));
    EXPECT_FALSE(gServerChoiceGump);
    EXPECT_EQ(Servername, "Near");
    EXPECT_EQ(gSelectedServer, 13);
    EXPECT_EQ(getZOCfgDirective(ConfigKey::LastServerID), "13");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Connecting... "}));
    EXPECT_EQ(Sent(0xA0).bytes, (std::vector<uint8_t>{0xA0, 0x00, 13}));
    EXPECT_TRUE(gConnectionActive);
}

// A line without a name is chosen by its number, and takes the name it is shown with.
TEST_F(OlderServerList, ANamelessLineIsChosenByItsNumber)
{
    Deliver(HandleCombinedList, OlderList(kShards));
    // Row 2 is the nameless server, behind Home and Near, though it came last in the packet.
    Press(Row(2));
    MoveTo(Row(2));
    Release(Row(2));
    EXPECT_EQ(Servername, "Unknown Server");
    EXPECT_EQ(Sent(0xA0).bytes, (std::vector<uint8_t>{0xA0, 0x00, 14}));
}

TEST_F(OlderServerList, ANewerListReplacesTheOneBeforeAndKeepsTheConnection)
{
    Deliver(HandleCombinedList, OlderList(kShards));
    // Delivered while the first screen is still up; replacing that screen must neither close the
    // connection nor bring up a box.
    Deliver(HandleCombinedList, OlderList({{31, "Second 8"}}));
    size_t lists = 0;
    for (CGump* pGump : TopLevelGumps())
        lists += dynamic_cast<CServerChoiceGump*>(pGump) != nullptr;
    EXPECT_EQ(lists, 1u);
    ASSERT_EQ(List().count, 1);
    EXPECT_STREQ(List().choices[0].text.data(), "Second");
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_TRUE(gConnectionActive);
    EXPECT_TRUE(gClientSock->isOpen());
}

TEST_F(OlderServerList, Gallery)
{
    // Opened first, so that it lies behind the list as a plain backdrop.
    OpenTopLevel<PlainWindow>(Rect{0, 0, 640, 480}, PackPixel(12, 14, 18));
    Deliver(HandleCombinedList, OlderList(kShards));
    MoveTo(Row(1));
    DrawFrame();
    SaveScreenToGallery("older_server_list");
}

} // namespace
