// The messenger's windows over the sample art, fed as the GM link feeds them.
#include "chat/gms_sock.h"
#include "chat/gms_test_link.h"
#include "chat/html_box.h"
#include "chat/messenger_gumps.h"
#include "chat/messenger_lists.h"
#include "chat/messenger_mail.h"
#include "chat/messenger_store.h"

#include "app/character_folder.h"
#include "app/core/strings.h"
#include "shared/base/hue.h"
#include "shared/base/settings.h"
#include "support/gallery.h"
#include "support/headless/devices.h"
#include "ui/button_gump.h"
#include "ui/gump_fixture.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Commands = std::vector<std::pair<int, std::u16string>>;
// Filled by Record with each command the messenger sends. Tests clear it just before the step they
// measure, so that a comparison of the whole vector also proves that nothing else was sent.
Commands gSent;

void Record(int type, std::u16string_view text)
{
    gSent.emplace_back(type, std::u16string(text));
}

// Three messages to Ann, from Cy, Dee and Cy again, and one to Bob; Cy's address is in the book.
constexpr std::u16string_view kList =
    u"11\r\nTo: \"Ann\" <ann@x>()\r\nFrom: \"Cy\" <cy@x>()\r\nDate: Thu Dec 30 12:00:00 1999 GMT\r\nSubject: Hello\r\n"
    u"12\r\nTo: \"Ann\" <ann@x>()\r\nFrom: \"Dee\" <dee@x>()\r\nDate: Thu Dec 30 13:00:00 1999 GMT\r\nSubject: Two\r\n"
    u"Read: 1\r\n"
    u"13\r\nTo: \"Ann\" <ann@x>()\r\nFrom: \"Cy\" <cy@x>()\r\nDate: Fri Dec 31 13:00:00 1999 GMT\r\nSubject: Three\r\n"
    u"14\r\nTo: \"Bob\" <bob@x>()\r\nFrom: \"Cy\" <cy@x>()\r\nDate: Sat Jan  1 10:00:00 2000 GMT\r\nSubject: Four\r\n";

// Sets up the globals the messenger reads, a loopback link and the command tap, then lets a test
// play the server through ListArrives, BookArrives and BodyArrives. The stores and windows are
// global as well, so TearDown has to undo what SetUp and the test left in them.
class Messenger : public GumpFixture {
protected:
    void SetUp() override
    {
        StartOnSampleData();
        HueManager::startup(); // a disabled button is drawn in a hue
        gSent.clear();
        // From here on commands are recorded in gSent as well as sent over the link.
        gMessengerCommandTap = Record;
        // These values turn up in the expected mail: the character and shard sign as Ann of Shard,
        // the number 77 makes the sender's address, and acct signs mail to a fixed entry.
        gAcctID = "acct";
        Servername = "Shard";
        CApp::name = "Ann";
        gMessengerAccountNumber = 77;
        link.emplace();
        ASSERT_TRUE(link->open());
    }
    void TearDown() override
    {
        link.reset();
        gMessengerCommandTap = nullptr;
        // Deleting a null pointer does nothing, so this also suits a test that has already deleted
        // the list. The address book goes with the list window.
        delete gMessageListGump.get();
        ClearMessageStore();
        ClearAddressBook();
        gMessengerState = MessengerState::NotAvailable;
        gMessengerAccountNumber = kNoMessengerAccount;
        GumpFixture::TearDown();
    }

    // The link's "/s", "/b" and "/r" replies.
    static void Reply(std::u16string_view command, std::u16string_view text)
    {
        // Two spaces part the command from its text. The closing null is added as a character,
        // because a null inside a string literal would end the literal's text and be lost.
        HandleGMSText(GMSWire(std::u16string(command) + u"  " + std::u16string(text) + u'\0'));
    }
    static void ListArrives(std::u16string_view text) { Reply(u"/s", text); }
    static void BookArrives(std::u16string_view text) { Reply(u"/b", text); }
    static void BodyArrives(std::u16string_view text) { Reply(u"/r", text); }

    MessageListGump& OpenList()
    {
        OpenMessageListGump();
        // An ASSERT would return without a value, which a function with a result may not do, so
        // this is an EXPECT.
        EXPECT_TRUE(gMessageListGump);
        auto& window = static_cast<MessageListGump&>(*gMessageListGump.get());
        // A fixed place and size keep the rows where PressRow can click them and give the position
        // checks a known start.
        window.position = {10, 10};
        window.SetSize(520, 400);
        return window;
    }

