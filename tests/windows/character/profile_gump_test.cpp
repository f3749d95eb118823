#include "net/builders_windows.h"
#include "net/sent_packets.h"
#include "net/wire.h"
#include "shared/base/gumps_manager.h"
#include "standin/profiles.h"
#include "support/gallery.h"
#include "text/unicode_font.h"
#include "ui/gump_fixture.h"
#include "ui/thumb_gump.h"
#include "windows/character/profile_gump.h"
#include "world/player.h"

#include <optional>
#include <utility>

namespace {

constexpr Serial kPlayer = 0x100;
constexpr Serial kStranger = 0x200;
constexpr Point kWindow{170, 90};
constexpr Point kInText = kWindow + Point{100, 150}; // on the scroll, clear of its controls
// Distance from the window's bottom edge up to where the scrolled text is cut off; text lower than
// that is not visible.
constexpr int kClipBottomGap = 70;

class ProfileWindow : public GumpFixture {
protected:
    void SetUp() override
    {
        StartOnSampleData();
        pPlayerObject = new CPlayerMobile(kPlayer, Body::Man);
    }

    // The exchange sets the global to null before the delete runs, so nothing can reach a
    // half-destroyed player through it. The windows are closed while the player still exists.
    void TearDown() override
    {
        CGumpManager::CloseAllGumps();
        delete std::exchange(pPlayerObject, nullptr);
        GumpFixture::TearDown();
    }

    // Null when no profile window is open; the cast is sound because the predicate matched the
    // gump first.
    static CProfileGump* Shown() { return static_cast<CProfileGump*>(FindTopLevelGump(&CGump::IsProfileGump)); }

    // Showing a character whose window is already open changes nothing and gives back the existing
    // window with its old text. Tests that want a fresh window for the same serial must close or
    // delete the first one.
    static CProfileGump& Show(Serial serial, std::u16string text, std::u16string fixed = u"Fixed by the server.")
    {
        ShowProfile({.serial = serial, .title = "The Title", .staticText = fixed, .profileText = std::move(text)});
        return *Shown();
    }

