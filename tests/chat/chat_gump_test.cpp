#include "chat/chat_gump.h"

#include "net/handlers/chat.h"
#include "net/wire.h"
#include "platform/clock.h"
#include "platform/instance_marker.h"
#include "shared/base/settings.h"
#include "standin/translator.h"
#include "support/gallery.h"
#include "text/language_manager.h"
#include "text/translation.h"
#include "ui/gump_fixture.h"
#include "ui/icon_grid.h"

namespace {

// A chat message as the server sends it: type, language, and the two texts.
std::vector<uint8_t> Message(uint16_t type, std::u16string_view first, std::u16string_view second,
                             std::string_view language = "enu")
{
    // The two zeros after 0xB2 hold the place of the length, filled in below. The type goes high
    // byte first, so 1005 becomes 03 ED.
    std::vector<uint8_t> bytes = {0xB2, 0, 0, static_cast<uint8_t>(type >> 8), static_cast<uint8_t>(type)};
    bytes.insert(bytes.end(), language.begin(), language.end());
    bytes.push_back(0);
    // Both texts are written even when empty, as a lone 16-bit zero, so the second can be found
    // after the first.
    for (const std::u16string_view text : {first, second}) {
        for (const char16_t c : text)
            bytes.insert(bytes.end(), {static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)});
        bytes.insert(bytes.end(), {0, 0});
    }
    // The length counts the whole message with its header and is known only now. Type 1005 with
    // "Wren" takes 5 + 4 + 10 + 2 = 21 bytes, giving 00 15.
    bytes[1] = static_cast<uint8_t>(bytes.size() >> 8);
    bytes[2] = static_cast<uint8_t>(bytes.size());
    return bytes;
}

// The handler has finished when this returns, so a test can check the window on the next line.
void Receive(uint16_t type, std::u16string_view first, std::u16string_view second = u"",
             std::string_view language = "enu")
{
    const std::vector<uint8_t> bytes = Message(type, first, second, language);
    HandleChatMessage(Packet(bytes));
}

class ChatWindow : public GumpFixture {
protected:
    void SetUp() override
    {
        StartOnSampleData();
        LanguageManager::startup();
        // Makes "Wren" the user's own name, which the tests of the self colours rely on.
        Receive(1005, u"Wren");
        ASSERT_TRUE(gChatGump);
        // A plain pointer that owns nothing. A test that closes the window must fetch the new one
        // from gChatGump before using pChat again.
        pChat = dynamic_cast<ChatGump*>(gChatGump.get());
    }

    void TearDown() override
    {
        GumpFixture::TearDown();
        // Comes last, so the language manager is still up while the base fixture tears down.
        LanguageManager::shutdown();
    }

    // Needs at least one line in the pane, as back() on an empty container is undefined.
    const ChatLine& LastSaid() const { return pChat->conversation().lines().back(); }

    ChatGump* pChat = nullptr;
};

// The same window with the translation link up, to a stand-in translator that answers when told.
class ChatTranslation : public ChatWindow {
protected:
    // The settings and the marker must be in place before the base SetUp, which starts the
    // language manager and opens the window.
    void SetUp() override
    {
        ASSERT_EQ(translator.failure(), "");
        gTranslationSettings.enabled = true;
        gTranslationSettings.server = {kLoopbackAddress, translator.port()};
        // Held here, the server counts as running, so the link connects to the stand-in.
        ASSERT_EQ(marker.Take("Zorlan Online Local Translation Server"), platform::InstanceMarker::Claim::Taken);
        ChatWindow::SetUp();
    }

    void TearDown() override
    {
        ChatWindow::TearDown();
        // Put back only after the base TearDown, so the shutdown still sees the settings the test
        // ran with.
        gTranslationSettings = saved;
        // A test that turns this off can stop at a failed ASSERT before turning it on again, so it
        // is done here too.
        gAutoTranslate = true;
    }

    // Answers the newest request, once it has come.
    uint32_t Answer(std::u16string_view text)
    {
        translator.Poll();
        EXPECT_FALSE(translator.requests().empty());
        // With no request the expectation above has already failed; the 0 just avoids calling
        // back() on an empty list.
        const uint32_t id = translator.requests().empty() ? 0 : translator.requests().back().id;
        translator.Answer(id, text);
        // Lets the client side read the answer, so its line is in the pane when this returns.
        LanguageTranslationServer::update();
        return id;
    }

