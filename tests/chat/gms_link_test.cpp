/*
 * Plays the GM service against the chat link: a test writes UTF-16 lines into the service's end of
 * a loopback connection, and the link polls, parses and acts on windows and messenger state. What
 * the link answers is read back through Heard, which empties its queue first, so that each
 * expectation covers just the output since the last call. The later tests need no connection and
 * call the formatter, the output queue, the line splitter, the reconnect timer and the mail
 * composer directly. Much of the state is global, so tests put back what they change.
 */
#include "chat/gms_sock.h"

#include "app/character_folder.h"
#include "chat/browser_gump.h"
#include "chat/gm_chat.h"
#include "chat/gms_test_link.h"
#include "chat/html_box.h"
#include "chat/html_gump.h"
#include "chat/messenger_store.h"
#include "net/client_sock.h"
#include "net/login_lists.h"
#include "net/wire.h"
#include "platform/clock.h"
#include "render/back_buffer.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "support/gallery.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "text/language_manager.h"
#include "text/text_manager.h"
#include "ui/gump_fixture.h"
#include "ui/icon_grid.h"

#include <optional>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// The client's link over a loopback connection, with the service's end of it held by the test.
class GMSLink : public GumpFixture {
protected:
    void SetUp() override
    {
        StartOnSampleData();
        LanguageManager::startup();
        link.emplace();
        ASSERT_TRUE(link->open());
    }

    // The chat window goes before the link, since closing it sends an "/e" line through gGMSSock.
    // Deleting a null pointer does nothing, so tests without a chat pass here too. The language
    // manager goes last, mirroring SetUp.
    void TearDown() override
    {
        delete gGMChatGump.get();
        link.reset();
        GumpFixture::TearDown();
        LanguageManager::shutdown();
    }

    static constexpr int kPatience = LoopbackGMSLink::kPatience;
    void Send(const std::vector<uint8_t>& bytes) { link->Send(bytes); }
    void Say(std::u16string_view line) { link->Say(line); }
    std::u16string Heard() { return link->Heard(); }

    // Opens the chat that the "7 Name" lines of the tests address. Heard is called for its side
    // effect: it takes the opening announcements off the connection, so a later Heard returns just
    // what the test provoked.
    GMChatGump& OpenChat()
    {
        gGMChatNumber = 7;
        gGMChatName = u"Name";
        OpenGMChatGump();
        EXPECT_TRUE(gGMChatGump);
        Heard();
        return *gGMChatGump;
    }

    std::optional<LoopbackGMSLink> link;
};

// Null means either no HTML gump or one with another label, so a false result rules out just the
// dialog asked for.
HTMLGump* FindDialog(const char* pLabel)
{
    CGump* pGump = FindTopLevelGump(&CGump::IsHTMLGump);
    return pGump && std::string_view(pGump->typeLabel) == pLabel ? dynamic_cast<HTMLGump*>(pGump) : nullptr;
}

