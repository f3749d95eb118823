// The fighting-style window: the toggles work as a pair, the sliders show only for the measured style, and Apply,
// Default and OK do what they say, with the bytes that go out read off the wire.
#include "windows/character/fighting_gump.h"

#include "net/sent_packets.h"
#include "net/wire.h"
#include "shared/base/multcli.h"
#include "support/gallery.h"
#include "ui/gump_fixture.h"
#include "ui/thumb_gump.h"

#include <optional>

namespace {

constexpr Point kAt{100, 60};
constexpr Point kOnLeftToggle{85 + 30, 64 + 11};
constexpr Point kOnRightToggle{151 + 30, 64 + 11};
constexpr Point kOnApply{88 + 28, 178 + 11};
constexpr Point kOnDefault{151 + 28, 177 + 11};
constexpr Point kOnOkay{213 + 28, 177 + 11};
constexpr Point kOnFirstRightArrow{200, 114};
constexpr Point kOnSecondLeftArrow{85, 157};

class FightingWindow : public GumpFixture {
protected:
    void SetUp() override
    {
        StartOnSampleData();
        WriteFile("cipher.cfg", TestCipherFile(100));
        server_.emplace(sandbox.installFolder());
        ASSERT_EQ(server_->failure(), "");
        gClientSock = std::make_shared<CClientSock>();
        ASSERT_TRUE(gClientSock->Connect(server_->endpoint()));
        gFightingStyle = 4;
        gFightingStyleValue1 = 0;
        gFightingStyleValue2 = 100;
        pWindow_ = &OpenTopLevel<CFightingGump>(kAt);
    }

    void TearDown() override
    {
        gClientSock.reset();
        server_.reset();
        GumpFixture::TearDown();
    }

    void ClickAt(Point inWindow)
    {
        Click(kAt + inWindow);
        Wait(600); // past the double-click time
    }

    CFightingGump& Window() const { return *pWindow_; }

    std::optional<standin::Server> server_;
    CFightingGump* pWindow_ = nullptr;
};

TEST_F(FightingWindow, TheTogglesAreAPairAndOnlyTheMeasuredStyleShowsItsSliders)
{
    EXPECT_EQ(Window().size, (Size{292, 212})); // the panel, with room for its minimise box and its buttons
    EXPECT_TRUE(Window().styleToggleLeft->isDown());
    EXPECT_FALSE(Window().styleToggleRight->isDown());
    EXPECT_FALSE(Window().slider1->visible);
    EXPECT_EQ(CFightingGump::SliderValue(*Window().slider1), 0);
    EXPECT_EQ(CFightingGump::SliderValue(*Window().slider2), 100);
    DrawFrame();
    SaveScreenToGallery("fighting_style_plain");

    ClickAt(kOnRightToggle);
    EXPECT_TRUE(Window().styleToggleRight->isDown());
    EXPECT_FALSE(Window().styleToggleLeft->isDown());
    EXPECT_TRUE(Window().slider1->visible && Window().slider2->visible);
    ClickAt(kOnRightToggle); // a chosen style stays chosen
    EXPECT_TRUE(Window().styleToggleRight->isDown());

    ClickAt(kOnFirstRightArrow);
    ClickAt(kOnFirstRightArrow);
    ClickAt(kOnSecondLeftArrow);
    // Thumb offsets 2 and 104 of 105.
    EXPECT_EQ(CFightingGump::SliderValue(*Window().slider1), 1);
    EXPECT_EQ(CFightingGump::SliderValue(*Window().slider2), 99);
    DrawFrame();
    SaveScreenToGallery("fighting_style_window");

    ClickAt(kOnDefault);
    EXPECT_TRUE(Window().styleToggleLeft->isDown());
    EXPECT_FALSE(Window().slider1->visible);
    EXPECT_EQ(SentSinceLastCall(*server_), HexPackets({}));
}

TEST_F(FightingWindow, ApplySendsTheChoiceAndOkaySendsItAndCloses)
{
    ClickAt(kOnLeftToggle); // chosen already, and it stays so
    EXPECT_TRUE(Window().styleToggleLeft->isDown());
    ClickAt(kOnApply); // the plain style, with the sliders' values as they stand
    EXPECT_EQ(SentSinceLastCall(*server_), HexPackets({"72 00 00 00 64"}));
    EXPECT_EQ(gFightingStyle, 0);

    ClickAt(kOnRightToggle);
    ClickAt(kOnFirstRightArrow);
    ClickAt(kOnOkay);
    EXPECT_EQ(SentSinceLastCall(*server_), HexPackets({"72 00 01 00 64"}));
    EXPECT_EQ(gFightingStyle, 1);
    EXPECT_EQ(gFightingGump, nullptr);
}

} // namespace