    // Copied while the fixture is constructed, which is before SetUp changes the settings.
    const TranslationSettings saved = gTranslationSettings;
    standin::Translator translator;
    platform::InstanceMarker marker;
};

} // namespace

TEST_F(ChatWindow, ALineMayBeginWithACommandWordInAnyCase)
{
    // The letter 'a' stands for ordinary text, which is kept whole: "/quie" misses its last letter
    // and so is no command. After a command word the text comes without its leading blank, and
    // "/msgBrin" shows that the blank may be missing.
    const struct {
        std::u16string_view line;
        char16_t letter;
        std::u16string_view text;
    } kCases[] = {
        {u"hi there", u'a', u"hi there"}, {u"/msg Brin hi", u'e', u"Brin hi"},
        {u"/MSG Brin", u'e', u"Brin"},    {u"/msgBrin", u'e', u"Brin"},
        {u"/quiet", u'i', u""},           {u"/quie", u'a', u"/quie"},
        {u"/join \"A\"", u'b', u"\"A\""}, {u"/quit", u'A', u""},
        {u"/return", u'z', u""},
    };
    for (const auto& c : kCases) {
        const ChatCommand command = ParseChatCommand(c.line);
        EXPECT_EQ(command.letter, c.letter) << std::string(c.line.begin(), c.line.end());
        EXPECT_EQ(command.text, c.text) << std::string(c.line.begin(), c.line.end());
    }
}

TEST_F(ChatWindow, EachCommandWordOfTheSampleEndsInABlankOrTheEnterMarkAndHidesNoOther)
{
    // Text numbers 65 to 90, then 92 and 93; 91 is left out.
    std::vector<int> numbers;
    for (int n = 65; n <= 90; ++n)
        numbers.push_back(n);
    numbers.insert(numbers.end(), {92, 93});
    for (const int n : numbers) {
        const std::u16string_view word = GetChatText(n);
        // Two characters at least, so that something is left of the word once its end mark is cut
        // off below. An empty start would match every other word.
        ASSERT_GE(word.size(), 2u) << n;
        // The blank leaves room for an argument to be typed, while '$' enters the command at once.
        EXPECT_TRUE(word.back() == u' ' || word.back() == u'$') << n;
        // Compared without the end mark. If one word began another, a typed line could match both;
        // "/quiet" and "/quit" part after "/qui" and so pass.
        for (const int other : numbers)
            EXPECT_TRUE(other == n || !GetChatText(other).starts_with(word.substr(0, word.size() - 1)))
                << n << " " << other;
    }
    EXPECT_EQ(GetChatText(65).back(), u' ') << "joining a listed conference may take a password";
    EXPECT_EQ(GetChatText(68).back(), u' ') << "a private message takes its text";
}

TEST_F(ChatWindow, ATextIsFormattedWithTheNameMarkedAndTheOtherEscapesFilled)
{
    // 57 is "%1: %2" and 36 "%1 has sent %2 out of the conference."
    const ChatFormatted said = FormatChatText(57, u"Wren", u"50% off");
    // The percent sign inside the argument is kept, not read as an escape.
    EXPECT_EQ(said.text, u"Wren: 50% off");
    // Both ends are inclusive: the four letters of "Wren" are 0 to 3.
    EXPECT_EQ(std::pair(said.nameFirst, said.nameLast), std::pair(0, 3));
    EXPECT_EQ(FormatChatText(36, u"Brin", u"Rich$").text, u"Brin has sent Rich$ out of the conference.");
    const ChatFormatted nameless = FormatChatText(57, u"", u"hi");
    EXPECT_EQ(nameless.text, u": hi");
    // An empty name gives no range at all, marked by -1.
    EXPECT_EQ(nameless.nameFirst, -1);
    // A number without a text gives an empty result, not an error.
    EXPECT_EQ(FormatChatText(5000, u"a", u"b").text, u"");
    // A percent sign at the very end has nothing to escape and stays.
    EXPECT_EQ(FormatChatPattern(u"%1 got 100%", u"Wren", u"x").text, u"Wren got 100%");
    // Read from the left: "%%" is an escape other than %1 and takes the second text, "%1" takes
    // the name, and the last "%" stays.
    EXPECT_EQ(FormatChatPattern(u"%%%1%", u"Wren", u"x").text, u"xWren%");
}

