#include "ui/generic_gump.h"

#include "chat/html_box.h"
#include "net/client_sock.h"
#include "net/sent_packets.h"
#include "net/wire.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "standin/requests.h"
#include "support/gallery.h"
#include "text/language_manager.h"
#include "text/unicode_font.h"
#include "ui/gump_fixture.h"

#include <optional>

namespace {

constexpr uint32_t kSender = 0x40000F00;
constexpr uint32_t kWindowId = 0xB0A1;
constexpr Point kCorner{60, 40};
constexpr Point kNextPage{296 + 10, 260 + 8};
constexpr Point kBackPage{20 + 10, 260 + 8};
// The same spot as kNextPage. The button found there depends on the page that is showing, so a
// test has to turn to page 2 before it clicks this.
constexpr Point kOkay{296 + 10, 260 + 8};
constexpr int kTextColour = 30; // of a hue's 32, the one that text is written in
constexpr Point kGroupButton{200 + 10, 260 + 8};

class GenericWindow : public GumpFixture {
protected:
    // The order matters: the language is set before its manager starts, the cipher file is written
    // before anything connects, and the server runs before the client looks for its endpoint.
    void SetUp() override
    {
        StartOnSampleData();
        setenv("LANG", "en_GB.UTF-8", 1);
        LanguageManager::startup();
        HueManager::startup();
        WriteFile("cipher.cfg", TestCipherFile(100));
        server_.emplace(sandbox.installFolder());
        ASSERT_EQ(server_->failure(), "");
        gClientSock = std::make_shared<CClientSock>();
        ASSERT_TRUE(gClientSock->Connect(server_->endpoint()));
    }

    // CloseAllGumps leaves windows marked nodispose, so the rest are deleted one by one. The
    // windows go while the socket and the managers still exist, and the base class shuts the
    // managers down last.
    void TearDown() override
    {
        CGumpManager::CloseAllGumps();
        for (CGump* pGump : TopLevelGumps())
            delete pGump;
        gClientSock.reset();
        server_.reset();
        LanguageManager::shutdown();
        GumpFixture::TearDown();
    }

    static GenericGump& Notice(std::string_view extra = "", uint32_t serial = kSender)
    {
        return *new GenericGump(kCorner, std::string(standin::kNoticeLayout) + std::string(extra),
                                standin::NoticeTexts(), serial, kWindowId);
    }

    // The reference does not own the window. It stays good until the window closes or is deleted,
    // which a click on a reply button is enough to cause.
    static GenericGump& Open(std::string_view layout, std::vector<std::u16string> texts = {u"Hello"},
                             uint32_t serial = kSender)
    {
        return *new GenericGump(kCorner, layout, std::move(texts), serial, kWindowId);
    }

    // Gives null when no such window is open. The cast is sound because the search accepts only
    // generic windows.
    static GenericGump* Shown() { return static_cast<GenericGump*>(FindTopLevelGump(&CGump::IsGenericGump)); }

    // Each call returns what came since the call before, so a check also clears the way for the
    // next one.
    std::vector<std::vector<uint8_t>> Sent() { return SentSinceLastCall(*server_); }

    std::optional<standin::Server> server_;
};

// A group counts as one element and its children are added to it, so a group holding one picture
// gives 2.
int CountElements(const std::vector<std::unique_ptr<GenericGumpElement>>& list)
{
    int count = 0;
    for (const auto& pElement : list)
        count += 1 + CountElements(pElement->children);
    return count;
}

} // namespace

// Both pages of the town's notice, which uses every kind of element, as a player sees them.
TEST_F(GenericWindow, TheNoticeDrawsEveryKindOfElementOnItsPages)
{
    GenericGump& notice = Notice();
    EXPECT_EQ(notice.size, (Size{380, 300}));
    DrawFrame();
    SaveScreenToGallery("generic_notice_page1");
    Click(kCorner + kGroupButton);
    // Group 5 has a page of its own, kept apart from the page of the window. Its button moves the
    // first to 2 and leaves the second at 1.
    const auto group = std::find_if(notice.elements.begin(), notice.elements.end(),
                                    [](const auto& pElement) { return pElement->groupId == 5; });
    ASSERT_NE(group, notice.elements.end());
    EXPECT_EQ((*group)->groupPage, 2) << "the group's own button turns the group's page";
    EXPECT_EQ(notice.currentPage, 1);
    DrawFrame();
    SaveScreenToGallery("generic_notice_page1_group_page2");
    Click(kCorner + kNextPage);
    ASSERT_EQ(Shown(), &notice);
    EXPECT_EQ(notice.currentPage, 2);
    Click(kCorner + Point{30, 190}); // into the text entry
    for (const char16_t key : std::u16string_view(u"Ann"))
        notice.HandleKeyPress(key);
    DrawFrame();
    SaveScreenToGallery("generic_notice_page2");
    EXPECT_EQ(Sent(), HexPackets({})) << "turning pages sends nothing";
}

