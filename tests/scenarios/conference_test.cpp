// The conference chat, reached from the world as a player reaches it, against the stand-in's conference.
#include "app/game_state.h"
#include "chat/chat_dialog.h"
#include "chat/chat_gump.h"
#include "net/login_lists.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli_login.h"
#include "shared/base/multcli_speech.h"
#include "shared/base/settings.h"
#include "standin/host.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/screen_points.h"
#include "windows/character/paperdoll_gump.h"
#include "windows/pregame/login_gump.h"
#include "windows/pregame/shard_map_gump.h"
#include "world/player.h"

#include "support/town_scenario.h"

#include <gtest/gtest.h>

namespace {

constexpr uint8_t kChatText = 0xB3;
constexpr uint8_t kOpenChat = 0xB5;
constexpr uint8_t kKeyC = 0x43;
// In the paperdoll's own coordinates, {214, 191}; it has to go through GumpToScreenCoords before
// it is clicked.
constexpr Point kPaperdollChatButton{185 + 29, 179 + 12};

class Conference : public TownScenario {
protected:
    // The client is held back until macros.txt is written, so that it finds the Alt+C macro when
    // it starts.
    Conference() : TownScenario({.startClient = false})
    {
        WriteFile("macros.txt", "C 0 1 0\nOpen Chat\n########\n");
        StartClient();
    }

    // Goes through the login to the first frame in the world, pressing Enter once at the shard map
    // and once at the login window. Each press waits for its window, since a key sent earlier
    // would reach whatever was open before. A failed ASSERT returns from this helper only, not
    // from the test that called it.
    void LogIn()
    {
        ASSERT_TRUE(ConnectToLoginServer());
        VerifyAccount("visitor", "", gNextLoginKey);
        ASSERT_TRUE(client->RunUntil([] { return gShardMapGump != nullptr; }));
        client->Press(13);
        ASSERT_TRUE(client->RunUntil([] { return gLoginGump && gLoginGump->visible; }));
        client->Press(13);
        ASSERT_TRUE(client->RunUntil([] { return gInGame; }));
        client->RunFrame();
    }

    // The way in from the world: the chat button of the player's own paperdoll.
    void PressPaperdollChatButton()
    {
        // Both a missing player object and a player without a point to click end as an empty
        // optional, which the next line reports.
        const std::optional<Point> onPlayer = pPlayerObject ? ScreenPointOn(*pPlayerObject) : std::nullopt;
        ASSERT_TRUE(onPlayer);
        client->MoveMouse(*onPlayer);
        client->DoubleClick(*onPlayer);
        ASSERT_TRUE(client->RunUntil([] { return FindTopLevelGump(&CGump::IsPaperdollGump, pPlayerObject); }));
        client->RunFrame();
        const CGump* pPaperdoll = FindTopLevelGump(&CGump::IsPaperdollGump, pPlayerObject);
        client->MoveMouse(pPaperdoll->GumpToScreenCoords(kPaperdollChatButton));
        client->Click(pPaperdoll->GumpToScreenCoords(kPaperdollChatButton));
    }

    // Null while no chat window is open, so the tests can also use it as the condition to wait
    // for.
    static ChatGump* Chat() { return dynamic_cast<ChatGump*>(gChatGump.get()); }

    // With a null parent this searches the top-level windows, where the name dialog opens; with
    // the chat window it searches that window's children, where the join and command dialogs open.
    // Dialog(Chat()) therefore falls back to the top level when the chat is closed.
    static ChatDialog* Dialog(const CGump* pParent)
    {
        for (CGump* pGump : pParent ? pParent->children() : TopLevelGumps()) {
            if (auto* pDialog = dynamic_cast<ChatDialog*>(pGump))
                return pDialog;
        }
        return nullptr;
    }

    static Point Centre(const CGump& gump) { return gump.screenRect().centre(); }

    // The line of a list that shows the text, as the player sees it.
    static Point LineOf(const ChatTextBox& box, std::u16string_view text)
    {
        // The last line's bottom edge lies at extent + height - scroll position, so taking off
        // every line's height gives the first line's top. With extent 40, height 100, scroll
        // position 40 and three lines of 20, that is 100 - 60 = 40, and the second line is clicked
        // at 40 + 20 + 10 = 70.
        int top = box.extent() + box.size.height - box.scrollPosition();
        for (const ChatLine& line : box.lines())
            top -= line.height;
        for (const ChatLine& line : box.lines()) {
            if (line.text == text)
                return box.GumpToScreenCoords({box.size.width / 2, top + line.height / 2});
            top += line.height;
        }
        // The ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and the caller goes on with a default point.
        ADD_FAILURE() << "no such line";
        return {};
    }

    static std::vector<std::u16string> Texts(const ChatTextBox& box)
    {
        std::vector<std::u16string> texts;
        for (const ChatLine& line : box.lines())
            texts.push_back(line.text);
        return texts;
    }