    static std::vector<CGump*> Rows(const CGump& list)
    {
        // The children come in drawing order, so they are sorted by height to make index 0 the top
        // row. The pointers hold only as long as the list keeps its rows: after a press the tests
        // call this again.
        std::vector<CGump*> rows;
        for (CGump* pChild : list.childrenBackToFront()) {
            if (dynamic_cast<CMessageTitleBox*>(pChild) || dynamic_cast<CMessageLineBox*>(pChild) ||
                dynamic_cast<CAddressLineBox*>(pChild))
                rows.push_back(pChild);
        }
        std::sort(rows.begin(), rows.end(), [](CGump* a, CGump* b) { return a->position.y < b->position.y; });
        return rows;
    }

    // The texts of a row's cells, left to right.
    static std::vector<std::u16string> Cells(const CGump& row)
    {
        // Each text is paired with its x, so that sorting the pairs puts the cells in order from
        // the left.
        std::vector<std::pair<int, std::u16string>> cells;
        for (CGump* pChild : row.children()) {
            if (auto* pCell = dynamic_cast<HTMLBox*>(pChild))
                cells.emplace_back(pCell->position.x, std::u16string(pCell->text()));
        }
        std::sort(cells.begin(), cells.end());
        std::vector<std::u16string> texts;
        for (auto& cell : cells)
            texts.push_back(std::move(cell.second));
        return texts;
    }

    // The point is 40 across and 6 down within the row, turned into screen coordinates for the
    // click.
    void PressRow(const CGump& row) { Click(row.GumpToScreenCoords({40, 6})); }

    static void Confirm(HTMLGump& window)
    {
        for (CGump* pChild : window.children()) {
            if (auto* pQuestion = dynamic_cast<HTMLYesNoGump*>(pChild)) {
                // Return at once: the answer deletes the question and can delete the window too,
                // as with a read window whose message is deleted, so the loop must not touch the
                // children again.
                pQuestion->HandleButtonPress(StandardButton::Confirm);
                return;
            }
        }
        // Marks the test as failed but lets it run on, since the caller's own checks follow.
        ADD_FAILURE() << "no question";
    }

    // Optional so that SetUp can build the link after the globals are set, and TearDown can end it
    // before they are put back.
    std::optional<LoopbackGMSLink> link;
};

TEST_F(Messenger, TheListShowsItsGroupsAndASecondPressReadsTheMessage)
{
    MessageListGump& window = OpenList();
    // Opening the window with nothing loaded asks for the list, once.
    EXPECT_EQ(gSent, (Commands{{MessengerCommand::List, u""}}));
    ListArrives(kList);
    CMessageListBox& list = *window.pList;
    std::vector<CGump*> rows = Rows(list);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Cells(*rows[0]), (std::vector<std::u16string>{u"3 Messages for Ann"}));
    EXPECT_EQ(Cells(*rows[1]), (std::vector<std::u16string>{u"1 Message for Bob"}));
    DrawFrame();
    EXPECT_TRUE(window.button(MessengerAction::Reply)->disabled) << "nothing is selected";
    EXPECT_FALSE(window.button(MessengerAction::New)->disabled);

    // The first press on a title opens its group and selects the group's first message. The rows
    // are then Ann's title, her three messages and Bob's title, five in all.
    PressRow(*rows[0]);
    rows = Rows(list);
    ASSERT_EQ(rows.size(), 5u) << "Ann's group opens under its title";
    EXPECT_EQ(Cells(*rows[1]), (std::vector<std::u16string>{u"Cy", u"Hello", u"12/30/99"}));
    EXPECT_EQ(Cells(*rows[3]), (std::vector<std::u16string>{u"Cy", u"Three", u"12/31/99"}));
    EXPECT_EQ(list.firstSelected, 0);
    DrawFrame();
    SaveScreenToGallery("messenger_list");
    EXPECT_FALSE(window.button(MessengerAction::Reply)->disabled);

    gSent.clear();
    // Row 1 is message 11, which opening the group has already selected, so this press counts as
    // the second one and asks for the body.
    PressRow(*Rows(list)[1]);
    EXPECT_EQ(gSent, (Commands{{MessengerCommand::Body, u"11"}})) << "the body is asked for";
    // The tap sees the command before it is put on the wire, so the link's own record shows that
    // it really went out.
    EXPECT_NE(link->Heard().find(u"/r 11\r\n"), std::u16string::npos);
    EXPECT_FALSE(gReadMessageGump);

    // The reply starts with the message number, then come the headers, an empty line, the text and
    // a line with a lone dot. The headers and the dot must not show up in the window.
    BodyArrives(u"11\r\nTo: Ann\r\n\r\nDear Ann,\nthe <B>forge</B> is hot.\r\n.\r\n");
    ASSERT_TRUE(gReadMessageGump);
    // text() gives the run before the bold word only, so it stops after the space.
    EXPECT_EQ(gReadMessageGump->pBodyView->text(), u"Dear Ann,\nthe ");
    EXPECT_EQ(gReadMessageGump->date, u"12/30/99");
    EXPECT_EQ(gReadMessageGump->position, window.position);
    EXPECT_EQ(MessageAt(0)->read, 1);
    // Opening the message marks it as read in the store and tells the server, with the number
    // followed by the new value 1.
    EXPECT_EQ(gSent.back(), (std::pair<int, std::u16string>{MessengerCommand::MarkRead, u"11 1"}));
    DrawFrame();
    SaveScreenToGallery("messenger_read");

    gGMSSock->Close();
    // The list finds out about the closed link when it is drawn again, and then drops its rows.
    list.Redraw();
    EXPECT_EQ(gMessengerState, MessengerState::NotAvailable) << "a closed link makes the store stale";
    EXPECT_TRUE(Rows(list).empty());
}