// The spot of the page button holds a reply button on the next page: the release that turned the page is not
// taken by it.
TEST_F(GenericWindow, APageButtonTurnsThePageWithoutAReplyAndWithoutPressingWhatTheNextPageHasThere)
{
    // Both buttons lie at 10, 50. The first turns to page 2, and the second replies with 9.
    GenericGump& window = Open("{page 0}{gumppic 0 0 5240}{page 1}{button 10 50 5220 5221 0 2 0}"
                               "{page 2}{text 10 80 0 0}{button 10 50 5224 5225 1 0 9}");
    Click(kCorner + Point{12, 52});
    ASSERT_EQ(Shown(), &window);
    EXPECT_EQ(window.currentPage, 2);
    EXPECT_EQ(Sent(), HexPackets({}));

    // A press that is let go outside the button neither replies nor turns back; the button comes up again.
    Press(kCorner + Point{12, 52});
    // The reply button is the last command of the layout, so it is the last element. Its state is
    // true only while it is held down.
    GenericGumpElement* pButton = window.elements.back().get();
    EXPECT_TRUE(pButton->state);
    Release(kCorner + Point{200, 200});
    EXPECT_FALSE(pButton->state);
    EXPECT_EQ(Shown(), &window);
    EXPECT_EQ(Sent(), HexPackets({}));

    Click(kCorner + Point{12, 52});
    EXPECT_EQ(Shown(), nullptr);
    // The length 0x17 is 23 bytes: 1 for the command, 2 for the length, and 4 each for the serial,
    // the window, the button, the number of switches and the number of entries.
    EXPECT_EQ(Sent(), HexPackets({"B1 0017 40000F00 0000B0A1 00000009 00000000 00000000"}));
}

TEST_F(GenericWindow, AReplyButtonThatAlsoNamesAPageRepliesAndCloses)
{
    Open("{page 1}{button 10 50 5224 5225 1 2 4}{page 2}{text 10 80 0 0}");
    Click(kCorner + Point{12, 52});
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Sent(), HexPackets({"B1 0017 40000F00 0000B0A1 00000004 00000000 00000000"}));
}

// The reply counts what is on hidden pages too, children before their group, entries cut to 239 characters.
TEST_F(GenericWindow, TheReplyListsTheSwitchesAndEntriesOfHiddenPagesToo)
{
    GenericGump& notice = Notice();
    Click(kCorner + kNextPage);
    Click(kCorner + Point{24, 122}); // radio 12 of group 1
    Click(kCorner + Point{24, 154}); // the check box, 31
    Click(kCorner + Point{30, 190}); // the entry, 41, which starts as "Your name"
    // "Your name" has nine characters, so nine Backspaces empty the entry.
    for (int i = 0; i < 9; ++i)
        notice.HandleKeyPress(GumpKey::Backspace);
    notice.HandleKeyPress(GumpKey::Delete); // on an empty entry
    for (const char16_t key : std::u16string_view(u"Bo"))
        notice.HandleKeyPress(key);
    notice.HandleKeyPress(GumpKey::Left); // does nothing
    notice.HandleKeyPress(GumpKey::Tab);
    // Turning back hides the switches and the entry just changed. They must keep their values
    // until the reply is made.
    Click(kCorner + kBackPage);
    ASSERT_EQ(notice.currentPage, 1);
    EXPECT_EQ(Sent(), HexPackets({}));

    Click(kCorner + kNextPage);
    Click(kCorner + kOkay);
    EXPECT_EQ(Shown(), nullptr);
    // Switches 12, 21 and 31 are on; the one entry, 41, holds "Bo".
    EXPECT_EQ(Sent(), HexPackets({"B1 002B 40000F00 0000B0A1 00000007 00000003 0000000C 00000015 0000001F "
                                  "00000001 0029 0002 0042 006F"}));
}