TEST_F(GMSLink, ARequestInTwoPiecesAsksAndTheChatItOpensSendsTypedLinesUntilTheGMEndsIt)
{
    // The s suffix keeps the embedded zero character, which ends the line on the wire. Eleven
    // characters make 22 bytes.
    const std::vector<uint8_t> request = GMSWire(u"/i  7 Name\0"s);
    // Five bytes are '/', 'i' and the low byte of the first blank. The link has to keep the odd
    // byte until the rest arrives.
    Send({request.begin(), request.begin() + 5});
    EXPECT_FALSE(FindDialog("HTMLYesNoGump")) << "half a line, ending in half a character, waits";
    Send({request.begin() + 5, request.end()});

    HTMLGump* pQuestion = FindDialog("HTMLYesNoGump");
    ASSERT_TRUE(pQuestion);
    EXPECT_EQ(pQuestion->bodyText, u"A GM is requesting a chat session.");
    // The text does not fit between the corners of the small size.
    EXPECT_EQ(pQuestion->size, (Size{260, 190}));
    // The dialog is centred on the screen, by the same size as checked above.
    EXPECT_EQ(pQuestion->position, (Point{(gScreenWidth - 260) / 2, (gScreenHeight - 190) / 2}));
    DrawFrame();
    SaveScreenToGallery("gm_chat_request");
    pQuestion->HandleButtonPress(StandardButton::Confirm);

    ASSERT_TRUE(gGMChatGump);
    EXPECT_EQ(gGMChatGump->chatNumber(), 7);
    EXPECT_EQ(gGMChatGump->gmName(), u"Name");
    EXPECT_EQ(Heard(), u"/i 7 Name\r\n\0/i 7 Name\r\n\0"s) << "the window and its opener both say so";

    for (const char16_t c : u"hi there")
        gGMChatGump->HandleKeyPress(c);
    gGMChatGump->HandleKeyPress(GumpKey::Enter);
    EXPECT_EQ(Heard(), u"/m 7 Name hi there\r\n\0"s);
    EXPECT_EQ(gGMChatGump->input().GetInputText(), u"");

    Say(u"/m  7 Name Hello");
    ASSERT_TRUE(gGMChatGump);
    const ChatLine& hello = gGMChatGump->conversation().lines().back();
    EXPECT_EQ(hello.text, u"Name: Hello");
    // Both ends of the name's range are inclusive: "Name" covers characters 0 to 3, and the colon
    // at 4 is outside it.
    EXPECT_EQ(hello.nameFirst, 0);
    EXPECT_EQ(hello.nameLast, 3);
    // Copied now, because the next line from the service deletes the window and the notice must
    // appear centred over the place it had.
    const Rect chat = Rect::At(gGMChatGump->position, gGMChatGump->size);

    Say(u"/e  7 Name");
    EXPECT_FALSE(gGMChatGump);
    HTMLGump* pNotice = FindDialog("HTMLNoticeGump");
    ASSERT_TRUE(pNotice);
    EXPECT_EQ(pNotice->bodyText, u"The GM has ended this chat session.");
    EXPECT_EQ(Rect::At(pNotice->position, pNotice->size).centre(), chat.centre());
    EXPECT_EQ(pNotice->size, (Size{260, 190}));
    EXPECT_EQ(Heard(), u"/e 7 Name\r\n\0"s) << "closing the window ends the chat, though the GM ended it first";
    DrawFrame();
    SaveScreenToGallery("gm_chat_ended");
}

TEST_F(GMSLink, LinesOfOneReadAreHandledInOrderWhateverTheCaseOfTheirCommand)
{
    GMChatGump& chat = OpenChat();
    // Four pieces in one read. A run of zero characters separates lines just as one does, "/z"
    // adds nothing to the conversation, and "/mx" has no terminator yet and so stays in the input.
    Send(GMSWire(u"/M  7 Name one\0\0\0/m  7 Name two\0/z  7 Name three\0/mx"s));
    std::vector<std::u16string> said;
    for (const ChatLine& line : chat.conversation().lines())
        said.push_back(line.text);
    EXPECT_EQ(said, (std::vector<std::u16string>{u"Welcome to Zorlan Online GM chat!", u"Name: one", u"Name: two"}));
    // Two zero bytes are one UTF-16 terminator. They complete the waiting "/mx", which adds an
    // empty line to the conversation.
    Send({0, 0});
    EXPECT_EQ(chat.conversation().lines().back().text, u"") << "too short for an argument"
                                                            << "its terminator came in a read of its own";

    // The name takes one word after the number; the words behind it belong to the message.
    Say(u"/m  7 Name of Many Words");
    EXPECT_EQ(chat.conversation().lines().back().text, u"Name: of Many Words");

    Say(u"/i  9 Other");
    EXPECT_EQ(gGMChatNumber, 7) << "a request while the chat is open changes nothing";
    EXPECT_FALSE(FindDialog("HTMLYesNoGump"));
}

TEST_F(GMSLink, AChatSavedMinimisedReopensAsItsIconWhereItWasSaved)
{
    // The setting is global and outlives the test, so its value is put back at the end.
    const bool savedArrange = gAutoArrangeMinimized;
    gAutoArrangeMinimized = true;
    // Set before the chat opens, since opening takes both the place and the minimised state from
    // here. Arranging is on, so an icon that ignored the saved place would land on the grid
    // instead.
    gGMChatPlace = {.area = Rect::At({300, 200}, {400, 300}), .minimised = true};
    GMChatGump& chat = OpenChat();
    EXPECT_TRUE(chat.minimised);
    EXPECT_EQ(chat.position, (Point{300, 200})) << "not on the icon grid";
    RestoreGump(chat);
    EXPECT_EQ(chat.position, (Point{0, 0})) << "not at the icon's place";
    EXPECT_EQ(chat.size, (Size{400, 300}));
    // The reference is dead after this. The chat has to be gone before another window can take its
    // place as the open one.
    delete &chat;

    // Built directly, without OpenGMChatGump, to show that constructing the window is enough to
    // set gGMChatGump. TearDown deletes it through that pointer.
    GMChatGump& made = OpenTopLevel<GMChatGump>(Rect::At({10, 10}, {300, 200}), 8, u"Other");
    EXPECT_EQ(gGMChatGump.get(), &made) << "the window itself is the open chat";
    gGMChatPlace = {};
    gAutoArrangeMinimized = savedArrange;
}

