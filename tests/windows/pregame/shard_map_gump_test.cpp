#include "windows/pregame/shard_map_gump.h"

#include "app/character_folder.h"
#include "net/handlers/login.h"
#include "net/login_lists.h"
#include "net/server_ping.h"
#include "render/pictures.h"
#include "shared/base/config.h"
#include "shared/base/settings.h"
#include "support/data_files.h"
#include "support/gallery.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "text/font_manager.h"
#include "ui/choice_list_gump.h"
#include "windows/pregame/main_menu_gump.h"
#include "windows/pregame/pregame_server_fixture.h"

#include <gtest/gtest.h>

using standin::ShardEntry;

namespace {

// Where the screen's parts stand on the game window.
constexpr Point kListText{150 + 74 + 20, 90 + 10};
// In the order of the marks in sortFirstIds: by time zone, by load, by ping.
constexpr Point kSortButtons[] = {
    {150 + 80 + 50, 90 + 276 + 12}, {150 + 188 + 50, 90 + 276 + 12}, {150 + 296 + 50, 90 + 276 + 12}};
constexpr Point kPlay{160 + 33, 400 + 13};
constexpr Point kAccept{610 + 15, 445 + 17};
constexpr Point kCancel{586 + 12, 445 + 15};

// Packet order; the screen shows them nearest first: Home (0 hours), Near (3), Far (9), Unsorted.
const std::vector<ShardEntry> kShards = {
    {.index = 11, .name = "Far", .percentFull = 10, .timeZone = -7},
    {.index = 12, .name = "Unsorted", .percentFull = 0, .timeZone = 50},
    {.index = 13, .name = "Near", .percentFull = 70, .timeZone = 5},
    {.index = 14, .name = "Home", .percentFull = 40, .timeZone = 8},
};

// Sets the machine's clock 8 hours off, in minutes, before a list arrives, since the first order
// of the lines is worked out from it.
class ShardScreen : public PregameServerFixture {
protected:
    void SetUp() override
    {
        PregameServerFixture::SetUp();
        headless::gDevices.machine.timeZoneBias = 8 * 60;
    }

    void Open(const std::vector<ShardEntry>& shards = kShards)
    {
        Deliver(HandleServerList, standin::ServerList(1, shards));
        ASSERT_TRUE(gShardMapGump);
    }

    // Valid while a shard screen is up; the pointer is not checked here.
    static CScrollChoiceGump& List() { return *static_cast<CShardMapGump*>(gShardMapGump.get())->GetChoiceList(); }

    static std::vector<std::string> Shown()
    {
        std::vector<std::string> names;
        for (int i = 0; i < List().count; ++i)
            names.emplace_back(List().choices[i].text.data());
        return names;
    }

    static Point Row(int row)
    {
        const int line = FontManager::CalcInfo(5, "Aq").height;
        return kListText + Point{0, row * line + line / 2};
    }

    // A press on a line picks it at the next mouse update, while the button is still down.
    void Pick(Point at)
    {
        Press(at);
        MoveTo(at);
        Release(at);
    }
};

TEST_F(ShardScreen, APickedLineSendsItsServerAndTheScreenMakesWayForTheConnectingBox)
{
    // Preselects Near, while the pick below is Far: this shows that a picked line goes before the
    // preselection.
    gLastServerID = 13;
    Open();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Home", "Near", "Far", "Unsorted"}));
    EXPECT_EQ(static_cast<CShardMapGump*>(gShardMapGump.get())->preselectedName, "Near");
    EXPECT_EQ(gFocusGump, gShardMapGump);

    Pick(Row(2));
    EXPECT_FALSE(gShardMapGump);
    EXPECT_EQ(Servername, "Far");
    EXPECT_EQ(gSelectedServer, 11);
    EXPECT_EQ(getZOCfgDirective(ConfigKey::LastServerID), "11");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Connecting... "}));
    const standin::Received choice = Sent(0xA0);
    EXPECT_EQ(choice.bytes, (std::vector<uint8_t>{0xA0, 0x00, 11}));
    EXPECT_TRUE(gConnectionActive);
}

// Enter, the play button and the accept arrow choose the preselection: the server played last when it is listed
// with a name, else the first of the packet, which is not the first of the list.
TEST_F(ShardScreen, EnterThePlayButtonAndTheAcceptArrowChooseThePreselection)
{
    // Server 99 is not in the list, so those cases fall back on index 11, the first of the packet,
    // although Home heads the list on the screen.
    struct Case {
        int lastServer;
        int way; // 0 Enter, 1 play, 2 accept
        int sent;
    };
    const Case cases[] = {{13, 0, 13}, {13, 1, 13}, {13, 2, 13}, {99, 0, 11}, {99, 1, 11}, {99, 2, 11}};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "last " << each.lastServer << " way " << each.way);
        // Sent returns as soon as it has any packet of that id, so without this it would hand back
        // the choice of the round before.
        server->Forget();
        gLastServerID = each.lastServer;
        Open();
        if (each.way == 0)
            Key(GumpKey::Enter);
        else
            Click(each.way == 1 ? kPlay : kAccept);
        EXPECT_FALSE(gShardMapGump);
        // Reads the two bytes behind the id, high byte first: 0x00 0x0D is 13.
        EXPECT_EQ(Sent(0xA0).u16(1), each.sent);
        // Each choice leaves its connecting box up; it is removed so that the next round starts
        // without one.
        delete gWaitingGump.get();
    }
}