TEST_F(GenericWindow, RadiosExcludeEachOtherOnlyWithinTheirGroup)
{
    // The last two numbers of a radio are its starting state and its id, so 1 and 3 start on.
    GenericGump& window = Open("{group 1}{radio 0 0 5230 5231 1 1}{radio 0 20 5230 5231 0 2}"
                               "{group 2}{radio 0 40 5230 5231 1 3}{group 0}{radio 0 60 5230 5231 0 4}");
    // Looks through the tree for the radio with this id and returns its state. An id that is not
    // found gives false, the same as one that is off. It is a std::function because a lambda
    // cannot call itself by name.
    const auto on = [&](int id) {
        std::function<bool(const std::vector<std::unique_ptr<GenericGumpElement>>&)> find =
            [&](const auto& list) -> bool {
            for (const auto& pElement : list) {
                if (pElement->type == GenericElementType::Radio && pElement->value == id)
                    return pElement->state;
                if (find(pElement->children))
                    return true;
            }
            return false;
        };
        return find(window.elements);
    };
    Click(kCorner + Point{4, 24});
    EXPECT_FALSE(on(1));
    EXPECT_TRUE(on(2));
    EXPECT_TRUE(on(3)) << "group 2 keeps its own";
    // Radio 4 stands outside both groups, so turning it on leaves radio 2 on.
    Click(kCorner + Point{4, 64});
    EXPECT_TRUE(on(4));
    EXPECT_TRUE(on(2));
    Click(kCorner + Point{4, 64}); // already on
    EXPECT_TRUE(on(4));
}

TEST_F(GenericWindow, TheRightButtonRepliesWithButtonZeroUnlessTheWindowMayNotBeClosed)
{
    Open("{NoClose}{gumppic 0 0 5240}");
    RightClick(kCorner + Point{10, 10});
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Sent(), HexPackets({}));
    // The window refused to close, so it is deleted by hand. Otherwise Shown would find it again
    // in the next part.
    delete Shown();

    Open("{gumppic 0 0 5240}");
    RightClick(kCorner + Point{10, 10});
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Sent(), HexPackets({"B1 0017 40000F00 0000B0A1 00000000 00000000 00000000"}));

    // A window from serial 0 never answers.
    Open("{gumppic 0 0 5240}{button 0 50 5224 5225 1 0 3}", {}, 0);
    Click(kCorner + Point{4, 54});
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Sent(), HexPackets({}));
}

TEST_F(GenericWindow, TheServerClosesItsWindowByIdAndTheCloseAllPassesHonourNoDispose)
{
    Open("{gumppic 0 0 5240}");
    // A wrong id closes nothing. With the right one the window replies as if button 5 had been
    // pressed.
    CGumpManager::CloseGenericGump(kWindowId + 1, 5);
    ASSERT_NE(Shown(), nullptr);
    CGumpManager::CloseGenericGump(kWindowId, 5);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Sent(), HexPackets({"B1 0017 40000F00 0000B0A1 00000005 00000000 00000000"}));

    Open("{nodispose}{gumppic 0 0 5240}");
    CGumpManager::CloseAllGumps();
    EXPECT_NE(Shown(), nullptr);
    delete Shown();
    Open("{gumppic 0 0 5240}");
    CGumpManager::CloseAllGumps();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Sent(), HexPackets({})) << "a close-all pass deletes it without a word";
}

TEST_F(GenericWindow, AnEntryTakesAtMost239Characters)
{
    // The entry has id 6 and takes text 0, which is 300 characters long and is cut to 239 before a
    // key is pressed.
    GenericGump& window = Open("{textentry 0 0 200 20 0 6 0}", {std::u16string(300, u'a')});
    GenericGumpElement& entry = *window.elements.front();
    EXPECT_EQ(entry.text.size(), 239u) << "cut as it comes";
    Click(kCorner + Point{4, 4});
    window.HandleKeyPress(u'b');
    EXPECT_EQ(entry.text.size(), 239u);
    // Enter only ends the typing. The window stays open, so entry may still be read.
    window.HandleKeyPress(GumpKey::Enter);
    EXPECT_FALSE(entry.state) << "Enter gives the caret up";
    EXPECT_EQ(window.pFocusedEntry, nullptr);
}