TEST_F(GMSLink, TheServiceDrivesTheBrowserAndTheMessengerState)
{
    Say(u"/h  <B>page</B>");
    EXPECT_FALSE(gBrowserGump) << "a page without its window is dropped";
    OpenBrowserGump();
    ASSERT_TRUE(gBrowserGump);
    // Drops whatever opening the browser sent, so that the Heard further down sees just the answer
    // to "/p".
    Heard();
    Say(u"/H  A page");
    EXPECT_EQ(gBrowserGump->pBodyView->text(), u"A page");
    Say(u"/f");
    EXPECT_EQ(gBrowserGump->pBodyView->text(), u"Cannot load the requested page.");

    // Just a zero character ends a line, so the "/s " behind the CR LF is no second command; it is
    // cut off with the rest of the text.
    Say(u"/K Rain tonight\r\n/s ");
    ASSERT_FALSE(TextManager::JournalLines().empty());
    EXPECT_EQ(TextManager::JournalLines().back().wideText, u"Rain tonight") << "a system line, cut at its end";
    EXPECT_EQ(TextManager::JournalLines().back().hue, 43);

    // This line makes the link ask for the message list: it sends "/s" and waits, until the
    // service's own "/s" makes the state Ready.
    Say(u"/p");
    EXPECT_EQ(gMessengerState, MessengerState::Waiting);
    EXPECT_EQ(Heard(), u"/s \r\n\0"s);
    Say(u"/S  ");
    EXPECT_EQ(gMessengerState, MessengerState::Ready);
    gMessengerState = MessengerState::NotAvailable;
}

TEST_F(GMSLink, AFullBufferWithoutALineIsDroppedAndTheLinkReadsOn)
{
    GMChatGump& chat = OpenChat();
    // No byte is zero, so no terminator can be found. A full buffer has no room for one to arrive,
    // and keeping it would stop the link from reading; the empty input proves that all of it went.
    Send(std::vector<uint8_t>(kGMSBufferSize, 'a'));
    EXPECT_EQ(gGMSSock->inputLength(), 0u);
    EXPECT_TRUE(gGMSSock->isOpen());
    Say(u"/m  7 Name after");
    EXPECT_EQ(chat.conversation().lines().back().text, u"Name: after");
}

TEST_F(GMSLink, TheEndOfTheConnectionClosesTheLink)
{
    // Starts from another state than the one expected, so that the change on closing can be seen.
    gMessengerState = MessengerState::Ready;
    link->service.Close();
    // The end of the stream may take some polls to arrive, so the loop waits for the link to close
    // itself and gives up after kPatience passes.
    for (int pass = 0; pass < kPatience && gGMSSock->isOpen(); ++pass)
        gGMSSock->SelectPoll();
    EXPECT_FALSE(gGMSSock->isOpen());
    EXPECT_EQ(gMessengerState, MessengerState::NotAvailable);
}

TEST_F(GMSLink, ShortSendsDeliverTheWholeLineInOrder)
{
    // Caps a single send at three bytes, which also splits characters. The line is 15 characters,
    // or 30 bytes, and so needs at least ten sends; the destructor of LoopbackGMSLink lifts the
    // cap.
    platform::LimitStreamSends(3);
    SendGMSCommand(GMSCommand::Query, u"who is on");
    for (int pass = 0; pass < 100 && gGMSSock->outputLength() > 0; ++pass) {
        const size_t before = gGMSSock->sentTotal();
        gGMSSock->Flush();
        EXPECT_LE(gGMSSock->sentTotal() - before, 3u);
    }
    EXPECT_EQ(Heard(), u"/q who is on\r\n\0"s);
}

