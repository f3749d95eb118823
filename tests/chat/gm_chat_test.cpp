/*
 * Checks the GM chat window: its layout at two heights, its line limits, its own text style,
 * focus, and what it exchanges with its link. Text comes in through AddText, or through
 * HandleGMSText in the form the link hands on; what the window sends goes to gGMSSock and is
 * measured there by length. Each test opens its own window on sample data, and the global text
 * settings are reset afterwards.
 */
#include "chat/gm_chat.h"

#include "app/core/strings.h"
#include "chat/chat_menu.h"
#include "chat/gms_sock.h"
#include "chat/gms_test_link.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "support/gallery.h"
#include "text/language_manager.h"
#include "ui/gump_fixture.h"

namespace {

class GMChat : public GumpFixture {
protected:
    void SetUp() override
    {
        StartOnSampleData();
        LanguageManager::startup();
    }

    void TearDown() override
    {
        GumpFixture::TearDown();
        LanguageManager::shutdown();
        // The style test widens the blanks, so the values the other tests count on are set again.
        gChatSpaceWidth = 6;
        gChatAntiAlias = false;
    }

    // The number and name given here return in the text sent to the link, "/i 7 Name".
    GMChatGump& Open(Size extent) { return OpenTopLevel<GMChatGump>(Rect::At({20, 30}, extent), 7, u"Name"); }
};

TEST_F(GMChat, TheInputDividerKeepsToItsMinimumAndThePiecesFillTheWindow)
{
    const ChatFrameMetrics f = GetChatFrameMetrics();
    for (const int height : {200, 400}) {
        GMChatGump& chat = Open({300, height});
        // At 400 the divider lies 120 above the bottom. At 200 that would be 80, so the minimum of
        // 90 holds.
        const int divider = height == 200 ? 90 : 280;
        EXPECT_EQ(chat.GetPaneHeight(), divider);
        EXPECT_EQ(chat.borders()[3]->position, (Point{f.side, divider}));
        EXPECT_EQ(chat.input().position, (Point{f.side, divider + f.edge}));
        EXPECT_EQ(chat.input().size, (Size{300 - 2 * f.side, height - 2 * f.edge - divider}));
        // The bar is two columns wider than its art; the last test checks that these stay black.
        EXPECT_EQ(chat.scrollBar().size.width, GetGumpArtSize(256).width + 2);
        const CGump& corner = *chat.borders()[6];
        EXPECT_EQ(chat.title().position.x, corner.position.x + corner.size.width) << "the corner hides no letter";
        EXPECT_EQ(chat.conversation().position.x, f.side + f.arrow.width + 2);
        EXPECT_EQ(chat.conversation().position.x + chat.conversation().size.width, 300 - f.side);
        delete &chat;
    }
}

TEST_F(GMChat, TheBoxesKeepTheirLinesAndTheTitleOnlyItsOne)
{
    GMChatGump& chat = Open({400, 300});
    EXPECT_EQ(chat.title().lines().front().text, u"ZORLAN ONLINE GM CHAT");
    EXPECT_EQ(chat.conversation().lines().front().text, u"Welcome to Zorlan Online GM chat!");
    for (int i = 0; i < 300; ++i) {
        chat.AddText(u"line " + Widen(std::to_string(i)), 0);
        // The trailing '$' enters the line at once, so each round adds a line to the input as
        // well.
        chat.input().SetInputText(u"typed$", ChatTextBox::Input::Command);
    }
    EXPECT_EQ(chat.conversation().lineCount(), 256);
    EXPECT_EQ(chat.conversation().lines().back().text, u"line 299");
    // Of 300 entered lines the input keeps its newest 12, while the conversation above keeps 256.
    EXPECT_EQ(chat.input().lineCount(), 12);
    EXPECT_EQ(chat.title().lineCount(), 1);
}

TEST_F(GMChat, ItsTextKeepsItsStyleWhateverTheChatSettingsSay)
{
    GMChatGump& chat = Open({400, 300});
    // A plain text box, which does follow the chat settings, for comparison.
    ChatTextBox& conference = OpenTopLevel<ChatTextBox>(true, false, 12, 0, 0);
    conference.SetRect(Rect::At({}, {300, 100}));
    conference.AddLine(u"", 0);
    for (ChatTextBox* pBox : {static_cast<ChatTextBox*>(&chat.input()), &conference})
        pBox->SetInputText(u"a b c d", ChatTextBox::Input::Literal);
    const int gmWidth = chat.input().GetInputTextWidth();
    const int conferenceWidth = conference.GetInputTextWidth();
    gChatSpaceWidth = 20;
    EXPECT_EQ(chat.input().GetInputTextWidth(), gmWidth);
    // "a b c d" has three blanks, each 14 wider than before, so the line grows by 42.
    EXPECT_EQ(conference.GetInputTextWidth(), conferenceWidth + 3 * (20 - 6));
    delete &conference;
}

TEST_F(GMChat, AReleaseOffTheTitleTakesTheFocusAndLosingItHidesTheCaret)
{
    GMChatGump& chat = Open({400, 300});
    chat.HandleLButtonUp(chat.title().position + Point{2, 2});
    // A release on the title leaves the focus alone, so no caret shows.
    EXPECT_EQ(chat.input().caret(), kChatNoCaret);
    chat.HandleLButtonUp(chat.conversation().position + Point{2, 2});
    EXPECT_EQ(gFocusGump, &chat);
    EXPECT_EQ(chat.input().caret(), 0);
    CGumpManager::KillFocus();
    EXPECT_EQ(chat.input().caret(), kChatNoCaret);
}

TEST_F(GMChat, ClosingItEndsTheChat)
{
    // Made before the window, so that what the window sends on opening is counted.
    gGMSSock = std::make_unique<CGMSSock>();
    GMChatGump& chat = Open({400, 300});
    const size_t started = gGMSSock->outputLength();
    // Eleven characters of two bytes each and two bytes more: 24.
    EXPECT_EQ(started, std::u16string_view(u"/i 7 Name\r\n").size() * 2 + 2);
    delete &chat;
    // Closing adds exactly as many bytes as opening did.
    EXPECT_EQ(gGMSSock->outputLength(), 2 * started);
    // The link is a global, so it is dropped here and the next test starts without one.
    gGMSSock.reset();
}

TEST_F(GMChat, AConversationForAPersonToLookAt)
{
    GMChatGump& chat = Open({360, 280});
    // As the link hands them on.
    for (const std::u16string_view line :
         {u"/m  7 Name Good evening. How can I help you?", u"/m  7 Name A wolf is stuck in the inn's cellar, you say?"})
        HandleGMSText(GMSWire(std::u16string(line) + u'\0'));
    // The "/m" and the number are taken off, and the name is set before the text with a colon.
    EXPECT_EQ(chat.conversation().lines().back().text, u"Name: A wolf is stuck in the inn's cellar, you say?");
    // Literal text is put in without being entered, so it still stands in the input when the
    // picture is taken.
    chat.input().SetInputText(u"Yes, since this morning", ChatTextBox::Input::Literal);
    DrawFrame();
    SaveScreenToGallery("gm_chat");
    // The two columns beside the repeated track stay black.
    const PixelView bar = chat.scrollBar().frame(0);
    const int width = bar.width;
    for (const int y : {0, bar.height / 2})
        EXPECT_EQ(bar.at({width - 1, y}) | bar.at({width - 2, y}), 0);
}

} // namespace