// Hue h is entry h of the table for the server's texts, hue 0 included.
TEST_F(GenericWindow, TextOfHueHTakesTableEntryH)
{
    for (const int hue : {0, 37}) {
        GenericGump& window = Open(Format("{text 0 0 %d 0}", hue), {u"MMMM"});
        const Pixel wanted = gHueTable[static_cast<size_t>(hue)].colours[kTextColour];
        // Other hues are numbered from 1, so reading entry h + 1 or h - 1 is an easy slip. This
        // makes sure that the neighbouring entry has another colour, or a match would prove
        // nothing.
        ASSERT_NE(wanted, gHueTable[static_cast<size_t>(hue) + 1].colours[kTextColour]);
        const PixelView frame = window.frame(0);
        int matching = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x)
                matching += frame.row(y)[x] == wanted;
        }
        EXPECT_GT(matching, 10) << hue;
        delete &window;
    }
}

// Short packets must not be able to ask for huge frames, nor can words in place of numbers do harm.
TEST_F(GenericWindow, MalformedLayoutsDoNoHarm)
{
    const struct {
        const char* pLayout;
        int elements;
        Size size;
    } kCases[] = {
        {"", 0, {1, 1}},
        {"{resizepic 0 0 5100 5000 10}", 0, {1, 1}},
        {"{resizepic 0 0 5100 100 -10}", 0, {1, 1}},
        {"{resizepic 4000 4000 5100 100 100}", 0, {1, 1}},
        {"{resizepic -50 -20 5100 100 60}", 1, {50, 40}},
        {"{croppedtext 0 0 -5 20 0 0}", 0, {1, 1}},
        {"{htmlgump 0 0 9000 9000 0 0 0}", 0, {1, 1}},
        {"{text 5 5}", 1, {1, 1}},      // text 0 in hue 0 at 5, 5: "Hello" (its missing args are 0)
        {"{text 0 0 0 99}", 1, {1, 1}}, // a text that the list does not have is empty
        {"{group 3}{page 0}{gumppic 0 0 5240}", 2, {40, 40}},
        {"{GumpPic 0 0 5240", 1, {40, 40}}, // the end of the text ends the command
        {"{ gumppic   0 0 5240   }{frobnicate 1 2 3}", 1, {40, 40}},
        {"{gumppic zero 0 5240}{gumppic 99999999999 0 5240}", 1, {40, 40}},
        {"}}{{{{", 0, {1, 1}},
    };
    for (const auto& each : kCases) {
        GenericGump& window = Open(each.pLayout);
        EXPECT_EQ(CountElements(window.elements), each.elements) << each.pLayout;
        // The size of a window with text depends on the font, so it is not compared for those
        // layouts.
        if (std::string_view(each.pLayout).find("text") == std::string_view::npos) {
            EXPECT_EQ(window.size, each.size) << each.pLayout;
        }
        // Drawing is part of the test, since a bad element could do its harm only when it is
        // drawn.
        DrawFrame();
        delete &window;
    }
    // An element whose group does not exist is not made.
    const std::vector<GenericLayoutCommand> commands = ParseGenericLayout("{NOMOVE}{group 2}{text 0 0 0 0}");
    // The parser keeps all three commands, the one in a missing group too, and reads names without
    // regard to case. Arguments that are not given are 0.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].command, GenericCommand::NoMove);
    EXPECT_EQ(commands[2].arguments, (std::array<int, 7>{0, 0, 0, 0, 0, 0, 0}));
    GenericGump& moved = Open("{nomove}{gumppic 0 0 5240}");
    EXPECT_FALSE(moved.movable);
    Drag(kCorner + Point{5, 5}, kCorner + Point{60, 60});
    EXPECT_EQ(moved.position, kCorner);
    // The digits alone are as long as the limit, so the whole command is over it and is dropped.
    EXPECT_TRUE(ParseGenericLayout("{text " + std::string(kMaxGenericCommand, '1') + "}").empty());
}
