/*
 * Drives the main menu and the account form inside it with clicks and keys, and checks the fields,
 * the focus, the account globals and the lines of the settings file. The form is filled from the
 * account globals when the menu opens, so a test sets them first. No login server answers here: an
 * accepted form ends in a message box, gWaitingGump, which remembers the window to show again.
 * Leaving the form builds a new menu, so tests hold the old one by weak pointers.
 */
#include "app/game_state.h"
#include "net/client_sock.h"
#include "render/back_buffer.h"
#include "shared/base/settings.h"
#include "support/gallery.h"
#include "ui/button_gump.h"
#include "ui/input_control_gump.h"
#include "ui/toggle_control_gump.h"
#include "ui/waiting_gump.h"
#include "windows/pregame/main_menu_gump.h"
#include "windows/pregame/pregame_fixture.h"

namespace {

class MainMenu : public PregameFixture {
protected:
    void SetUp() override
    {
        // The base is set up first, then each test gets a new socket object of its own.
        PregameFixture::SetUp();
        gClientSock = std::make_shared<CClientSock>();
    }

    // Gives the position and tool-tip number of each button directly inside the window. The accept
    // arrow is left out, and as Form() is asked for it, the form must exist even when the menu is
    // the window listed.
    static std::vector<std::pair<Point, int>> ButtonsOf(const CGump& window)
    {
        std::vector<std::pair<Point, int>> buttons;
        for (CGump* pChild : window.children()) {
            if (pChild->IsButtonGump() && pChild != Form().pAccept.get())
                buttons.emplace_back(pChild->position, pChild->helpTextId);
        }
        // Sorted by y and then x, so the result does not depend on the order of the children: 555,
        // 4 comes before 14, 146.
        std::sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) {
            return std::pair(a.first.y, a.first.x) < std::pair(b.first.y, b.first.x);
        });
        return buttons;
    }

    // The position must match exactly. Without a match the result is null, and the test below uses
    // it unchecked, so it may only ask for positions that its button lists have confirmed.
    static CButtonGump* ButtonAt(const CGump& window, Point at)
    {
        for (CGump* pChild : window.children()) {
            if (pChild->IsButtonGump() && pChild->position == at)
                return static_cast<CButtonGump*>(pChild);
        }
        return nullptr;
    }
};

} // namespace

TEST_F(MainMenu, FillsTheScreenWithTheFormAndTheButtonsWhichOnlyTheFormHasTheBackButtonOf)
{
    // Both flags start as true, so that finding them false shows that opening the menu cleared
    // them.
    gInGame = true;
    gAllowWindowResize = true;
    OpenMainMenu();
    ASSERT_TRUE(gMainMenuGump);
    EXPECT_FALSE(gInGame);
    EXPECT_FALSE(gAllowWindowResize);
    EXPECT_EQ(gMainMenuGump->size, (Size{640, 480}));
    EXPECT_EQ(gScreenWidth, 640);
    ASSERT_TRUE(gAcctLoginGump);
    EXPECT_EQ(gAcctLoginGump->parent(), gMainMenuGump.get());

    // Tool-tip entries 0, 1, 2, 3, 5, 6 and 11 of the table, as 100000 + n.
    const std::vector<std::pair<Point, int>> menu = {
        {{555, 4}, 100011},  {{14, 146}, 100000}, {{14, 205}, 100001},
        {{14, 268}, 100003}, {{14, 410}, 100006}, {{14, 434}, 100002},
    };
    std::vector<std::pair<Point, int>> form = menu;
    // The back button goes in at index 4, between y 268 and y 410, which keeps the list in the
    // sorted order of ButtonsOf.
    form.insert(form.begin() + 4, {{14, 386}, 100005});
    EXPECT_EQ(ButtonsOf(*gMainMenuGump), menu);
    EXPECT_EQ(ButtonsOf(Form()), form);
    EXPECT_TRUE(ButtonAt(*gMainMenuGump, {14, 268})->disabled);
    EXPECT_TRUE(ButtonAt(Form(), {14, 268})->disabled);
    EXPECT_EQ(gFocusGump.get(), Form().pPassword.get()) << "the password field has the focus";
}

TEST_F(MainMenu, FillsTheFieldsFromTheAccountAndOnlyARememberedPassword)
{
    struct Case {
        bool remember;
        std::string_view password;
        bool boxEnabled;
    };
    // Both cases start from the same stored password; with remember off the field must stay empty
    // all the same.
    for (const Case& each : {Case{true, "hunter2", true}, Case{false, "", false}}) {
        gAcctID = "alice";
        gAcctPassword = "hunter2";
        gRememberAcctPW = each.remember;
        ReplaceMainMenu();
        EXPECT_EQ(Form().pAccount->text(), "alice");
        EXPECT_EQ(Form().pPassword->text(), each.password);
        EXPECT_TRUE(Form().pPassword->masked);
        EXPECT_EQ(Form().pSavePassword->state, each.remember);
        EXPECT_EQ(Form().pSavePassword->disabled, !each.boxEnabled);
        EXPECT_EQ(gForgetAcctPassword, !each.remember);
    }
    // The menu was replaced twice and one is left, so each replacement removed the menu before it.
    EXPECT_EQ(CountTopLevel<CMainMenuGump>(), 1u);
}