TEST_F(Messenger, TitlesAboveAndBelowTheOpenGroupAreCappedApart)
{
    MessageListGump& window = OpenList();
    std::u16string text;
    for (int i = 0; i < 800; ++i) {
        // Three digits make the names N000 to N799, so order by letters and order by number agree.
        // Each message has a receiver of its own, which gives 800 groups of one.
        const std::u16string name = u"N" + Widen(Format("%03d", i));
        text += Widen(std::to_string(i + 1)) + u"\r\nTo: \"" + name + u"\" <x@x>()\r\n";
    }
    ListArrives(text);
    CMessageListBox& list = *window.pList;
    // Selecting message 400 opens its group without a click and leaves 400 titles above it, 0 to
    // 399, and 399 below, 401 to 799.
    list.firstSelected = list.lastSelected = 400;
    // Room for 830 rows, more than the 801 expected, so that the height of the list hides none.
    // Setting the rectangle also builds the rows anew, with the selection just made.
    list.SetRect(Rect::At(list.position, {300, 830 * kMessengerRowHeight}));
    std::vector<CGump*> rows = Rows(list);
    EXPECT_EQ(rows.size(), 801u) << "400 titles above, the open group's title and message, 399 below";
    // With -1 no group is open and all 800 titles count as above, where they are cut to 500.
    // Before, neither 400 nor 399 reached that limit, though their sum did.
    list.firstSelected = list.lastSelected = -1;
    list.Redraw();
    EXPECT_EQ(Rows(list).size(), 500u) << "with nothing open, every title is above";
}

TEST_F(Messenger, AListSavedMinimisedReopensAsItsIconWhereItWasSaved)
{
    const bool savedArrange = gAutoArrangeMinimized;
    // Arranging is switched on because it would put a minimised window on the icon grid; the saved
    // place has to win over it.
    gAutoArrangeMinimized = true;
    gMessageListPlace = {.area = Rect::At({300, 200}, {400, 300}), .minimised = true};
    OpenMessageListGump();
    ASSERT_TRUE(gMessageListGump);
    CGump& window = *gMessageListGump;
    EXPECT_TRUE(window.minimised);
    EXPECT_EQ(window.position, (Point{300, 200})) << "not on the icon grid";
    OpenMessageListGump();
    EXPECT_FALSE(window.minimised) << "opening it again restores it";
    EXPECT_EQ(window.position, (Point{120, 90})) << "at the list's own place, not the icon's";
    // The saved place and the arrange setting are globals, so they are put back for the tests that
    // follow.
    gMessageListPlace = {};
    gAutoArrangeMinimized = savedArrange;
}