TEST_F(ChatWindow, TheConferenceListChangesOnlyTheEndMarkOfAKnownConferenceAndKeepsItsFirstEntry)
{
    // The second text chooses the end mark: "0" gives '$', so choosing the conference joins at
    // once, and "1" gives a blank, so a password can follow.
    Receive(1000, u"Square", u"0");
    Receive(1000, u"Square", u"1");
    // The fixed first entry and one "Square", as the repeated name did not add a second.
    ASSERT_EQ(pChat->conferences().size(), 2u);
    EXPECT_EQ(pChat->conferences()[1].command, u"/join \"Square\" ");
    Receive(1000, u"Square", u"0");
    EXPECT_EQ(pChat->conferences()[1].command, u"/join \"Square\"$");

    // Tries to remove the fixed entry by its own display text, which must have no effect.
    Receive(1001, pChat->conferences()[0].display);
    Receive(1001, u"Square");
    ASSERT_EQ(pChat->conferences().size(), 1u);
    EXPECT_EQ(pChat->conferences()[0].display, u"Join a conference...");
}

TEST_F(ChatWindow, UsersComeAndGoInTheListInTheColoursOfTheirMarks)
{
    // The first character is the user's mark and the rest is the name: '1' takes the ops colour,
    // '2' the muted one.
    Receive(1006, u"1Brin");
    Receive(1006, u"0Tamsin");
    Receive(1006, u"2Tamsin");
    ASSERT_EQ(pChat->userList().lineCount(), 2);
    EXPECT_EQ(pChat->userList().lines()[1].textColour, gChatColorMutedName) << "a changed mark recolours the line";
    EXPECT_EQ(pChat->userList().lines()[0].textColour, gChatColorOpsName);

    // Message 3 takes the user off the list and also says so in the conversation.
    Receive(3, u"Brin");
    EXPECT_EQ(pChat->userList().lineCount(), 1);
    EXPECT_EQ(LastSaid().text, u"Brin has left the conference.");
    EXPECT_EQ(LastSaid().textColour, gChatColorSystemMessage);
    Receive(1007, u"Tamsin");
    EXPECT_EQ(pChat->userList().lineCount(), 0);

    Receive(1006, u"0Rich");
    // Leaves no conference: the list is emptied and the title falls back to its placeholder.
    Receive(1008, u"");
    EXPECT_EQ(pChat->userList().lineCount(), 0);
    EXPECT_EQ(pChat->conferenceTitle().lines().back().text, u"(no conference)");
    Receive(1009, u"Square");
    EXPECT_EQ(pChat->conferenceTitle().lines().back().text, u"Square");
    EXPECT_EQ(LastSaid().text, u"You have joined the conference Square.");
}

TEST_F(ChatWindow, ALineOfTheUserIsInTheSelfColoursWhateverItsDigitSays)
{
    // The digit '1' would give the ops colours, as it does for Brin below, but the name matches
    // the user's own and that is decided first.
    Receive(37, u"1Wren", u"hello");
    EXPECT_EQ(LastSaid().text, u"Wren: hello");
    EXPECT_EQ(LastSaid().textColour, gChatColorSelfText);
    EXPECT_EQ(LastSaid().nameColour, gChatColorSelfName);
    EXPECT_EQ(LastSaid().language, "enu");
    Receive(37, u"1Brin", u"welcome");
    EXPECT_EQ(LastSaid().textColour, gChatColorOpsText);
    Receive(42, u"x");
    EXPECT_EQ(LastSaid().text, u"Error");
    EXPECT_EQ(LastSaid().textColour, gChatColorText);
}

TEST_F(ChatWindow, ALineForAMinimisedWindowMarksItsIconUntilItIsRestored)
{
    // Frame 1 is the icon. This pixel changes with the alert, so its plain value is kept for
    // comparison.
    const Pixel plain = pChat->frame(1).at({80, 11});
    MinimizeGump(*pChat);
    Receive(38, u"0Brin", u"waves");
    EXPECT_FALSE(pChat->alerted()) << "only a private line alerts";
    Receive(39, u"0Brin", u"psst");
    EXPECT_TRUE(pChat->alerted());
    EXPECT_NE(pChat->frame(1).at({80, 11}), plain);

    const Point icon = pChat->screenPosition() + Point{10, 10};
    Click(icon);
    // The second click at the same spot makes the double click that restores the window.
    Click(icon);
    EXPECT_FALSE(pChat->minimised);
    EXPECT_FALSE(pChat->alerted());
    EXPECT_EQ(pChat->frame(1).at({80, 11}), plain);

    MinimizeGump(*pChat);
    Receive(39, u"0Brin", u"psst");
    SaveToGallery("chat_icon_alert", DrawFrame());
}