TEST_F(MainMenu, WithoutRememberingTheFormTakesThePasswordKeysOutOfTheFileAndTheBoxCannotBeTicked)
{
    WriteFile("zo.cfg",
              "AcctID=alice\r\nRememberAcctPW=no\r\nAcctPassword={gcm}AAAA\r\nNumPassTries=3\r\nSound=on\r\n");
    gRememberAcctPW = false;
    OpenMainMenu();
    // ConfigLine gives an empty string when no line has the key, so this means that the whole line
    // has gone and not just its value.
    EXPECT_EQ(ConfigLine("RememberAcctPW"), "");
    EXPECT_EQ(ConfigLine("AcctPassword"), "");
    EXPECT_EQ(ConfigLine("NumPassTries"), "");
    EXPECT_EQ(ConfigLine("AcctID"), "AcctID=alice");
    EXPECT_EQ(ConfigLine("Sound"), "Sound=on");

    CToggleControlGump& box = *Form().pSavePassword;
    // The point is 4 pixels inside the box. The click has no effect because the box is disabled
    // while passwords are not remembered.
    Click(box.screenPosition() + Point{4, 4});
    EXPECT_FALSE(box.state);
}

TEST_F(MainMenu, TabSwapsTheFieldsFromThePasswordAndAClickElsewhereMarksThePassword)
{
    OpenMainMenu();
    CAcctLoginGump& form = Form();
    // The password field has the focus when the menu opens, so the first letters go there without
    // a click.
    Type("pw");
    Key(GumpKey::Tab);
    EXPECT_EQ(gFocusGump.get(), form.pAccount.get());
    EXPECT_TRUE(form.pAccount->pressed);
    EXPECT_FALSE(form.pPassword->pressed);
    Type("bob");
    Key(GumpKey::Tab);
    EXPECT_EQ(gFocusGump.get(), form.pPassword.get());
    EXPECT_TRUE(form.pPassword->pressed);
    // Coming back by Tab keeps the text and types on at its end: "pw" becomes "pw3" and is not
    // replaced.
    Type("3");
    EXPECT_EQ(form.pAccount->text(), "bob");
    EXPECT_EQ(form.pPassword->text(), "pw3");

    Click({340, 350}); // the account field
    EXPECT_TRUE(form.pAccount->pressed);
    EXPECT_FALSE(form.pPassword->pressed);
    Click({200, 390}); // the caption "Password"
    EXPECT_FALSE(form.pAccount->pressed);
    EXPECT_TRUE(form.pPassword->pressed);
}