    // As the main window passes keys on: to the gump with the focus.
    static void Type(std::u16string_view keys)
    {
        // The focus is read again for every key, since handling one key may move it; without a
        // focus the key is dropped.
        for (const char16_t key : keys) {
            if (gFocusGump)
                gFocusGump->HandleKeyPress(key);
        }
    }
    static void Key(int code)
    {
        if (gFocusGump)
            gFocusGump->HandleKeyPress(code);
    }
};

// A second profile for the same serial leaves the open window and its text alone. For another
// character, a click in the text neither starts editing nor takes the focus.
TEST_F(ProfileWindow, OnlyTheOwnProfileTakesTheCaretAndOneWindowShowsACharacter)
{
    CProfileGump& own = Show(kPlayer, u"Mine");
    EXPECT_TRUE(own.canEdit());
    EXPECT_EQ(own.position, kWindow);
    Show(kPlayer, u"Again"); // ignored while the window is open
    EXPECT_EQ(Shown(), &own);
    EXPECT_EQ(own.profileText(), u"Mine");
    delete &own;

    CProfileGump& foreign = Show(kStranger, u"Theirs");
    EXPECT_FALSE(foreign.canEdit());
    Click(kInText);
    EXPECT_FALSE(foreign.editing());
    EXPECT_NE(gFocusGump.get(), &foreign);
}

// Traced from "abc" with the caret at 3: Home and X give "Xabc" with the caret at 1, Right and
// Delete give "Xac", End and Backspace give "Xa". Three Lefts from 2 end at 0, Tab adds nothing,
// and Enter puts a carriage return in front, leaving the caret at 1.
TEST_F(ProfileWindow, EditingKeysMoveTheCaretAndChangeTheText)
{
    CProfileGump& own = Show(kPlayer, u"abc");
    Click(kInText);
    ASSERT_TRUE(own.editing());
    ASSERT_EQ(gFocusGump.get(), &own);
    EXPECT_EQ(own.caret(), 3u);
    Key(GumpKey::Home);
    Type(u"X");
    Key(GumpKey::Right);
    Key(GumpKey::Delete); // the b
    Key(GumpKey::End);
    Key(GumpKey::Backspace); // the c
    Key(GumpKey::Left);
    Key(GumpKey::Left);
    Key(GumpKey::Left); // stops at 0
    Key(GumpKey::Tab);
    Key(GumpKey::Enter);
    EXPECT_EQ(own.profileText(), u"\rXa");
    EXPECT_EQ(own.caret(), 1u);
    Key(GumpKey::Escape);
    EXPECT_FALSE(own.editing());
    Type(u"z"); // no longer editing
    EXPECT_EQ(own.profileText(), u"\rXa");
}

// The player types at most 511 characters; a received text keeps up to 1023 and takes no more typing.
TEST_F(ProfileWindow, TypingStopsAt511CharactersAndAReceivedTextKeeps1023)
{
    CProfileGump& own = Show(kPlayer, u"");
    Click(kInText);
    Type(std::u16string(520, u'a'));
    EXPECT_EQ(own.profileText().size(), 511u);
    // Without this the next Show would be ignored, as a window for this serial would still be
    // open.
    delete &own;

    CProfileGump& full = Show(kPlayer, std::u16string(1100, u'b'));
    EXPECT_EQ(full.profileText().size(), 1023u);
    Click(kInText);
    Type(u"c");
    EXPECT_EQ(full.profileText(), std::u16string(1023, u'b'));
}

// Thirty lines outgrow the view. After every Enter the text's bottom must already lie inside the
// clip, so scrolling has to happen with the key itself and not at a later draw.
TEST_F(ProfileWindow, TheScrollFollowsTheCaretDownALongProfile)
{
    CProfileGump& own = Show(kPlayer, u"");
    Click(kInText);
    const int clipBottom = own.size.height - kClipBottomGap;
    for (int line = 0; line < 30; ++line) {
        Type(u"line");
        Key(GumpKey::Enter);
        EXPECT_LE(own.profileBottom(), clipBottom) << line;
    }
    EXPECT_GT(own.scrollOffset(), 0);
    EXPECT_GE(own.scrollExtent(), own.scrollOffset());
    EXPECT_LT(own.caretAt().y, clipBottom);
    EXPECT_GE(own.caretAt().y, 0);
}

// The width stays; the handles below the middle and the thumb's track follow the bottom, and a taller window
// needs less scrolling.
TEST_F(ProfileWindow, ResizingMovesTheLowerHandlesAndTheThumbsTrack)
{
    // Forty bare line breaks make a text tall enough to scroll without depending on the width of
    // any letter.
    CProfileGump& own = Show(kPlayer, std::u16string(40, u'\r'));
    const Size before = own.size;
    std::vector<Point> places;
    CThumbGump* pThumb = nullptr;
    // Positions are kept in child order, and the loop after the resize pairs them by index, so a
    // resize must neither add, remove nor reorder children.
    for (CGump* pChild : own.children()) {
        places.push_back(pChild->position);
        pThumb = pChild->IsThumbGump() ? static_cast<CThumbGump*>(pChild) : pThumb;
    }
    ASSERT_NE(pThumb, nullptr);
    const int rangeBefore = pThumb->range();
    const int thumbX = pThumb->position.x;
    const int extentBefore = own.scrollExtent();
    ASSERT_GT(extentBefore, 0);

    own.Resize({before.width + 50, before.height + 100}, 0);
    EXPECT_EQ(own.size, (Size{before.width, before.height + 100}));
    EXPECT_EQ(own.frame(0).height, before.height + 100);
    EXPECT_EQ(pThumb->range(), rangeBefore + 100);
    EXPECT_EQ(pThumb->position.x, thumbX);
    size_t index = 0;
    for (CGump* pChild : own.children()) {
        const Point was = places[index++];
        if (pChild == pThumb)
            continue;
        // A child that stood below half the old height moves down by the 100 pixels gained, the
        // others stay. The thumb is left out because its height follows the scroll position, not
        // the bottom edge.
        const Point expected = was + Point{0, was.y > before.height / 2 ? 100 : 0};
        EXPECT_EQ(pChild->position, expected) << index;
    }
    EXPECT_EQ(own.scrollExtent(), extentBefore - 100);
}

TEST_F(ProfileWindow, ThePictureShowsTheTitleTheTextsAndTheirBars)
{
    CProfileGump& own = Show(kPlayer, u"I keep bees on the hill\rand sell honey at the market.");
    Click(kInText);
    const PixelView picture = own.frame(0);
    // Each match adds one, so any pixel of the title's colour inside the strip is enough; the test
    // does not depend on the letter shapes.
    int title = 0;
    for (int y = 56; y < 74; ++y) {
        for (int x = 90; x < own.size.width - 70; ++x)
            title += picture.at({x, y}) == 0x0860;
    }
    EXPECT_GT(title, 0);
    DrawFrame();
    SaveScreenToGallery("profile_window");

    CProfileGump& bare = Show(kStranger, u"Nothing here.", u"");
    own.Move({-130, 0});
    bare.Move({170, 0});
    DrawFrame();
    SaveScreenToGallery("profile_window_without_fixed_text");
}

class ProfileUpdates : public ProfileWindow {
protected:
    void SetUp() override
    {
        ProfileWindow::SetUp();
        WriteFile("cipher.cfg", TestCipherFile(100));
        server_.emplace(sandbox.installFolder());
        ASSERT_EQ(server_->failure(), "");
        gClientSock = std::make_shared<CClientSock>();
        ASSERT_TRUE(gClientSock->Connect(server_->endpoint()));
    }

