/*
 * Feeds raw packets to the speech handlers and checks the windows or text that result. The hex
 * strings are turned into bytes and handed straight to a handler, so no connection is needed. The
 * fixture's one item, kSignPost, is the object that signs and popup help refer to.
 */
#include "net/handlers/speech.h"
#include "net/wire.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "ui/gump_fixture.h"
#include "ui/input_control_gump.h"

namespace {

using CGumpManager::helpTextGump;

constexpr GumpArt kSignArt = 20;
constexpr Serial kSignPost = 0x40000010;

class SpeechWindows : public GumpFixture {
protected:
    void SetUp() override
    {
        PutArt(kSignArt, {60, 40}, 0x1234);
        Start();
        CObjectManager::CreateItem(kSignPost, 1000, 0);
        gPopupHelpConfigured = gPopupHelpEnabled = true;
    }

    // The item lives in the object manager, not in the fixture, so it is removed here before the
    // base class tears down.
    void TearDown() override
    {
        CObjectManager::DropOutOfRange(*CObjectManager::FindObject(kSignPost));
        GumpFixture::TearDown();
    }

    static void Handle(void (*pHandler)(Packet), std::string_view hex)
    {
        const std::vector<uint8_t> bytes = FromHex(hex);
        pHandler(Packet(bytes));
    }

    static int Signs()
    {
        int count = 0;
        for (const CGump* pGump : TopLevelGumps())
            count += pGump->IsSignGump();
        return count;
    }
};

} // namespace

TEST_F(SpeechWindows, AnObjectHasOneSignWindowAndASignOfNoObjectAsManyAsCome)
{
    // Serial 40000010 is kSignPost and 0014 is art 20, kSignArt. The length 0018 counts all 24
    // bytes, with the closing zero of the last text.
    Handle(HandleSignGump, "8B 0018 40000010 0014 0002 6869 0000 466F722073616C65 00");
    Handle(HandleSignGump, "8B 0018 40000010 0014 0002 6869 0000 466F722073616C65 00");
    EXPECT_EQ(Signs(), 1);
    Handle(HandleSignGump, "8B 0018 00000000 0014 0002 6869 0000 466F722073616C65 00");
    // One byte shorter, without the closing zero, and it must still open a sign.
    Handle(HandleSignGump, "8B 0017 00000000 0014 0002 6869 0000 466F722073616C65");
    EXPECT_EQ(Signs(), 3);
    // The first text's length runs past the end.
    Handle(HandleSignGump, "8B 000F 00000000 0014 0009 6869");
    EXPECT_EQ(Signs(), 3);
}

TEST_F(SpeechWindows, PopupHelpShowsOnlyForAnObjectThatExists)
{
    Handle(HandlePopupHelpText, "B7 000B 40000011 0041 0000");
    EXPECT_FALSE(helpTextGump);
    Handle(HandlePopupHelpText, "B7 000B 40000010 0041 0000");
    EXPECT_TRUE(helpTextGump);
}

TEST_F(SpeechWindows, ANameFromTheServerGoesIntoTheFieldThatWaitsForIt)
{
    // No field waits yet, so this name has nowhere to go and the handler must cope with that.
    Handle(HandleNameResponse, "98 000B 00000005 416E6E 00");
    CInputControlGump& field = OpenTopLevel<CInputControlGump>(Point{0, 0}, Size{100, 20}, InputMode::Text, 30,
                                                               TextStyle{}, true, false, false);
    gSelectPlayerControl = &field;
    // The name ends with the packet instead of a zero. Delivering it also clears
    // gSelectPlayerControl, so a later name cannot land in the same field.
    Handle(HandleNameResponse, "98 000A 00000005 416E6E");
    EXPECT_EQ(field.text(), "Ann");
    EXPECT_FALSE(gSelectPlayerControl);
}
