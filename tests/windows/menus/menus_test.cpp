#include "windows/menus/obj_picker_gump.h"
#include "windows/menus/string_picker_gump.h"
#include "windows/menus/string_query_gump.h"

#include "net/client_sock.h"
#include "net/handlers/targets.h"
#include "net/sent_packets.h"
#include "net/wire.h"
#include "render/pictures.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "support/gallery.h"
#include "support/headless/devices.h"
#include "ui/gump_fixture.h"
#include "ui/input_control_gump.h"
#include "ui/toggle_control_gump.h"
#include "world/tile_data.h"

#include <optional>

namespace {

using standin::Make;

constexpr uint32_t kSender = 0x40000F00;
constexpr Graphic kChair = 300;
constexpr Graphic kBarrel = 305;
constexpr Graphic kChest = 306;
// Used for its height alone: tests take x from the row's own rectangle.
constexpr Point kRowMiddle{0, 69}; // of the picture menu's row, from the window's top

struct Line {
    uint16_t graphic;
    uint16_t hue;
    std::string name;
};

// The title, the number of lines and each name are led by a single byte, so none may exceed 255.
// Strings have no closing zero. A graphic of 0 in the first line asks for a text menu.
std::vector<uint8_t> MenuPacket(uint16_t id, const std::string& title, const std::vector<Line>& lines)
{
    Make menu(0x7C);
    menu.u32(kSender).u16(id).u8(static_cast<uint32_t>(title.size()));
    for (const char c : title)
        menu.u8(static_cast<uint8_t>(c));
    menu.u8(static_cast<uint32_t>(lines.size()));
    for (const Line& line : lines) {
        menu.u16(line.graphic).u16(line.hue).u8(static_cast<uint32_t>(line.name.size()));
        for (const char c : line.name)
            menu.u8(static_cast<uint8_t>(c));
    }
    return menu.finished();
}

// Unlike a menu's title, the caption has a two-byte length. A cancel of 0 forbids leaving without
// an answer. The tests use style 1 for text and style 2 for numbers.
std::vector<uint8_t> QueryPacket(uint16_t id, const std::string& caption, uint8_t cancel, uint8_t style,
                                 uint32_t maximum)
{
    Make query(0xAB);
    query.u32(kSender).u16(id).u16(static_cast<uint32_t>(caption.size()));
    for (const char c : caption)
        query.u8(static_cast<uint8_t>(c));
    return query.u8(cancel).u8(style).u32(maximum).u16(0).text("A second line.").finished();
}

void Handle(void (*pHandler)(Packet), const std::vector<uint8_t>& bytes)
{
    pHandler(Packet(bytes));
}

// The windows over the sample data, with a stand-in that hears their answers.
class ServerMenus : public GumpFixture {
protected:
    void SetUp() override
    {
        StartOnSampleData();
        HueManager::startup();
        LoadTileData();
        WriteFile("cipher.cfg", TestCipherFile(100));
        server_.emplace(sandbox.installFolder());
        ASSERT_EQ(server_->failure(), "");
        gClientSock = std::make_shared<CClientSock>();
        ASSERT_TRUE(gClientSock->Connect(server_->endpoint()));
    }

    void TearDown() override
    {
        // Some windows are left alone by the close-all, so they are deleted one by one, and before
        // the socket is let go.
        for (CGump* pGump : TopLevelGumps())
            delete pGump;
        gClientSock.reset();
        server_.reset();
        GumpFixture::TearDown();
    }

    // The first top-level window of the wanted type, or null if there is none.
    template <class T>
    static T* Shown()
    {
        for (CGump* pGump : TopLevelGumps()) {
            if (auto* pWindow = dynamic_cast<T*>(pGump))
                return pWindow;
        }
        return nullptr;
    }

    void DoubleClick(Point at)
    {
        // There is no wait between the clicks, so both fall within the double-click time.
        Click(at);
        Click(at);
    }

    static void Type(std::u16string_view keys)
    {
        // Keys go straight to whatever has the focus, which is looked up for each key. Something
        // must have the focus before this is called.
        for (const char16_t key : keys)
            gFocusGump->HandleKeyPress(key);
    }

    std::vector<std::vector<uint8_t>> Sent() { return SentSinceLastCall(*server_); }

    std::optional<standin::Server> server_;
};

} // namespace

