/*
 * Feeds bulletin board packets to the handler and checks the list of headers, the message windows
 * and the packets sent back. The fixture opens one board and keeps it open; a test then adds
 * messages as items plus summaries, asks for bodies or types into a post form. The board, the
 * lines and the wait for a body share global state: one flag tells that a body is awaited, and
 * each way the wait can end has to clear it. Calls to Sent whose result is ignored throw away
 * earlier packets, so the next check sees only its own.
 */
#include "windows/items/item_windows_fixture.h"

#include "app/core/strings.h"
#include "net/handlers/commerce.h"
#include "net/wire.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "text/font_manager.h"
#include "ui/gump_fixture.h"
#include "ui/input_control_gump.h"
#include "windows/commerce/bulletin_board_gump.h"
#include "windows/commerce/bulletin_message_gump.h"
#include "world/container.h"

namespace {

// The same serial as the 40000050 in the packets, since 80 is 0x50; the two must change together.
constexpr Serial kBoard = kItemSerialBit + 80;

class BulletinBoard : public ItemWindows {
protected:
    void SetUp() override
    {
        sandbox.UseSampleData();                        // for its fonts
        PutSolidGumpArt(files, 5401, {16, 16}, 0x1234); // the fold icon's place
        ItemWindows::SetUp();
        FontManager::startup();
        Drop(kBoard, kPouch, {101, 100, 0});
        // The player's name decides which messages count as the player's own, and it is the poster
        // of a new form.
        CApp::name = "Ann";
        gBBBodyPending = false;
        Handle("71 0000 00 40000050 426F61726400"); // opens "Board"
        Sent();
    }

    void TearDown() override
    {
        ItemWindows::TearDown();
        FontManager::shutdown();
    }

    // The two length bytes after the packet id are left at zero in these packets, so nothing here
    // depends on them.
    static void Handle(std::string_view hex)
    {
        const std::vector<uint8_t> bytes = FromHex(hex);
        HandleBulletinBoard(Packet(bytes));
    }

    static CBBGump* Board() { return static_cast<CBBGump*>(FindTopLevelGump(&CGump::IsBBGump)); }

    // A message on the board and its summary; the poster is Ann or Bob.
    void Message(int number, int parent = 0, bool ann = false)
    {
        // The item must be in the container before its summary arrives, because a summary without
        // its item adds no line.
        Pack(Item(number), kPebble, kBoard);
        // Each text has a length byte in front that counts its closing zero: 04 for Ann or Bob, 02
        // for the one-letter subject S.
        Handle(Format("71 0000 01 40000050 %08X %08X 04 %s00 02 5300 02 5400", Item(number), parent ? Item(parent) : 0,
                      ann ? "416E6E" : "426F62"));
    }

    // Works only while the board is open; the item is looked up first because lines are found by
    // object, not by serial.
    CBBLineGump* Line(int number) const { return Board()->LineOf(CObjectManager::FindObject(Item(number))); }

    // The tops of the visible lines, in list order.
    static std::vector<int> Shown()
    {
        std::vector<int> tops;
        for (const CBBLineGump* pLine : Board()->lines()) {
            if (pLine->visible)
                tops.push_back(pLine->position.y);
        }
        return tops;
    }

    // The expected tops of lines packed without gaps, 18 pixels each: Tops(159, 3) is 159, 177,
    // 195.
    static std::vector<int> Tops(int first, int count)
    {
        std::vector<int> tops;
        for (int i = 0; i < count; ++i)
            tops.push_back(first + 18 * i);
        return tops;
    }

    // No other message window may be open, as views and forms both answer to IsBBMsgGump and the
    // search could return the wrong one.
    static CBBMsgGump* OpenForm()
    {
        Board()->OpenPostForm(0, "");
        auto* pForm = static_cast<CBBMsgGump*>(FindTopLevelGump(&CGump::IsBBMsgGump));
        CGumpManager::SetFocus(pForm);
        return pForm;
    }

    static void Type(CBBMsgGump& form, std::string_view keys)
    {
        for (const char key : keys)
            form.HandleKeyPress(key == '<' ? int{GumpKey::Backspace} : key == '|' ? int{GumpKey::Enter} : int{key});
    }
};

} // namespace