TEST_F(ShardScreen, ThePlayButtonWaitsForANamedPreselectionWhileTheAcceptArrowSendsItAnyway)
{
    // No server has index 0, so the first of the packet is preselected, and its name is empty.
    // "Unknown Server" is merely what the list shows for it.
    gLastServerID = 0;
    Open({{.index = 21, .name = "", .timeZone = 8}, {.index = 22, .name = "Named", .timeZone = 8}});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Unknown Server", "Named"}));
    Click(kPlay);
    ASSERT_TRUE(gShardMapGump);
    EXPECT_TRUE(gShardMapGump->visible);
    // SentCount makes a fixed 1000 passes, which gives a packet time to show up if one had been
    // sent.
    EXPECT_EQ(SentCount(0xA0), 0u);

    Click(kAccept);
    EXPECT_FALSE(gShardMapGump);
    EXPECT_EQ(Sent(0xA0).u16(1), 21);
    // The accept arrow takes over the empty name of the preselection, not the text on the line.
    EXPECT_EQ(Servername, "");
}

TEST_F(ShardScreen, EachSortRefillsTheListAndMarksItsFirstServer)
{
    Open();
    Click(kSortButtons[1]); // by load: Unsorted has the least but stays last
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Far", "Home", "Near", "Unsorted"}));
    // A second click on the same button sorts the same way again and does not reverse the order.
    Click(kSortButtons[1]);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Far", "Home", "Near", "Unsorted"}));
    Click(kSortButtons[0]);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Home", "Near", "Far", "Unsorted"}));
    // Home (14) was first by time zone and Far (11) first by load; -1 is the ping sort, which has
    // not been used.
    EXPECT_EQ(List().sortFirstIds, (std::array<int, 3>{14, 11, -1})); // each mark stays where its sort put it
    EXPECT_TRUE(gShardMapGump) << "a sort chooses nothing";
}

TEST_F(ShardScreen, TheSortByPingWaitsForTheProbesAndPutsTheFastestFirst)
{
    // The echo answers when it is polled, and the sort waits for its probes by sleeping. The sleep
    // hook therefore polls the echo, which lets the answers arrive while the click is still being
    // handled.
    standin::PingEcho echo;
    gPingServerPort = echo.port();
    headless::gDevices.onSleep = [&] { echo.Poll(); };
    // Only the last answers: the others are on addresses of the loopback where nobody listens.
    Open({{.index = 1, .name = "Silent", .timeZone = 8, .address = 0x7F000002},
          {.index = 2, .name = "Quiet", .timeZone = 8, .address = 0x7F000003},
          {.index = 3, .name = "Answers", .timeZone = 8, .address = platform::kLoopbackAddress}});
    Click(kSortButtons[2]);
    // The hook refers to the local echo, so it is taken away before that goes out of scope.
    headless::gDevices.onSleep = nullptr;
    EXPECT_EQ(gGameServers[2].pingTotal, 20);
    // Silent, Quiet, Answers becomes Answers, Quiet, Silent by exchanging the first with the
    // fastest. Moving Answers to the front and pushing the others down would have kept Silent
    // before Quiet.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Answers", "Quiet", "Silent"})); // the swap moved Silent back
    EXPECT_EQ(List().sortFirstIds[CChoiceListGump::ByPing], 3);
}