TEST_F(Messenger, ABodyOpensItsWindowOverTheWindowThatAskedLast)
{
    MessageListGump& window = OpenList();
    ListArrives(kList);
    window.pList->firstSelected = window.pList->lastSelected = 0;
    // The body of message 11 has not come yet, so this press only asks for it. The press in the
    // read window below asks later and becomes the one that the reply serves.
    window.HandleButtonPress(MessengerAction::Reply);
    // The 3 is the place in the store, which holds message 14. The window stands at 60, 40 and not
    // at the list's 10, 10, so the position check can tell the two apart.
    ReadMessageGump& read = OpenTopLevel<ReadMessageGump>(&window, Point{60, 40}, Size{450, 300}, 3);
    read.HandleButtonPress(MessengerAction::Reply);
    EXPECT_EQ(gSent.back(), (std::pair<int, std::u16string>{MessengerCommand::Body, u"14"}));
    BodyArrives(u"14\r\n\r\nFour\r\n.\r\n");
    ASSERT_TRUE(gComposeGump);
    EXPECT_EQ(gComposeGump->title, u"Reply To Message");
    EXPECT_EQ(gComposeGump->position, read.position) << "over the read window, not the list";
    EXPECT_EQ(gComposeGump->pSubjectBox->text(), u"Re: Four");
    DrawFrame();
    EXPECT_TRUE(read.button(MessengerAction::Reply)->disabled) << "while a message is written";
    EXPECT_FALSE(read.button(MessengerAction::DeleteMessage)->disabled);
}

TEST_F(Messenger, AReplyGoesToTheSenderWithTheQuoteAndAnEmptyTextForTheUntouchedPrompt)
{
    MessageListGump& window = OpenList();
    BookArrives(u"<cy@x> \"Cy\" (smith)\r\n<dee@x> \"Dee\" ()\r\n.\r\n");
    ListArrives(kList);
    // Stores the body beforehand, so that Reply opens its window at once instead of waiting for an
    // answer from the server.
    ParseMessengerData(u"11\r\n\r\nSee you\r\n.\r\n");
    window.pList->firstSelected = window.pList->lastSelected = 0;
    window.HandleButtonPress(MessengerAction::Reply);
    auto* pCompose = dynamic_cast<ComposeMessageGump*>(gComposeGump.get());
    ASSERT_TRUE(pCompose);
    EXPECT_EQ(pCompose->to, u"Cy (smith)");
    EXPECT_EQ(pCompose->from, u"Ann of Shard");
    EXPECT_EQ(pCompose->position, (window.position + Point{5, 5}));
    DrawFrame();
    SaveScreenToGallery("messenger_reply");
    // The toggle's label lies on a plate of the input's black, which must not be a hole in the frame.
    const CButtonGump& toggle = *pCompose->button(StandardButton::Toggle);
    const PixelView picture = pCompose->frames[0];
    // Reads the drawn frame 4 pixels to the right of the toggle and one row below its top, a point
    // on the plate.
    EXPECT_EQ(picture.row(toggle.position.y + 1)[toggle.position.x + toggle.size.width + 4], 1);
    EXPECT_TRUE(window.button(MessengerAction::New)->disabled) << "while a message is written";
    EXPECT_FALSE(pCompose->button(MessengerAction::WriteTo)->disabled);

    // The book is read again under the open window, and Cy's entry moves.
    BookArrives(u"<aa@x> \"Al\" ()\r\n<cy@x> \"Cy\" (smith)\r\n.\r\n");
    gSent.clear();
    // Cy was entry 0 when the window opened and is entry 1 now, behind Al. Had the window kept
    // only the old index, the mail would go to Al.
    pCompose->HandleButtonPress(MessengerAction::WriteTo);
    EXPECT_FALSE(gComposeGump);
    // The quoted run holds the quote's own line breaks, before, in its text and after.
    const std::u16string expected = u"To: <cy@x> \"Cy\" (smith)\r\nFrom: <77@example.invalid> \"Ann of Shard\"\r\n"
                                    u"Subject: Re: Hello\r\n\r\n<BQ>\nSee you\n\n\n</BQ>";
    // Nothing was typed, so the prompt in the body is left out and the quote makes up the whole
    // text.
    EXPECT_EQ(gSent, (Commands{{MessengerCommand::Mail, expected}}));
}