TEST_F(BulletinBoard, RepliesArriveFoldedAndTheShownLinesStayOneLineApart)
{
    Message(1);
    Message(2);
    Message(3, 2);
    Message(4);
    Message(5, 2);
    const std::vector<CBBLineGump*>& lines = Board()->lines();
    ASSERT_EQ(lines.size(), 5u);
    // The list order is 1, 2, 3, 5, 4: replies sit right behind their parent even when a later
    // header came first. While folded they stay in the list but are hidden and take no room.
    EXPECT_EQ(lines[2], Line(3));
    EXPECT_EQ(lines[3], Line(5)) << "after its parent's earlier reply";
    EXPECT_EQ(Line(2)->replyState, CBBLineGump::kFolded);
    EXPECT_EQ(Shown(), Tops(159, 3));
    EXPECT_EQ(Line(4)->position.y, 159 + 2 * 18);

    // The point lies on the fold icon, which is 16 pixels square at the line's left end.
    Line(2)->TryFold({2, 2});
    EXPECT_EQ(Line(2)->replyState, CBBLineGump::kUnfolded);
    EXPECT_EQ(Shown(), Tops(159, 5));
    EXPECT_EQ(Line(3)->position.x, 129) << "indented";
    Line(2)->TryFold({40, 2}); // beside the fold icon
    EXPECT_EQ(Line(2)->replyState, CBBLineGump::kUnfolded);

    // Deleting the item is enough: its line leaves the list and the ones below close up.
    delete CObjectManager::FindObject(Item(3));
    EXPECT_EQ(Shown(), Tops(159, 4));
    delete CObjectManager::FindObject(Item(5));
    EXPECT_EQ(Line(2)->replyState, CBBLineGump::kNoReplies) << "its last reply went";
    EXPECT_EQ(Shown(), Tops(159, 3));

    Board()->ScrollDown();
    EXPECT_EQ(Board()->firstShown(), Line(2));
    EXPECT_EQ(Shown(), Tops(159, 2));
    delete CObjectManager::FindObject(Item(2));
    EXPECT_EQ(Board()->firstShown(), Line(4)) << "the next shown line takes the first place";
    EXPECT_EQ(Shown(), Tops(159, 1));
    // Lines scrolled past keep a position above the list, one line height up, so they still follow
    // the layout.
    EXPECT_EQ(Line(1)->position.y, 159 - 18);
}

TEST_F(BulletinBoard, ManyHeadersScrollAndTheListHidesWhatPassesItsBottom)
{
    for (int number = 1; number <= 12; ++number)
        Message(number);
    EXPECT_EQ(Shown(), Tops(159, 9)) << "(324 - 159) / 18 lines fit";
    for (int i = 0; i < 5; ++i)
        Board()->ScrollDown();
    EXPECT_EQ(Board()->firstShown(), Line(6));
    EXPECT_EQ(Shown(), Tops(159, 7));
    Board()->ScrollUp();
    EXPECT_EQ(Board()->firstShown(), Line(5));
}