TEST_F(ShardScreen, CancelGoesBackToTheMenuAndClosesTheConnection)
{
    Open();
    // A title that differs from the expected one, so the check below shows that the cancel has set
    // it.
    headless::gDevices.windowTitle = "before";
    Click(kCancel);
    EXPECT_FALSE(gShardMapGump);
    EXPECT_TRUE(gMainMenuGump);
    EXPECT_FALSE(gConnectionActive);
    EXPECT_EQ(headless::gDevices.windowTitle, "Zorlan Online - ");
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(ShardScreen, ANewerListReplacesTheScreenAndKeepsTheConnection)
{
    Open();
    Open({{.index = 31, .name = "Second", .timeZone = 8}});
    size_t screens = 0;
    for (CGump* pGump : TopLevelGumps())
        screens += dynamic_cast<CShardMapGump*>(pGump) != nullptr;
    EXPECT_EQ(screens, 1u);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Second"}));
    EXPECT_TRUE(gConnectionActive);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(gFocusGump, gShardMapGump);
    // Chooses 31 from the new packet, which shows that nothing of the first list is left in the
    // preselection.
    Key(GumpKey::Enter);
    EXPECT_EQ(Sent(0xA0).u16(1), 31);
}

// Solid pictures one row high: 3, 2 and 4 wide in the colours 1, 2 and 3; 403 is missing.
TEST(HorizontalGumpTiles, RepeatTheMiddleAndEndAtTheClipWidthFromTheLeft)
{
    Sandbox sandbox;
    // The first word is the offset of the single row, counted in words; the second is one run, its
    // width in the high half and its colour in the low half. The extra value given to Put likewise
    // holds width and height.
    const auto solid = [](int width, int colour) { return Words32({1, int64_t{width} << 16 | colour}); };
    DataFiles()
        .Put(FILEID_GUMPART, 400, solid(3, 1), 3 << 16 | 1)
        .Put(FILEID_GUMPART, 401, solid(2, 2), 2 << 16 | 1)
        .Put(FILEID_GUMPART, 402, solid(4, 3), 4 << 16 | 1)
        .Install();

    // 13 wide from 0, the bar from 2: middles at 5, 7, 9, 11 and a clipped one at 13; the end at 2 + 13 - 4 = 11.
    Bitmap target({16, 1}, "test");
    // 9 is a colour none of the pictures has, so pixels that were not drawn can be told apart.
    target.Clear(9);
    EXPECT_TRUE(DrawHorizontalGumpTiles({2, 0}, 400, target, {0, 0, 13, 1}));
    // The left piece covers 2 to 4 and the middles 5 to 10. The end piece is drawn over the middle
    // at 11, and of its four pixels the clip at 13 leaves two.
    EXPECT_EQ(AllOf(target), (Pixels{9, 9, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 9, 9, 9}));

    target.Clear(9);
    // Starting at 401 the end piece would be 403. With one piece missing nothing at all is drawn,
    // not even the two that exist.
    EXPECT_FALSE(DrawHorizontalGumpTiles({2, 0}, 401, target, {0, 0, 13, 1}));
    EXPECT_EQ(AllOf(target), Pixels(16, 9));
}

TEST_F(ShardScreen, Gallery)
{
    OpenTopLevel<PlainWindow>(Rect{0, 0, 640, 480}, PackPixel(12, 14, 18));
    gLastServerID = 13;
    Open({{.index = 11, .name = "Far Isles", .percentFull = 10, .timeZone = -7},
          {.index = 12, .name = "Unsorted", .timeZone = 50},
          {.index = 13, .name = "Near Shore", .percentFull = 70, .timeZone = 5},
          {.index = 14, .name = "Home Vale of the Long Name", .percentFull = 40, .timeZone = 8},
          {.index = 0x85, .name = "Test Realm", .timeZone = 8}});
    // Sets a mark for all three sorts at once, on three different lines, without clicking the
    // buttons; the list is then redrawn so that the picture shows them.
    List().sortFirstIds = {14, 11, 13};
    List().Redraw();
    MoveTo(Row(1));
    DrawFrame();
    SaveScreenToGallery("shard_screen");
}

} // namespace