TEST_F(Messenger, WithoutTheQuoteOnlyTheTypedTextGoesAndAStrangerHasNoRecipient)
{
    MessageListGump& window = OpenList();
    ListArrives(kList);
    ParseMessengerData(u"11\r\n\r\nSee you\r\n.\r\n");
    window.pList->firstSelected = window.pList->lastSelected = 0;
    // A forwarded message starts without a receiver, unlike a reply, so the box shows its prompt
    // and the mail cannot be sent yet.
    window.HandleButtonPress(MessengerAction::Forward);
    auto* pCompose = dynamic_cast<ComposeMessageGump*>(gComposeGump.get());
    ASSERT_TRUE(pCompose);
    ASSERT_TRUE(pCompose->pToBox);
    EXPECT_EQ(pCompose->pToBox->text(), u"[Click here to select recipient.]");
    DrawFrame();
    EXPECT_TRUE(pCompose->button(MessengerAction::WriteTo)->disabled);

    BookArrives(u"<eve@x> \"Eve\" (\x02)\r\n.\r\n");
    // Gives the window the answer a picker would give: the last argument is the index in the book,
    // and entry 0 is Eve.
    pCompose->HandleDialogResult(MessengerAction::Recipient, {}, 0);
    EXPECT_EQ(pCompose->pToBox->text(), u"Eve");
    EXPECT_EQ(pCompose->from, u"acct") << "a fixed entry is signed with the account";
    pCompose->HandleButtonPress(StandardButton::Toggle);
    // With the quote off, the stored body of message 11 must not appear in the mail below.
    EXPECT_FALSE(pCompose->includeQuote);
    // The prompt has to make way for what is typed: the mail ends in Ok and nothing else.
    pCompose->pBodyView->TakeFocus();
    pCompose->pBodyView->HandleKeyPress('O');
    pCompose->pBodyView->HandleKeyPress('k');
    gSent.clear();
    pCompose->HandleButtonPress(MessengerAction::WriteTo);
    EXPECT_EQ(gSent, (Commands{{MessengerCommand::Mail, u"To: <eve@x> \"Eve\" (\x02)\r\nFrom: <77@example.invalid> "
                                                        u"\"acct\"\r\nSubject: Fwd: Hello\r\n\r\nOk"}}));
}

TEST_F(Messenger, ANewMessageNeedsItsBodyAndHeadersTakeNoLineBreaks)
{
    BookArrives(u"<cy@x> \"Cy\" (smith)\r\n.\r\n");
    MessageListGump& window = OpenList();
    window.HandleButtonPress(MessengerAction::New);
    auto* pCompose = dynamic_cast<ComposeMessageGump*>(gComposeGump.get());
    ASSERT_TRUE(pCompose);
    pCompose->HandleButtonPress(MessengerAction::Recipient);
    ASSERT_TRUE(gAddressPickerGump);
    DrawFrame();
    SaveScreenToGallery("messenger_picker");
    ASSERT_EQ(Rows(*gAddressPickerGump->pList).size(), 1u);
    // The book is replaced while the picker is open, so the picker has to build its rows again
    // from the new entries.
    BookArrives(u"<cy@x> \"Cy\" (smith)\r\n<dee@x> \"Dee\" ()\r\n.\r\n");
    ASSERT_EQ(Rows(*gAddressPickerGump->pList).size(), 2u) << "an open picker shows the new book";
    gAddressPickerGump->pList->selected = 0;
    gAddressPickerGump->HandleButtonPress(StandardButton::Confirm);
    EXPECT_FALSE(gAddressPickerGump);
    EXPECT_EQ(pCompose->Recipient(), 0);
    DrawFrame();
    SaveScreenToGallery("messenger_compose");
    EXPECT_TRUE(pCompose->button(MessengerAction::WriteTo)->disabled) << "the body is still its prompt";
    gSent.clear();
    // The press is handed straight to the window, past the disabled button, so the handler itself
    // has to refuse to send.
    pCompose->HandleButtonPress(MessengerAction::WriteTo);
    EXPECT_TRUE(gSent.empty());

    // Tab leads into the body, whose prompt is then replaced by the typed x.
    pCompose->HandleTab();
    pCompose->pBodyView->HandleKeyPress('x');
    // Changed while the window is open, and the new name still appears in the mail, so the
    // signature is made at sending. The carriage return and the line feed each turn into a space,
    // which keeps the rest of the name inside the From line.
    Servername = "Evil\r\nBcc: all";
    pCompose->HandleButtonPress(MessengerAction::WriteTo);
    EXPECT_EQ(gSent, (Commands{{MessengerCommand::Mail, u"To: <cy@x> \"Cy\" (smith)\r\nFrom: <77@example.invalid> "
                                                        u"\"Ann of Evil  Bcc: all\"\r\nSubject: \r\n\r\nx"}}));
}