TEST_F(ServerMenus, ADoubleClickOnTheThirdPictureSendsIndex3AndARightClickSendsNothingPicked)
{
    const std::vector<Line> wares = {{kChair, 0, ""}, {kBarrel, 0, ""}, {kChest, 0x21, "A sturdy chest"}};
    Handle(HandleItemListMenu, MenuPacket(8, "Which of the carpenter's wares?", wares));
    CObjPickerGump* pMenu = Shown<CObjPickerGump>();
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(pMenu->position, (Point{0, 0}));
    // Pictures stand side by side without gaps, so the widths of the first two lead to the third,
    // and 5 more pixels step inside it.
    const int third = CObjPickerGump::kRow.left + GetItemArt(kChair).width() + GetItemArt(kBarrel).width() + 5;

    MoveTo({CObjPickerGump::kRow.left + 5, kRowMiddle.y});
    EXPECT_EQ(pMenu->pNameField->text(), "a chair") << "the tile data names an entry without a name";
    MoveTo({third, kRowMiddle.y});
    EXPECT_EQ(pMenu->pNameField->text(), "A sturdy chest");
    DrawFrame();
    SaveScreenToGallery("picture_menu");

    Click({third, kRowMiddle.y});
    EXPECT_EQ(Shown<CObjPickerGump>(), pMenu) << "a single click picks nothing";
    // Lets the double-click time pass. Otherwise the single click above would pair with the first
    // of the next two.
    Wait(1000);
    DoubleClick({third, kRowMiddle.y});
    EXPECT_EQ(Shown<CObjPickerGump>(), nullptr);
    // The answer counts entries from 1, so the third is 0003. Its graphic 306 is 0132, and its hue
    // 21 goes back as it came.
    EXPECT_EQ(Sent(), HexPackets({"7D 40000F00 0008 0003 0132 0021"}));

    Handle(HandleItemListMenu, MenuPacket(8, "Again", wares));
    RightClick({100, 20});
    EXPECT_EQ(Shown<CObjPickerGump>(), nullptr);
    // Index 0 says that nothing was picked, and graphic and hue are zero with it.
    EXPECT_EQ(Sent(), HexPackets({"7D 40000F00 0008 0000 0000 0000"}));
}

// Past the last picture the row is empty, and nothing is under the pointer there.
TEST_F(ServerMenus, HoveringAndPickingStopAtTheLastEntry)
{
    Handle(HandleItemListMenu, MenuPacket(3, "Two", {{kChair, 0, "One"}, {kBarrel, 0, "Two"}}));
    CObjPickerGump& menu = *Shown<CObjPickerGump>();
    // The two pictures do not fill the row, so a point near its right end is past them both.
    const Point past{CObjPickerGump::kRow.right - 2, kRowMiddle.y};
    MoveTo({CObjPickerGump::kRow.left + 1, kRowMiddle.y});
    EXPECT_EQ(menu.hoveredEntry, 0);
    MoveTo(past);
    EXPECT_EQ(menu.hoveredEntry, -1);
    EXPECT_EQ(menu.pNameField->text(), "");
    DoubleClick(past);
    EXPECT_EQ(Shown<CObjPickerGump>(), &menu);
    EXPECT_EQ(Sent(), HexPackets({}));
}

// The right arrow slides the row a quarter picture a tick, the last pixels three at a time; while it slides the
// arrows do nothing, and at the last entry the right arrow does nothing.
TEST_F(ServerMenus, TheRowSlidesByOnePictureAndTheArrowsWaitForIt)
{
    Handle(HandleItemListMenu, MenuPacket(3, "Two", {{kChair, 0, "One"}, {kBarrel, 0, "Two"}}));
    CObjPickerGump& menu = *Shown<CObjPickerGump>();
    const int width = GetItemArt(kChair).width();
    ASSERT_EQ(width, 44) << "the offsets below are worked out for a picture of 44 pixels";
    menu.ScrollRight();
    ASSERT_TRUE(menu.scrolling);
    EXPECT_EQ(menu.scrollStep, (width - 6) / 4);
    // Both calls come during the slide and must change nothing: the first entry stays 0, and the
    // slide checked below runs as if they had not been made.
    menu.ScrollLeft();
    menu.ScrollRight();
    EXPECT_EQ(menu.firstEntry, 0u);
    const auto slide = [&] {
        std::vector<int> offsets;
        // The cap of 100 ticks makes a slide that never ends fail the comparison instead of
        // hanging the test.
        while (menu.scrolling && offsets.size() < 100) {
            menu.Update();
            offsets.push_back(menu.scrollOffset);
        }
        return offsets;
    };
    // From 1 by 9 while below 38; at 43 or more it is over.
    EXPECT_EQ(slide(), (std::vector<int>{10, 19, 28, 37, 0}));
    // To the right, the first entry changes when the slide is over. To the left it changes at
    // once, and the picture then slides in from offset 43 down to 0.
    EXPECT_EQ(menu.firstEntry, 1u);
    menu.ScrollRight();
    EXPECT_FALSE(menu.scrolling) << "the last entry is first";
    menu.ScrollLeft();
    EXPECT_EQ(menu.firstEntry, 0u);
    EXPECT_EQ(menu.scrollOffset, width - 1);
    EXPECT_EQ(menu.scrollStep, -((width - 6) / 4));
    // From 43 by 9: 34, 25, 16 and 7. The next step would pass 0, so the slide ends there.
    EXPECT_EQ(slide(), (std::vector<int>{34, 25, 16, 7, 0}));
}