    // The text starts with a letter for the command: a for a spoken line, b and c for joining, e
    // for a private message, h for ignoring, i for refusing private messages, X for leaving.
    std::u16string LastChatText() const { return server->Last(kChatText).unicode(7); }
};

} // namespace

TEST_F(Conference, FromTheNameDialogToTheConferenceAndOut)
{
    LogIn();
    EXPECT_TRUE(GetChatFeatureFlag()) << "the stand-in offers the chat";
    PressPaperdollChatButton();
    ASSERT_TRUE(client->RunUntil([] { return Dialog(nullptr) != nullptr; }));
    // The request goes out before any name is known, with the name empty but the packet at its
    // full 64 bytes. The one sent after the dialog has the same size and carries the name.
    const standin::Received asked = server->Last(kOpenChat);
    EXPECT_EQ(asked.size(), 64u);
    EXPECT_EQ(asked.unicode(2), u"");
    client->RunFrame();
    SaveScreenToGallery("chat_name_dialog");

    client->Type(u"Wren\r");
    ASSERT_TRUE(client->RunUntil([] { return Chat() != nullptr; }));
    EXPECT_EQ(server->Last(kOpenChat).size(), 64u);
    EXPECT_EQ(server->Last(kOpenChat).unicode(2, 30), u"Wren");
    EXPECT_EQ(Chat()->chatName(), u"Wren");
    // The list is filled some time after the window opens, so it gets its own wait. Its two
    // entries are the prompt at index 0 and Market Square.
    ASSERT_TRUE(client->RunUntil([] { return Chat()->conferences().size() == 2; }));

    // The conference menu's first entry asks for a name and a password.
    client->Click(Centre(Chat()->conferenceTitle()));
    ASSERT_TRUE(Chat()->conferenceMenu());
    const Point entry = LineOf(Chat()->conferenceMenu()->list(), Chat()->conferences()[0].display);
    client->Click(entry);
    ChatDialog* pJoin = Dialog(Chat());
    ASSERT_TRUE(pJoin);
    EXPECT_FALSE(Chat()->conferenceMenu());
    // The name field takes the typing as soon as the dialog opens; the password field has to be
    // clicked first. Enter there sends both.
    client->Type(u"Market Square");
    client->Click(Centre(pJoin->field(1)));
    client->Type(u"pw\r");
    ASSERT_TRUE(client->RunUntil([this] { return host->conference().joined(); }));
    EXPECT_EQ(LastChatText(), u"cMarket Square{pw}");
    // The host counts the player as joined before the client has the user list, so the list is
    // waited for separately.
    ASSERT_TRUE(client->RunUntil([] { return Chat()->userList().lineCount() == 3; }));
    EXPECT_EQ(Texts(Chat()->userList()), (std::vector<std::u16string>{u"Brin", u"Tamsin", u"Wren"}));
    EXPECT_EQ(Chat()->conferenceTitle().lines().back().text, u"Market Square");

    client->Type(u"hi\r");
    ASSERT_TRUE(client->RunUntil([this] { return server->Last(kChatText).unicode(7) == u"ahi"; }));
    ASSERT_TRUE(client->RunUntil([] { return Chat()->conversation().lines().back().text == u"Wren: hi"; }));
    // The name's range includes both ends: 0 to 3 covers "Wren" in "Wren: hi".
    EXPECT_EQ(Chat()->conversation().lines().back().nameFirst, 0);
    EXPECT_EQ(Chat()->conversation().lines().back().nameLast, 3);
    client->RunFrame();
    SaveScreenToGallery("chat_conference");

    host->Advance(30'000); // Tamsin goes
    ASSERT_TRUE(client->RunUntil([] { return Chat()->userList().lineCount() == 2; }));
    host->Advance(30'000); // and comes back
    ASSERT_TRUE(client->RunUntil([] { return Chat()->userList().lineCount() == 3; }));
    EXPECT_EQ(Chat()->conversation().lines().back().text, u"Tamsin has joined the conference.");

    // The inner handle puts an outline over the pane, which takes its size at the next click: 432 - 100 and
    // 352 - 50 leave margins of 640 - 332 and 480 - 302.
    const Point handle = Chat()->GumpToScreenCoords({Chat()->GetPaneWidth() - 8, Chat()->GetPaneHeight() - 8});
    client->Click(handle);
    client->MoveMouse(handle - Point{100, 50});
    client->Click(handle - Point{100, 50});
    EXPECT_EQ(Chat()->sideMargin(), 308);
    EXPECT_EQ(Chat()->bottomMargin(), 178);
    // From a pane of 332 by 302 the conversation gets 309 by 275. The input line begins at 302 + 4
    // = 306 and ends at 480 - 4 = 476.
    EXPECT_EQ(Chat()->conversation().size, (Size{332 - 19 - 4, 302 - 2 * 4 - 19}));
    EXPECT_EQ(Chat()->input().screenRect(), (Rect{4, 306, 332, 476}));

    // The closing button, at the right under the top border, leaves the chat.
    client->Click(Chat()->GumpToScreenCoords({640 - 4 - 12, 4 + 9}));
    // The window is gone as soon as the click returns, but the host has yet to receive the packet,
    // so only the host is waited for.
    EXPECT_EQ(Chat(), nullptr);
    ASSERT_TRUE(client->RunUntil([this] { return !host->conference().joined(); }));
    EXPECT_EQ(LastChatText(), u"X");
}

TEST_F(Conference, PromptedCommandsTheJoinDialogAndTheUserList)
{
    LogIn();
    client->Press(kKeyC, {.alt = true}); // the macro that opens the chat is the other way in
    ASSERT_TRUE(client->RunUntil([] { return Dialog(nullptr) != nullptr; }));
    client->Type(u"Wren\r");
    // Chat() has to be tested first, as it is null until the window opens.
    ASSERT_TRUE(client->RunUntil([] { return Chat() && Chat()->conferences().size() == 2; }));

    // A conference of the list is joined at once.
    client->Click(Centre(Chat()->conferenceTitle()));
    client->Click(LineOf(Chat()->conferenceMenu()->list(), u"Market Square"));
    ASSERT_TRUE(client->RunUntil([this] { return host->conference().joined(); }));
    // A conference picked from the list is sent as b with its name in quotes, while one typed into
    // the dialog is sent as c without them.
    EXPECT_EQ(LastChatText(), u"b\"Market Square\"");
    ASSERT_TRUE(client->RunUntil([] { return Chat()->userList().lineCount() == 3; }));

    const auto choose = [this](std::u16string_view command) {
        client->Click(Centre(Chat()->commandTitle()));
        ASSERT_TRUE(Chat()->commandMenu());
        // Only the join has been sent when the first command is chosen, so the picture is taken
        // once; by the next call the private message has raised the count.
        if (server->Count(kChatText) == 1) {
            client->RunFrame();
            SaveScreenToGallery("chat_command_menu");
        }
        client->Click(LineOf(Chat()->commandMenu()->list(), command));
    };

    // The first command waits in the input line for the message; the others go at once.
    choose(u"Send a private message");
    ASSERT_TRUE(Dialog(Chat()));
    EXPECT_EQ(Dialog(Chat())->field(0).lines().size(), 1u);
    client->Type(u"Brin\r");
    EXPECT_EQ(Chat()->input().GetInputText(), u"/msg Brin ");
    client->Type(u"hello\r");
    ASSERT_TRUE(client->RunUntil([this] { return LastChatText() == u"eBrin hello"; }));
    choose(u"Ignore someone");
    client->Type(u"Tamsin\r");
    ASSERT_TRUE(client->RunUntil([this] { return LastChatText() == u"hTamsin"; }));
    choose(u"Refuse private messages");
    ASSERT_TRUE(client->RunUntil([this] { return LastChatText() == u"i"; }));

    // A name that ends in the enter mark is put in as it stands.
    server->Send(standin::Make(0xB2).u16(1006).text("enu", 4).unicode(u"0Rich$").unicode(u""));
    ASSERT_TRUE(client->RunUntil([] { return Chat()->userList().lineCount() == 4; }));
    client->Click(LineOf(Chat()->userList(), u"Rich$"));
    EXPECT_EQ(Chat()->input().GetInputText(), u"/msg Rich$ ");
    client->Press(13);
    ASSERT_TRUE(client->RunUntil([this] { return LastChatText() == u"eRich$ "; }));

    // The join dialog: its password shows as stars; cancelled, it sends nothing; without a password, no braces.
    client->Click(Centre(Chat()->conferenceTitle()));
    client->Click(LineOf(Chat()->conferenceMenu()->list(), Chat()->conferences()[0].display));
    ASSERT_TRUE(Dialog(Chat()));
    client->Type(u"Market Square");
    client->Click(Centre(Dialog(Chat())->field(1)));
    client->Type(u"secret");
    client->RunFrame();
    SaveScreenToGallery("chat_join_dialog");
    // Counted before the cancel and compared after the next join: a rise of exactly one shows that
    // the cancelled dialog sent nothing.
    const size_t sentBefore = server->Count(kChatText);
    client->RightClick(Centre(*Dialog(Chat())));
    EXPECT_FALSE(Dialog(Chat()));
    client->Click(Centre(Chat()->conferenceTitle()));
    client->Click(LineOf(Chat()->conferenceMenu()->list(), Chat()->conferences()[0].display));
    // Enter in the name field submits with the password left empty. The "secret" typed into the
    // cancelled dialog must not come back, or the text would end in braces.
    client->Type(u"Market Square\r");
    ASSERT_TRUE(client->RunUntil([this] { return LastChatText() == u"cMarket Square"; }));
    EXPECT_EQ(server->Count(kChatText), sentBefore + 1);
}