TEST_F(Messenger, DeletingARangeSendsEachNumberAndAnOpenWindowKeepsToItsMessage)
{
    MessageListGump& window = OpenList();
    ListArrives(kList);
    PressRow(*Rows(*window.pList)[0]);
    // With shift held, the press on row 3 extends the selection from message 0 to message 2, as
    // row 0 is the title. The device state is global, so shift must be let go again.
    headless::gDevices.modifiers.shift = true;
    PressRow(*Rows(*window.pList)[3]);
    headless::gDevices.modifiers.shift = false;
    EXPECT_EQ(window.pList->lastSelected, 2);
    gSent.clear();
    window.HandleButtonPress(MessengerAction::DeleteMessage);
    Confirm(window);
    EXPECT_EQ(gSent, (Commands{{MessengerCommand::DeleteMessage, u"11"},
                               {MessengerCommand::DeleteMessage, u"12"},
                               {MessengerCommand::DeleteMessage, u"13"}}));
    // The messages leave the store as soon as the commands are sent, without waiting for a new
    // list, and message 14 moves up to place 0.
    ASSERT_EQ(MessageCount(), 1);
    EXPECT_EQ(MessageAt(0)->number, 14);

    // A read window whose message moves in a new list deletes that message, and one whose message went, nothing.
    ListArrives(kList);
    OpenTopLevel<ReadMessageGump>(&window, Point{10, 10}, Size{450, 300}, 3);
    // Message 1 at the front moves message 14 from place 3 to place 4. Place 3 now holds 13, so a
    // window that kept only its place would delete the wrong message.
    ListArrives(std::u16string(u"1\r\nTo: \"Al\" <al@x>()\r\n") + std::u16string(kList));
    gSent.clear();
    gReadMessageGump->HandleButtonPress(MessengerAction::DeleteMessage);
    Confirm(*gReadMessageGump);
    EXPECT_EQ(gSent, (Commands{{MessengerCommand::DeleteMessage, u"14"}}));
    EXPECT_FALSE(gReadMessageGump);
    EXPECT_EQ(FindMessage(14), -1);
    // The new first message is untouched.
    EXPECT_EQ(FindMessage(1), 0);
}