// A picture narrower than ten pixels still moves, by at least a pixel a tick, and in the arrow's direction.
TEST(ObjPicker, ANarrowPictureStillSlides)
{
    // No server or fixture is needed here: two pictures 7 pixels wide and a window background are
    // all the art the menu uses.
    Sandbox sandbox;
    DataFiles files;
    PutSolidGumpArt(files, CObjPickerGump::kBackground, {296, 130}, 0x1234);
    files.Put(FILEID_ART, kFirstItemArt + 1, SolidItemArt({7, 20}, 0x7C00));
    files.Put(FILEID_ART, kFirstItemArt + 2, SolidItemArt({7, 20}, 0x03E0));
    files.Install();
    SkipDrawHandler::startup();
    MenuRequest request{.serial = 1, .menuId = 2, .entries = {{.graphic = 1}, {.graphic = 2}}};
    CObjPickerGump menu({}, request);
    menu.ScrollRight();
    // (7 - 6) / 4 is 0 in whole numbers, which would leave the row standing still, so the step is
    // raised to 1. To the left it becomes -1, since a step of 1 would move the wrong way.
    EXPECT_EQ(menu.scrollStep, 1);
    for (int tick = 0; tick < 20 && menu.scrolling; ++tick)
        menu.Update();
    EXPECT_FALSE(menu.scrolling);
    EXPECT_EQ(menu.firstEntry, 1u);
    menu.ScrollLeft();
    EXPECT_EQ(menu.scrollStep, -1);
    for (int tick = 0; tick < 20 && menu.scrolling; ++tick)
        menu.Update();
    EXPECT_FALSE(menu.scrolling);
    EXPECT_EQ(menu.firstEntry, 0u);
    menu.pickedEntry = 0;
}

TEST_F(ServerMenus, AMenuWithoutAFirstPictureIsATextMenuInWhichOneBoxAtATimeIsTicked)
{
    Handle(HandleItemListMenu, MenuPacket(7, "What would you like from the inn's kitchen tonight?",
                                          {{0, 5, "A bowl of fish stew"}, {kBarrel, 6, "A mug of ale"}}));
    CStringPickerGump* pMenu = Shown<CStringPickerGump>();
    ASSERT_NE(pMenu, nullptr);
    // The text menu is modal, and the global must be cleared again when it closes, as is checked
    // after the answer.
    EXPECT_EQ(gModalGump.get(), pMenu);
    ASSERT_EQ(pMenu->boxes.size(), 2u);
    // Four pixels inside the box's corner. The position is asked for at each click, relative to
    // the screen.
    const auto boxAt = [&](size_t i) { return pMenu->boxes[i]->screenPosition() + Point{4, 4}; };

    Click(boxAt(1));
    Click(boxAt(1)); // a ticked box stays ticked
    EXPECT_TRUE(pMenu->boxes[1]->state);
    Click(boxAt(0));
    EXPECT_TRUE(pMenu->boxes[0]->state);
    // Ticking one box clears the other, so at most one entry is chosen at a time.
    EXPECT_FALSE(pMenu->boxes[1]->state);
    Click(boxAt(1));
    DrawFrame();
    SaveScreenToGallery("text_menu");

    // The second entry's graphic goes with it, and hue 0.
    const Point accept = pMenu->screenPosition() + Point{160 + 8, pMenu->size.height - 44 + 8};
    Click(accept);
    EXPECT_EQ(Shown<CStringPickerGump>(), nullptr);
    EXPECT_EQ(gModalGump.get(), nullptr);
    // Index 2, graphic 0131 for 305, and hue 0 although the entry came with hue 6. The picture
    // menu sends the hue back, the text menu does not.
    EXPECT_EQ(Sent(), HexPackets({"7D 40000F00 0007 0002 0131 0000"}));
}