TEST_F(BulletinBoard, OneBodyIsAskedForAtATimeAndEveryEndOfTheWaitIsSeen)
{
    Message(1);
    Message(2, 1);
    // The reply has to be unfolded before its line can be clicked.
    Line(1)->TryFold({2, 2});
    Sent();
    // Two full clicks at one point, beyond the fold icon, ask for the message.
    const auto doubleClick = [](CBBLineGump& line) {
        line.HandleLButtonDown({60, 5});
        line.HandleLButtonUp({60, 5});
        line.HandleLButtonDown({60, 5});
        line.HandleLButtonUp({60, 5});
    };
    doubleClick(*Line(2));
    doubleClick(*Line(1));
    EXPECT_EQ(Sent(), HexPackets({"71 000C 03 40000050 40000002"})) << "the second waits for the first";
    EXPECT_TRUE(gBBBodyPending);
    EXPECT_EQ(gBBReplyParent, Item(1));

    // Item 0x63 was never put in the world, so no window opens, but the wait must still end or no
    // further body could be asked for.
    Handle("71 0000 02 40000050 40000063 02 4100 02 4200 02 4300 0190 0000 00 00"); // a message that is not there
    EXPECT_FALSE(gBBBodyPending) << "an ignored body ends the wait too";
    EXPECT_FALSE(FindTopLevelGump(&CGump::IsBBMsgGump));

    doubleClick(*Line(2));
    // The tail holds the body: 02 lines, then 03 with "hi" and its zero, then 01 with a lone zero
    // for an empty line.
    Handle("71 0000 02 40000050 40000002 04 426F6200 02 5300 02 5400 0190 0000 01 0190 0021 02 03 686900 01 00");
    EXPECT_FALSE(gBBBodyPending);
    auto* pView = static_cast<CBBMsgGump*>(FindTopLevelGump(&CGump::IsBBMsgGump));
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->replyTo(), Item(1));
    EXPECT_EQ(pView->body(), (std::vector<std::string>{"hi", ""}));
    Sent();

    // A reply to the reply goes to the thread's first message.
    pView->Reply();
    // The view stays open beside the new form and is the same kind of gump, so form() has to tell
    // them apart.
    CBBMsgGump* pForm = nullptr;
    for (CGump* pGump : TopLevelGumps())
        pForm =
            pGump->IsBBMsgGump() && static_cast<CBBMsgGump*>(pGump)->form() ? static_cast<CBBMsgGump*>(pGump) : pForm;
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->replyTo(), Item(1));
    EXPECT_EQ(pForm->subjectField()->text(), "RE: S");

    // The flag is set by hand to stand for a request whose answer has not come.
    gBBBodyPending = true;
    delete Board();
    EXPECT_FALSE(gBBBodyPending) << "closing the board ends the wait";
    gBBBodyPending = true;
    Handle("71 0000 00 40000050 426F61726400");
    EXPECT_FALSE(gBBBodyPending) << "and so does opening one";
}

TEST_F(BulletinBoard, OnlyThePlayersOwnMessageWithoutRepliesCanBeRemoved)
{
    Message(1, 0, true);
    Message(2, 0, false);
    Sent();
    // Opens a view straight from a message, without the body packet, so that the poster's name can
    // be chosen freely.
    const auto view = [](int number, const char* pPoster) {
        return &OpenTopLevel<CBBMsgGump>(
            BBMessage{.pOwner = CObjectManager::FindObject(Item(number)), .poster = pPoster, .subject = "S"});
    };
    CBBMsgGump* pOwn = view(1, "Ann");
    EXPECT_EQ(view(2, "Bob")->removeButton(), nullptr);
    EXPECT_EQ(view(2, "ann")->removeButton(), nullptr) << "the name must match exactly";
    ASSERT_NE(pOwn->removeButton(), nullptr);
    pOwn->Remove();
    EXPECT_EQ(Sent(), HexPackets({"71 000C 06 40000050 40000001"}));
    EXPECT_NE(FindTopLevelGump(&CGump::IsBBMsgGump), nullptr) << "the view stays open";

    // The window opened earlier must lose its button when the reply arrives, not only windows
    // opened afterwards.
    Message(3, 1);
    EXPECT_EQ(pOwn->removeButton(), nullptr) << "a reply came";
    EXPECT_EQ(view(1, "Ann")->removeButton(), nullptr);
}

TEST_F(BulletinBoard, AnEmptyFormPostsAZeroSubjectAndNoLines)
{
    CBBMsgGump* pForm = OpenForm();
    ASSERT_NE(pForm, nullptr);
    EXPECT_TRUE(pForm->form());
    EXPECT_EQ(pForm->poster(), "Ann");
    const Weak<CGump> open = pForm;
    pForm->Post();
    EXPECT_FALSE(open);
    // After the board come a zero serial for no parent, a subject of length 1 holding only its
    // zero byte, and a count of 0 lines.
    EXPECT_EQ(Sent(), HexPackets({"71 000F 05 40000050 00000000 01 00 00"}));
}