TEST_F(ChatWindow, AWindowSavedMinimisedReopensAsItsIconWhereItWasSaved)
{
    const bool savedArrange = gAutoArrangeMinimized;
    gAutoArrangeMinimized = true;
    // Read when a window opens, so it has to be set before message 1005 arrives.
    gChatWindowState = {.place = Rect::At({300, 200}, {400, 300}), .minimised = true, .saved = true};
    // From here pChat points to a deleted window, so the rest of the test uses pReopened.
    delete pChat;
    Receive(1005, u"Wren");
    auto* pReopened = dynamic_cast<ChatGump*>(gChatGump.get());
    ASSERT_TRUE(pReopened);
    EXPECT_TRUE(pReopened->minimised);
    EXPECT_EQ(pReopened->position, (Point{300, 200})) << "not on the icon grid";
    RestoreGump(*pReopened);
    EXPECT_EQ(pReopened->position, (Point{0, 0})) << "not at the icon's place";
    gChatWindowState = {};
    gAutoArrangeMinimized = savedArrange;
}

TEST_F(ChatWindow, ASecondPressHeldOnTheIconOnlyDragsIt)
{
    MinimizeGump(*pChat);
    const Point start = pChat->screenPosition();
    const Point icon = start + Point{10, 10};
    Click(icon);
    Press(icon);
    // Holds the button past the double-click time, so the release ends a drag of 30 by 20.
    Wait(platform::kDoubleClickTime + 100);
    Release(icon + Point{30, 20});
    EXPECT_TRUE(pChat->minimised) << "held that long, it is no double click";
    EXPECT_EQ(pChat->screenPosition(), (start + Point{30, 20}));
}

TEST_F(ChatWindow, ARightClickClosesAMenuButNotTheWindow)
{
    pChat->HandleButtonPress(0);
    ASSERT_TRUE(pChat->conferenceMenu());
    // The first right click lands on the menu and closes just that; the two after it land on panes
    // and must leave the same window open.
    RightClick(pChat->conferenceMenu()->list().screenRect().centre());
    EXPECT_FALSE(pChat->conferenceMenu());
    RightClick(pChat->conversation().screenRect().centre());
    RightClick(pChat->userList().screenRect().centre());
    EXPECT_EQ(gChatGump.get(), pChat);
}

TEST_F(ChatWindow, ThePanesFollowTheMarginsAndAnOpenCommandMenuFollowsThePaneWithinTheWindow)
{
    // 640 x 480 with margins 200 and 120: the pane is 440 x 360.
    EXPECT_EQ(pChat->conversation().screenRect(), (Rect{4 + 19, 2 * 4 + 19, 440, 360}));
    // The input starts one 4-pixel border below the pane, at 360 + 4, and ends one border above
    // the window's edge, at 480 - 4.
    EXPECT_EQ(pChat->input().screenRect(), (Rect{4, 364, 440, 476}));
    EXPECT_EQ(pChat->userList().screenRect(), (Rect{440 + 19 + 4, 27, 640 - 4, 480 - 4}));
    pChat->HandleButtonPress(1);
    ASSERT_TRUE(pChat->commandMenu());
    EXPECT_EQ(pChat->commandMenu()->position.y, 23);
    // Flush with the window's right edge, which puts the menu partly over the pane.
    EXPECT_EQ(pChat->commandMenu()->position.x + pChat->commandMenu()->size.width, 640)
        << "from the pane's edge it would be cut by the window's";
    EXPECT_LT(pChat->commandMenu()->position.x, 440);

    pChat->Resize({300, 200}, 1);
    EXPECT_EQ(pChat->GetPaneWidth(), 300);
    // With the pane narrowed to 300 the menu fits beside it, so it starts at the pane's edge
    // again.
    EXPECT_EQ(pChat->commandMenu()->position.x, 300);
    // Both sides are below the minimum, so the pane stops at 34 by 90.
    pChat->Resize({20, 20}, 1);
    EXPECT_EQ(pChat->GetPaneWidth(), 34) << "the smallest pane";
    EXPECT_EQ(pChat->GetPaneHeight(), 90);
    pChat->HandleButtonPress(1);
    EXPECT_FALSE(pChat->commandMenu()) << "its button closes it again";
}