TEST_F(ServerMenus, TheTextMenuInsistsOnAChoiceOrACancel)
{
    Handle(HandleItemListMenu, MenuPacket(7, "Nothing to offer", {}));
    CStringPickerGump* pMenu = Shown<CStringPickerGump>();
    ASSERT_NE(pMenu, nullptr) << "a menu without entries is an empty text menu";
    // With nothing ticked, accepting shows a message box, sends nothing and keeps the menu open.
    pMenu->Accept();
    ASSERT_EQ(Shown<CStringPickerGump>(), pMenu);
    ASSERT_EQ(headless::gDevices.boxes.size(), 1u);
    EXPECT_EQ(headless::gDevices.boxes[0].text, "Must choose one to continue.");
    RightClick(pMenu->screenPosition() + Point{20, 10});
    EXPECT_EQ(Shown<CStringPickerGump>(), nullptr);
    // The same answer as for a cancelled picture menu, and the one packet since the menu opened,
    // so the refused accept sent none.
    EXPECT_EQ(Sent(), HexPackets({"7D 40000F00 0007 0000 0000 0000"}));
}

TEST_F(ServerMenus, TheNumber42GoesOutAs42AndNumbersCannotOverflow)
{
    Handle(HandleTextEntryGump, QueryPacket(2, "How many loaves?", 1, 2, 0xFFFFFFFF));
    CStringQueryGump* pQuery = Shown<CStringQueryGump>();
    ASSERT_NE(pQuery, nullptr);
    EXPECT_EQ(gModalGump.get(), pQuery);
    EXPECT_EQ(gFocusGump.get(), pQuery->pField);
    // Eleven nines are typed and nine are kept. Nine digits reach 999,999,999, and a tenth nine
    // would make 9,999,999,999, above 2,147,483,647. The packet's maximum of FFFFFFFF does not
    // lift this limit.
    Type(u"99999999999");
    EXPECT_EQ(pQuery->ReplyText(), "999999999") << "the next digit would pass the largest int";
    // Three more than there are digits: a backspace in an empty field does no harm.
    for (int i = 0; i < 12; ++i)
        gFocusGump->HandleKeyPress(GumpKey::Backspace);
    Type(u"42");
    DrawFrame();
    SaveScreenToGallery("number_query");
    CGumpManager::CloseAllGumps();
    ASSERT_EQ(Shown<CStringQueryGump>(), pQuery) << "the close-all passes leave it";
    gFocusGump->HandleKeyPress(GumpKey::Enter);
    EXPECT_EQ(Shown<CStringQueryGump>(), nullptr);
    EXPECT_EQ(gModalGump.get(), nullptr);
    // 000F is the whole length, 15 bytes. 01 stands for OK, and 0003 counts the two digits and
    // their closing zero.
    EXPECT_EQ(Sent(), HexPackets({"AC 000F 40000F00 0002 01 0003 343200"}));
}

TEST_F(ServerMenus, ATextQueryTakes183CharactersAndCancelSendsTheTextToo)
{
    Handle(HandleTextEntryGump, QueryPacket(1, "By what name shall the town crier call you?", 1, 1, 500));
    CStringQueryGump* pQuery = Shown<CStringQueryGump>();
    ASSERT_NE(pQuery, nullptr);
    Type(std::u16string(200, u'a'));
    // The packet allows 500 characters, but the field stops at 183, so the smaller limit holds.
    EXPECT_EQ(pQuery->ReplyText().size(), 183u);
    for (int i = 0; i < 180; ++i)
        gFocusGump->HandleKeyPress(GumpKey::Backspace);
    DrawFrame();
    SaveScreenToGallery("text_query");
    gFocusGump->HandleKeyPress(GumpKey::Escape);
    EXPECT_EQ(Shown<CStringQueryGump>(), nullptr);
    // Three letters are left of the 183. The 00 after the id marks a cancel, yet the text still
    // goes along, with its closing zero counted in 0004.
    EXPECT_EQ(Sent(), HexPackets({"AC 0010 40000F00 0001 00 0004 61616100"}));

    // Without leave to cancel, Escape does nothing and there is only OK.
    Handle(HandleTextEntryGump, QueryPacket(1, "Your name, please.", 0, 1, 30));
    pQuery = Shown<CStringQueryGump>();
    ASSERT_NE(pQuery, nullptr);
    gFocusGump->HandleKeyPress(GumpKey::Escape);
    EXPECT_EQ(Shown<CStringQueryGump>(), pQuery);
    // Eight pixels right of and six below the corner of the OK button, which is now the one way
    // out.
    Click(pQuery->screenPosition() + Point{161 + 8, 190 + 6});
    EXPECT_EQ(Shown<CStringQueryGump>(), nullptr);
    // An empty text is accepted. It is sent as length 1, which is the closing zero alone, in a
    // packet of 13 bytes.
    EXPECT_EQ(Sent(), HexPackets({"AC 000D 40000F00 0001 01 0001 00"}));
}