    // The socket goes before the base closes the remaining windows, so that closing has no
    // connection to send on. A test that wants to see the packet must close its window itself.
    void TearDown() override
    {
        gClientSock.reset();
        server_.reset();
        ProfileWindow::TearDown();
    }

    std::optional<standin::Server> server_;
};

TEST_F(ProfileUpdates, ClosingTheOwnEditedProfileSendsItOnceAndNothingElseSends)
{
    Show(kPlayer, u"Hi");
    Click(kInText);
    Type(u"!");
    RightClick(kInText);
    EXPECT_EQ(Shown(), nullptr);
    // 0xB8, 18 bytes, mode 1, the serial, 1, three characters.
    EXPECT_EQ(SentSinceLastCall(*server_), HexPackets({"B8 0012 01 00000100 0001 0003 0048 0069 0021"}));

    // The text is compared with what was received: typing and erasing a character counts as
    // unchanged. The stranger's window takes no typing at all, so neither close sends anything.
    Show(kPlayer, u"Hi");
    Click(kInText);
    Type(u"!");
    Key(GumpKey::Backspace); // back as it came
    RightClick(kInText);
    Show(kStranger, u"Theirs");
    Click(kInText);
    Type(u"!");
    RightClick(kInText);
    EXPECT_EQ(SentSinceLastCall(*server_), HexPackets({}));
}

TEST_F(ProfileUpdates, TheStandInAnswersARequestAndKeepsTheUpdate)
{
    standin::ServeProfiles(*server_);
    SendPacket(BuildProfileUpdate(kPlayer, 1, u"Written"));
    SendPacket(BuildProfileRequest(kPlayer));
    // Client and server share this thread, so each pass lets both ends work in turn until the
    // reply opens the window. The bound turns a lost reply into a failed assertion instead of an
    // endless loop.
    for (int pass = 0; pass < 100'000 && !Shown(); ++pass) {
        gClientSock->SelectPoll();
        server_->Poll();
    }
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->profileText(), u"Written");
    EXPECT_TRUE(Shown()->canEdit());
}

} // namespace