TEST_F(BulletinBoard, TheBodyEditorSplitsJoinsAndWrapsLines)
{
    struct Case {
        const char* pKeys; // '|' is Enter, '<' Backspace
        std::vector<std::string> body;
        int line;
        int column;
    };
    const Case kCases[] = {
        {"ab|cd", {"ab", "cd"}, 1, 2},
        {"ab|cd<<<", {"ab"}, 0, 2}, // back to the end of the line above, which the empty line joins
        {"ab|<", {"ab"}, 0, 2},
        {"a<", {}, 0, 0}, // a body left with one empty line has none
        {"||x", {"", "", "x"}, 2, 1},
    };
    for (const Case& c : kCases) {
        // Each case needs a fresh form and deletes it afterwards, so that OpenForm finds the right
        // one next time.
        CBBMsgGump* pForm = OpenForm();
        Type(*pForm, c.pKeys);
        EXPECT_EQ(pForm->body(), c.body) << c.pKeys;
        EXPECT_EQ(pForm->caretLine(), c.line) << c.pKeys;
        EXPECT_EQ(pForm->caretColumn(), c.column) << c.pKeys;
        delete pForm;
    }

    CBBMsgGump* pForm = OpenForm();
    const std::string words = "the quick brown fox jumps over the lazy dog and runs away";
    // The text is longer than one line, with no blank where the two copies meet, so "awaythe" is
    // one word there.
    Type(*pForm, words + words);
    ASSERT_GT(pForm->body().size(), 1u);
    std::string joined;
    // Joining with a single blank restores the text only if each break fell on a blank and took
    // the place of it; a break inside a word would show as an extra blank.
    for (const std::string& line : pForm->body()) {
        EXPECT_LT(FontManager::CalcInfo(9, line).width, 214) << line;
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, words + words) << "wrapped at blanks, nothing lost";
    EXPECT_EQ(pForm->caretLine(), static_cast<int>(pForm->body().size()) - 1);
    EXPECT_EQ(pForm->caretColumn(), static_cast<int>(pForm->body().back().size()));

    // Words pushed down onto a line that has words already stay apart from them.
    pForm->HandleKeyPress(GumpKey::PageUp);
    // The caret goes to the very start, so the new words push the whole text along.
    pForm->HandleKeyPress(GumpKey::Home);
    Type(*pForm, "a few more words in front ");
    std::string pushed;
    for (const std::string& line : pForm->body())
        pushed += (pushed.empty() ? "" : " ") + line;
    EXPECT_EQ(pushed, "a few more words in front " + words + words);
    pForm->HandleKeyPress(GumpKey::PageDown);

    // The line that joins the one above and does not fit there stays where the caret is.
    pForm->HandleKeyPress(GumpKey::Home);
    pForm->HandleKeyPress(GumpKey::Backspace);
    for (const std::string& line : pForm->body())
        EXPECT_LT(FontManager::CalcInfo(9, line).width, 216) << line;
}

TEST_F(BulletinBoard, AFormHoldsAtMost79LinesOf80Characters)
{
    CBBMsgGump* pForm = OpenForm();
    // A hundred Enters would make 101 lines, but the count stops at 79.
    Type(*pForm, std::string(100, '|'));
    EXPECT_EQ(pForm->body().size(), 79u);
    Type(*pForm, "abc");
    EXPECT_EQ(pForm->body().size(), 79u) << "typing on the line after the last adds none";
    pForm->HandleKeyPress(GumpKey::PageUp);
    // Two hundred characters exceed two full lines of 80, so the limit on the count has to break
    // them.
    Type(*pForm, std::string(200, 'i')); // narrow enough that the width never breaks it
    EXPECT_EQ(pForm->body().size(), 79u);
    for (const std::string& line : pForm->body())
        EXPECT_LE(line.size(), 80u);
    EXPECT_EQ(pForm->body().back(), "") << "what would need an 80th line is lost";
}

TEST_F(BulletinBoard, ASummaryOfAMessageThatIsNotInTheWorldAddsNoLine)
{
    Handle(Format("71 0000 01 40000050 %08X 00000000 04 426F6200 02 5300 02 5400", Item(9)));
    EXPECT_TRUE(Board()->lines().empty());
    // A proper message afterwards shows that the ignored summary left the board working.
    Message(1);
    EXPECT_EQ(Board()->lines().size(), 1u);
}
