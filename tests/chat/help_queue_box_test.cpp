#include "chat/help_queue_box.h"
#include "chat/html_box.h"
#include "chat/test_font.h"

#include "net/handlers/chat.h"
#include "net/wire.h"
#include "support/headless/devices.h"
#include "ui/gump_fixture.h"

namespace {

using headless::gDevices;

// An entry from Ann, whose online value says whether she is still there, and whose text is "hi".
void ReceiveEntry(const std::string& entryId, const std::string& online)
{
    const std::vector<uint8_t> bytes =
        FromHex("C3 004F 00000000 " + entryId + " 00001234 00000042 " + online +
                " 03 416E6E 0000 05 446F636B73 00000E8D 0001 00000410 00000411 FFFFFFFB 00000002 00000003 00000004 "
                "00000002 00 656E75 0002 6800 6900");
    HandleGMHelpQueue(Packet(bytes));
}

// The small frame's pieces are 3 pixels on every side; the scroll bar's arrow is 10 wide.
class HelpQueueBox : public GumpFixture {
protected:
    void SetUp() override
    {
        for (int piece = 0; piece < 9; ++piece)
            PutArt(3000 + piece, {3, 3}, 0x2222);
        PutArt(252, {10, 10}, 0x3333);
        Start();
        InstallTestFonts();
    }

    // The player's right click on the box, through the window manager.
    bool CounselorGreyed()
    {
        gDevices.menus.clear();
        RightClick(gHelpQueueBox->position + Point{5, 5});
        return gDevices.menus.at(0).at(2).items.at(14).greyed;
    }
};

} // namespace

TEST_F(HelpQueueBox, AnEntryOpensTheBoxAndTheNextReplacesItsText)
{
    ASSERT_FALSE(gHelpQueueBox);
    ReceiveEntry("00000007", "FFFFFFFF");
    HTMLBox* pBox = gHelpQueueBox.get();
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->parent(), nullptr);
    EXPECT_EQ(pBox->position, (Point{10, 10}));
    EXPECT_EQ(pBox->size, (Size{300, 170}));
    EXPECT_TRUE(pBox->visible);
    EXPECT_TRUE(pBox->movable && pBox->shiftResizable && pBox->gmMenu);
    EXPECT_EQ(pBox->text(), u"Customer: Ann 66 (4660) Offline");
    EXPECT_TRUE(CounselorGreyed()) << "Ann is offline";

    // Read-only: a click gives no caret and typing changes nothing.
    pBox->HandleLButtonDown({20, 8});
    pBox->HandleLButtonUp({20, 8});
    pBox->HandleKeyPress(u'x');
    EXPECT_EQ(pBox->caret(), -1);
    EXPECT_EQ(pBox->text().substr(0, 9), u"Customer:");

    pBox->HandleScrollStep(true, *pBox);
    ReceiveEntry("00000008", "00000005");
    EXPECT_EQ(gHelpQueueBox.get(), pBox) << "one box for every entry";
    EXPECT_EQ(pBox->text(), u"Customer: Ann 66 (4660) ");
    EXPECT_EQ(pBox->scrollPosition(), 0);
    EXPECT_FALSE(CounselorGreyed()) << "Ann is back";

    // An empty queue leaves the box as it is.
    ReceiveEntry("FFFFFFFF", "00000005");
    EXPECT_EQ(gHelpQueueBox.get(), pBox);
}

TEST_F(HelpQueueBox, ClosingTheBoxLetsTheNextEntryOpenOneWhereThePlayerLeftIt)
{
    ReceiveEntry("00000007", "FFFFFFFF");
    // The player drags it by 40, 20, then with Shift makes it 20 wider and 10 lower.
    Drag({15, 15}, {55, 35});
    ASSERT_EQ(gHelpQueueBox->position, (Point{50, 30}));
    gDevices.modifiers.shift = true;
    Drag({100, 80}, {120, 70});
    gDevices.modifiers.shift = false;
    ASSERT_EQ(gHelpQueueBox->size, (Size{320, 160}));

    gDevices.menuChoice = 1; // "&Close"
    RightClick({60, 40});
    ASSERT_FALSE(gHelpQueueBox);

    ReceiveEntry("00000008", "00000005");
    ASSERT_TRUE(gHelpQueueBox);
    EXPECT_EQ(gHelpQueueBox->position, (Point{50, 30}));
    EXPECT_EQ(gHelpQueueBox->size, (Size{320, 160}));
    EXPECT_EQ(gHelpQueueBox->text().substr(0, 9), u"Customer:");
}