TEST_F(Messenger, AGreetingCardGoesWithItsEntryAndTheBookEditsDescriptions)
{
    BookArrives(u"<cy@x> \"Cy\" (smith)\r\n<gm@x> \"Help\" (\x01)\r\n.\r\n");
    MessageListGump& window = OpenList();
    ListArrives(kList);
    window.pList->firstSelected = window.pList->lastSelected = 1; // from Dee, who is not in the book
    gSent.clear();
    // Dee has no entry, so no card command goes out: the message leaves the store and the list is
    // asked for again.
    window.HandleButtonPress(MessengerAction::DeleteCard);
    Confirm(window);
    EXPECT_EQ(gSent, (Commands{{MessengerCommand::List, u""}}));
    EXPECT_EQ(FindMessage(12), -1);

    window.pList->firstSelected = window.pList->lastSelected = 0; // from Cy
    gSent.clear();
    window.HandleButtonPress(MessengerAction::DeleteCard);
    DrawFrame();
    SaveScreenToGallery("messenger_card_question");
    Confirm(window);
    // Cy does have an entry, so it is sent along in full before the list is asked for, and it
    // leaves the book at once.
    EXPECT_EQ(gSent,
              (Commands{{MessengerCommand::DeleteGivenCard, u"<cy@x> \"Cy\" (smith)"}, {MessengerCommand::List, u""}}));
    ASSERT_EQ(AddressCount(), 1);

    BookArrives(u"<cy@x> \"Cy\" (smith)\r\n<gm@x> \"Help\" (\x01)\r\n.\r\n");
    window.position = {0, 0};
    window.SetSize(400, 300); // the book, at least 400 high, then fits the screen
    window.HandleButtonPress(MessengerAction::AddressBook);
    ASSERT_TRUE(gAddressBookGump);
    AddressBookGump& book = *gAddressBookGump;
    std::vector<CGump*> rows = Rows(*book.pList);
    ASSERT_EQ(rows.size(), 2u);
    // Help comes second in the book but first in the window, so a row's place is not the index of
    // its entry. A fixed entry shows its name without a description.
    EXPECT_EQ(Cells(*rows[0]), (std::vector<std::u16string>{u"Help"}));
    EXPECT_EQ(Cells(*rows[1]), (std::vector<std::u16string>{u"Cy (smith)"}));
    PressRow(*rows[0]);
    DrawFrame();
    EXPECT_TRUE(book.button(MessengerAction::EditDescription)->disabled) << "a fixed entry";
    EXPECT_FALSE(book.button(MessengerAction::WriteTo)->disabled);
    PressRow(*Rows(*book.pList)[1]);
    DrawFrame();
    SaveScreenToGallery("messenger_address_book");
    EXPECT_FALSE(book.button(MessengerAction::EditDescription)->disabled);
    book.HandleButtonPress(MessengerAction::EditDescription);
    // Cleared after the dialog is opened, so that only the command caused by its answer is
    // compared.
    gSent.clear();
    book.HandleDialogResult(MessengerAction::EditDescription, u"the smith", 0);
    // The command names the account's own address first, then the entry with its new description
    // in the brackets.
    EXPECT_EQ(gSent, (Commands{{MessengerCommand::Describe, u"<77@example.invalid> <cy@x> \"Cy\" (the smith)"}}));

    BookArrives(u"<cy@x> \"Cy\" (smith)\r\n<dee@x> \"Dee\" ()\r\n<gm@x> \"Help\" (\x01)\r\n.\r\n");
    EXPECT_EQ(Rows(*book.pList).size(), 3u) << "an open book shows the new entries";
    // With Dee's message gone, those that can still be in the list are all from Cy, so the first
    // one will do whichever it is.
    window.pList->firstSelected = window.pList->lastSelected = 0; // from Cy again
    window.HandleButtonPress(MessengerAction::DeleteCard);
    Confirm(window);
    EXPECT_EQ(Rows(*book.pList).size(), 2u) << "and loses the entry whose card went";
    window.HandleButtonPress(MessengerAction::AddressBook);
    EXPECT_NE(gAddressBookGump.get(), &book) << "a second book replaces the first";
    // The address book belongs to the list window and has to go when that window does.
    delete gMessageListGump.get();
    EXPECT_FALSE(gAddressBookGump);
}

TEST_F(Messenger, PreparedMailIsSentAtOnceOrOpensItsWindow)
{
    const std::u16string sender = u"help";
    // No window is open here, and the mail goes out directly. The sender's name takes the place of
    // the account number in the address, the account signs, and the line break in the subject
    // becomes two spaces.
    SendMessengerMail(false, u"desk@x", u"Desk", true, false, u"Stuck\r\nX: y", false, u"I am stuck.", u"Help Email",
                      &sender);
    EXPECT_EQ(gSent,
              (Commands{{MessengerCommand::Mail, u"To: <desk@x> \"Desk\" (dummy)\r\nFrom: <help@example.invalid> "
                                                 u"\"acct\"\r\nSubject: Stuck  X: y\r\n\r\nI am stuck."}}));

    OpenList();
    gSent.clear();
    // Without a sender the address falls back to the account number 77, and without a title the
    // window is called Send Message.
    SendMessengerMail(false, u"desk@x", u"Desk", false, true, {}, true, {}, {}, nullptr);
    auto* pSend = dynamic_cast<SendMessageGump*>(gComposeGump.get());
    ASSERT_TRUE(pSend);
    EXPECT_EQ(pSend->title, u"Send Message");
    EXPECT_EQ(pSend->to, u"Desk");
    DrawFrame();
    // The text is still missing, so sending has to wait until something is typed in the body.
    EXPECT_TRUE(pSend->button(MessengerAction::WriteTo)->disabled);
    pSend->HandleTab();
    pSend->pBodyView->HandleKeyPress('z');
    pSend->HandleButtonPress(MessengerAction::WriteTo);
    EXPECT_EQ(gSent, (Commands{{MessengerCommand::Mail, u"To: <desk@x> \"Desk\" (dummy)\r\nFrom: <77@example.invalid> "
                                                        u"\"Ann of Shard\"\r\nSubject: \r\n\r\nz"}}));
    // A mail that was sent closes its window.
    EXPECT_FALSE(gComposeGump);
}

} // namespace