TEST_F(MainMenu, FieldsTakeSixteenCharacters)
{
    OpenMainMenu();
    // Of the 26 letters the first 16 stay, a to p; the rest are dropped and do not push out
    // earlier ones.
    Type("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(Form().pPassword->text(), "abcdefghijklmnop");
}

TEST_F(MainMenu, TheAcceptArrowFlashesOnlyWhileBothFieldsHoldText)
{
    OpenMainMenu();
    CAcctLoginGump& form = Form();
    // The flash art is brought up to date by the menu's Update, so it has to run before each
    // reading.
    const auto flash = [&] {
        gMainMenuGump->Update();
        return form.pAccept->flashArt;
    };
    EXPECT_EQ(flash(), 0);
    Type("pw");
    EXPECT_EQ(flash(), 0);
    Key(GumpKey::Tab);
    Type("al");
    EXPECT_EQ(flash(), 5541);
    // The account field still has the focus, and two steps back empty "al" again while the
    // password stays.
    Key(GumpKey::Backspace);
    Key(GumpKey::Backspace);
    EXPECT_EQ(flash(), 0);
}

// No login server listens, so the connect fails at once.
TEST_F(MainMenu, AcceptWithoutAServerTellsSoAndItsButtonShowsTheFormAgainAsTyped)
{
    // A last name from an earlier account is put in to show that accepting the form clears it.
    gAcctLastName = "the Bold";
    OpenMainMenu();
    Type("pw");
    Key(GumpKey::Tab);
    Type("alice");
    Key(GumpKey::Enter);
    EXPECT_EQ(gAcctID, "alice");
    EXPECT_EQ(gAcctPassword, "pw");
    EXPECT_EQ(gAcctLastName, "");
    EXPECT_FALSE(gAcctLoginGump->visible);
    ASSERT_TRUE(gWaitingGump);
    EXPECT_EQ(gWaitingGump->hiddenGump.get(), gAcctLoginGump.get());
    EXPECT_EQ(ConfigLine("AcctID"), "") << "nothing is stored";

    Key(GumpKey::Enter); // the box has the focus
    EXPECT_FALSE(gWaitingGump);
    EXPECT_EQ(CountTopLevel<CWaitingGump>(), 0u);
    EXPECT_TRUE(gAcctLoginGump->visible);
    EXPECT_EQ(Form().pAccount->text(), "alice");
    EXPECT_EQ(Form().pPassword->text(), "pw");
}

// Logging in again from a later screen fails the same way, and the message brings that screen back, not the form.
TEST_F(MainMenu, ALaterScreenThatReachesNoServerIsShownAgainByTheMessage)
{
    OpenMainMenu();
    CGump& later = OpenTopLevel<CGump>("later screen", Point{}, Size{640, 480});
    // The weak pointer tells whether the window still exists; it is checked before the plain
    // reference is used again at the end.
    const Weak<CGump> screen = &later;
    ReconnectToLoginServer(later);
    EXPECT_FALSE(later.visible);
    ASSERT_TRUE(gWaitingGump);
    EXPECT_EQ(gWaitingGump->hiddenGump.get(), &later);
    EXPECT_EQ(CountTopLevel<CWaitingGump>(), 1u) << "the box of the connect has gone";

    Key(GumpKey::Enter);
    EXPECT_FALSE(gWaitingGump);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(later.visible);
}

TEST_F(MainMenu, EscapeOnTheFormLeavesOneFreshMenuFilledFromTheAccount)
{
    gAcctID = "carol";
    gRememberAcctPW = true;
    gAcctPassword = "kept";
    OpenMainMenu();
    // Becomes empty when the old menu is destroyed, which tells a new menu from the old one shown
    // again.
    const Weak<CGump> first = gMainMenuGump;
    gConnectionActive = true;
    Key(GumpKey::Escape);
    EXPECT_FALSE(first);
    ASSERT_TRUE(gMainMenuGump);
    EXPECT_EQ(CountTopLevel<CMainMenuGump>(), 1u);
    EXPECT_FALSE(gConnectionActive);
    EXPECT_EQ(Form().pAccount->text(), "carol");
    EXPECT_EQ(Form().pPassword->text(), "kept");
}

TEST_F(MainMenu, TheBackButtonMakesExactlyOneNewMenu)
{
    OpenMainMenu();
    const Weak<CGump> first = gMainMenuGump;
    // The point lies 6 pixels inside the back button, whose corner is at 14, 386.
    Click({20, 392});
    EXPECT_FALSE(first);
    EXPECT_TRUE(gMainMenuGump);
    EXPECT_EQ(CountTopLevel<CMainMenuGump>(), 1u);
    EXPECT_FALSE(gClientSock->isOpen());
}

TEST_F(MainMenu, TheDisabledAccountPageButtonIgnoresAClick)
{
    OpenMainMenu();
    const Weak<CGump> menu = gMainMenuGump;
    const Weak<CGump> form = gAcctLoginGump;
    // This is inside the button at 14, 268, which the first test finds disabled in both the menu
    // and the form.
    Click({30, 280});
    EXPECT_TRUE(menu);
    EXPECT_TRUE(form);
    EXPECT_TRUE(form->visible);
}

TEST_F(MainMenu, EnterWithNothingFocusedGoesToTheMenuWhichAcceptsTheForm)
{
    OpenMainMenu();
    Type("pw");
    CGumpManager::KillFocus();
    gAcctLoginGump->BringToFront(true);
    // The menu is raised last, so it is the window in front and gets the key. In the other order
    // the form would be in front and the menu's own handling would go untested.
    gMainMenuGump->BringToFront(true);
    Key(GumpKey::Enter);
    EXPECT_EQ(gAcctPassword, "pw");
    EXPECT_TRUE(gWaitingGump) << "the message that no server could be reached";
}

TEST_F(MainMenu, GalleryPictures)
{
    // An empty account keeps the arrow from flashing in the first picture; the second is taken
    // with both fields filled.
    gAcctID = "";
    gRememberAcctPW = true;
    OpenMainMenu();
    DrawFrame();
    SaveScreenToGallery("pregame_main_menu");

    Type("secret");
    Key(GumpKey::Tab);
    Type("alice");
    MoveTo({620, 460});
    // Without this Update the picture would be drawn before the arrow had taken up its flash art.
    gMainMenuGump->Update();
    DrawFrame();
    SaveScreenToGallery("pregame_account_login");
}