TEST_F(ChatWindow, MessagesWithoutAWindowAreDroppedAndTheNewestWindowIsTheOneReferredTo)
{
    delete pChat;
    EXPECT_FALSE(gChatGump);
    // With no window open, this message and the text after it must pass without effect.
    Receive(1006, u"0Brin");
    const std::vector<uint8_t> text = FromHex("B3 0011 656E7500 0000 0068 0069 0000");
    HandleChatText(Packet(text));

    Receive(1005, u"Wren");
    Receive(1005, u"Wren");
    ChatGump* pNewest = dynamic_cast<ChatGump*>(gChatGump.get());
    ASSERT_TRUE(pNewest);
    HandleChatText(Packet(text));
    EXPECT_EQ(pNewest->conversation().lines().back().text, u"hi");
    Receive(1004, u"");
    EXPECT_FALSE(gChatGump);
}

TEST_F(ChatTranslation, ALineIsShownWhenItsTranslationComesAndAnAnswerForADeletedWindowIsDropped)
{
    // Said in another language, the line waits for its translation, which comes under the speaker's name.
    const int before = pChat->conversation().lineCount();
    Receive(37, u"0Brin", u"Guten Tag", "deu");
    EXPECT_EQ(pChat->conversation().lineCount(), before);
    Answer(u"Good day");
    ASSERT_EQ(translator.requests().size(), 1u);
    // Just the spoken words are sent, without the name, which is put back in front of the answer.
    EXPECT_EQ(translator.requests()[0].text, u"Guten Tag");
    EXPECT_EQ(LastSaid().text, u"Brin: Good day");
    EXPECT_EQ(LastSaid().textColour, gChatColorText);
    // The translated line carries the name as ordinary text, with no range marked for it.
    EXPECT_EQ(LastSaid().nameFirst, -1);
    EXPECT_EQ(LastSaid().language, "enu") << "in the user's language now";

    // Without automatic translation it is shown as said, and a click on it asks for the whole line.
    gAutoTranslate = false;
    Receive(37, u"0Brin", u"Danke", "deu");
    EXPECT_EQ(LastSaid().text, u"Brin: Danke");
    EXPECT_EQ(LastSaid().language, "deu");
    const Rect conversation = pChat->conversation().screenRect();
    // Half a line above the lower edge is the middle of the newest line, and 40 pixels in lands on
    // its text.
    Click({conversation.left + 40, conversation.bottom - kChatLineHeight / 2});
    Answer(u"Brin: Thanks");
    ASSERT_EQ(translator.requests().size(), 2u);
    // A click sends the line as shown, so here the speaker's name is part of the request.
    EXPECT_EQ(translator.requests()[1].text, u"Brin: Danke");
    EXPECT_EQ(LastSaid().text, u"Brin: Thanks");

    // The answer to a line of a window that has closed reaches no window, not even the next one.
    gAutoTranslate = true;
    Receive(37, u"0Brin", u"Bis bald", "deu");
    // Closes the window while its request is still unanswered.
    Receive(1004, u"");
    ASSERT_FALSE(gChatGump);
    Receive(1005, u"Wren");
    pChat = dynamic_cast<ChatGump*>(gChatGump.get());
    ASSERT_TRUE(pChat);
    Answer(u"See you");
    // Shows that the third request did go out; otherwise the loop below would prove nothing.
    ASSERT_EQ(translator.requests().size(), 3u);
    for (const ChatLine& line : pChat->conversation().lines())
        EXPECT_EQ(line.text.find(u"See you"), std::u16string::npos);
}

TEST_F(ChatTranslation, ALineStillWaitingWhenTheTranslatorHangsUpIsShownAsItWasSaid)
{
    Receive(37, u"0Brin", u"Guten Tag", "deu");
    // The request has to reach the translator before it hangs up, so that the line is truly
    // waiting.
    translator.Poll();
    ASSERT_EQ(translator.requests().size(), 1u);
    const int waiting = pChat->conversation().lineCount();

    translator.HangUp();
    // Here the client notices the lost link and releases the waiting line, exactly once.
    LanguageTranslationServer::update();
    ASSERT_EQ(pChat->conversation().lineCount(), waiting + 1);
    EXPECT_EQ(LastSaid().text, u"Brin: Guten Tag");
    EXPECT_EQ(LastSaid().language, "deu") << "untranslated, in the language it was said in";

    // With the link down, the next line is shown at once.
    Receive(37, u"0Brin", u"Danke", "deu");
    // Checked without an update in between, so the line was shown by the handler itself.
    EXPECT_EQ(LastSaid().text, u"Brin: Danke");
}