TEST_F(GMSLink, ALineLongerThanTheWorkBufferIsDropped)
{
    GMChatGump& chat = OpenChat();
    // With its terminator, the longest line fills the work buffer.
    const std::u16string longest = u"/m  7 Name " + std::u16string(kGMSLineLimit - 12, u'x');
    // "/m  7 Name " is 11 characters, so with kGMSLineLimit - 12 letters and the terminator the
    // line is exactly kGMSLineLimit long.
    Say(longest);
    // The 6 is the "Name: " put before the text.
    EXPECT_EQ(chat.conversation().lines().back().text.size(), kGMSLineLimit - 12 + 6);
    // Gives the conversation a known last line, so that the dropped one would show if it were
    // added.
    Say(u"/m  7 Name next");
    Say(longest + u'y');
    EXPECT_EQ(chat.conversation().lines().back().text, u"Name: next");
}

TEST(GMSReconnect, AttemptsAreTimedByTheCalendarAcrossTheTickCountersWrap)
{
    Sandbox sandbox;
    WriteFile("cipher.cfg", TestCipherFile(100));
    platform::Socket listener;
    // Open, Bind and Listen return an error, so false is success here, while Connect of
    // CClientSock returns true for success.
    ASSERT_FALSE(listener.Open(platform::Socket::Kind::Tcp));
    ASSERT_FALSE(listener.Bind({.address = platform::kLoopbackAddress}));
    ASSERT_FALSE(listener.Listen());
    gClientSock = std::make_shared<CClientSock>();
    ASSERT_TRUE(gClientSock->Connect(listener.localEndpoint()));
    gMessengerAccountNumber = 5;
    gGMSLastAttempt = 0;
    const uint32_t savedTicks = headless::gDevices.tickCount;
    headless::gDevices.tickCount = UINT32_MAX - 10'000; // ten seconds before the counter wraps

    CGMSSock::Reconnect();
    const int64_t first = platform::CalendarSeconds();
    EXPECT_EQ(gGMSLastAttempt, first);
    ASSERT_TRUE(gGMSSock) << "the link is made for the attempt";
    // The counter passes zero here: 10,001 ticks bring it to 0 and the other 19,999 follow, so it
    // now reads less than at the first attempt. Half a minute is still too early to try again.
    headless::gDevices.Advance(30'000);
    CGMSSock::Reconnect();
    EXPECT_EQ(gGMSLastAttempt, first) << "once a minute at most";
    // 30 and 31 seconds make 61, just past the minute, so this attempt is made and its time is
    // recorded.
    headless::gDevices.Advance(31'000);
    CGMSSock::Reconnect();
    EXPECT_EQ(gGMSLastAttempt, first + 61) << "the wrapped counter does not hold it back";

    gGMSSock.reset();
    gClientSock.reset();
    gMessengerAccountNumber = kNoMessengerAccount;
    gGMSLastAttempt = 0;
    // The headless devices are shared by the tests, so the clock's counter must not stay near
    // zero.
    headless::gDevices.tickCount = savedTicks;
}

TEST(GMSCommands, EachKindIsWrittenWithItsPrefixAndOneLineOfText)
{
    // In a one-line command CR and LF each turn into a blank, so "a\r\n/x b" becomes "a  /x b" and
    // text cannot start a command of its own. SendMail keeps its line breaks, some kinds ignore
    // their text, and an unknown type such as 99 is written as an echo.
    const struct {
        int type;
        std::u16string_view text;
        std::u16string_view line;
    } cases[] = {
        {GMSCommand::RequestMessageList, u"ignored", u"/s \r\n"},
        {GMSCommand::RequestAddressBook, u"ignored", u"/b \r\n"},
        {GMSCommand::MessengerClosed, u"", u"/y \r\n"},
        {GMSCommand::GetPage, u"a\r\n/x b", u"/g a  /x b\r\n"},
        {GMSCommand::ChatLine, u"7 Name hi\r", u"/m 7 Name hi \r\n"},
        {GMSCommand::SendMail, u"To: a\r\n\r\nbody", u"/x\r\nTo: a\r\n\r\nbody\r\n"},
        {GMSCommand::MarkRead, u"12 1", u"/j 12 1\r\n"},
        {GMSCommand::DeleteMessage, u"12", u"/o 12\r\n"},
        {GMSCommand::Echo, u"leaving", u"ECHO: leaving\r\n"},
        {99, u"x", u"ECHO: x\r\n"},
    };
    for (const auto& c : cases) {
        // Starts filled to show that the formatter appends and leaves what is there alone.
        std::u16string out = u"before";
        FormatGMSCommand(out, c.type, c.text);
        EXPECT_EQ(out, u"before" + std::u16string(c.line)) << c.type;
    }
}

TEST(GMSCommands, ATooLongCommandIsDroppedWholeAndAFullBufferTakesOnlyWhatFits)
{
    gGMSSock = std::make_unique<CGMSSock>(); // without a socket, so everything stays queued
    // "/q ", the text, CR LF and the terminator make 32000 characters.
    SendGMSCommand(GMSCommand::Query, std::u16string(31994, u'a'));
    EXPECT_EQ(gGMSSock->outputLength(), 64000u);
    // One letter more makes 32001 characters, and no part of the command is queued.
    SendGMSCommand(GMSCommand::Query, std::u16string(31995, u'a'));
    EXPECT_EQ(gGMSSock->outputLength(), 64000u);
    // 1000 letters and the 6 characters around them take 2012 bytes, more than are free, so the
    // queue stays as it was.
    SendGMSCommand(GMSCommand::Query, std::u16string(1000, u'a'));
    EXPECT_EQ(gGMSSock->outputLength(), 64000u) << "1536 bytes are free";
    // "/s ", CR LF and the terminator are 6 characters, or 12 bytes, and still fit. Queuing this
    // request also sets the state to Waiting.
    SendGMSCommand(GMSCommand::RequestMessageList, u"");
    EXPECT_EQ(gGMSSock->outputLength(), 64012u);
    EXPECT_EQ(gMessengerState, MessengerState::Waiting);
    gGMSSock.reset();
    gMessengerState = MessengerState::NotAvailable;
}

TEST(GMSLines, OnlyWholeLinesLeaveTheInput)
{
    // The used count is what the caller may remove from the front of its input. In the third case
    // that is 14 of 16 bytes: both lines and the extra zeros, but not the unfinished "d". Zeros at
    // the very start give one empty line, not one for each.
    const struct {
        std::vector<uint8_t> input;
        std::vector<std::u16string> lines;
        size_t used;
    } cases[] = {
        {GMSWire(u"ab"), {}, 0},
        {GMSWire(u"ab\0"s), {u"ab"}, 6},
        {GMSWire(u"ab\0\0\0c\0d"s), {u"ab", u"c"}, 14},
        {{'a', 0, 0, 0, 'b'}, {u"a"}, 4},
        {{0, 0, 0, 0}, {u""}, 4},
    };
    for (const auto& c : cases) {
        std::vector<std::u16string> lines;
        // The callback gets the line with its two-byte terminator, which is taken off here.
        const size_t used = TakeGMSLines(c.input, [&](std::span<const uint8_t> line) {
            lines.push_back(GMSFromWire({line.begin(), line.end() - 2}));
        });
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(used, c.used);
    }
}

TEST(MessengerMail, HeadersKeepToTheirLines)
{
    const int savedAccount = gMessengerAccountNumber;
    gMessengerAccountNumber = 42;
    gCharacterListNames[0] = "Wren";
    gDefaultChar = 0;
    Servername = "";
    MessengerMail mail{.recipientAddress = u"5",
                       .recipientName = u"Bo\r\nBcc: x",
                       .subject = u"Hi\nthere",
                       .body = u"Line one\r\nLine two"};
    // CR and LF in the name and subject become blanks, so the "Bcc:" stays inside the quoted name
    // instead of starting a header. The body keeps its line breaks.
    EXPECT_EQ(ComposeMessengerMail(mail), u"To: <5> \"Bo  Bcc: x\" (dummy)\r\n"
                                          u"From: <42@example.invalid> \"Wren of Nowhere\"\r\n"
                                          u"Subject: Hi there\r\n\r\n"
                                          u"Line one\r\nLine two");
    const std::u16string help = u"help";
    gAcctID = "acct";
    // The account's name now replaces the character's, and the given sender address replaces the
    // account number before the '@'.
    mail.useAccountName = true;
    mail.senderAddress = help;
    EXPECT_NE(ComposeMessengerMail(mail).find(u"From: <help@example.invalid> \"acct\"\r\n"), std::u16string::npos);
    gMessengerAccountNumber = savedAccount;
    gCharacterListNames[0].clear();
    gAcctID.clear();
}

} // namespace
