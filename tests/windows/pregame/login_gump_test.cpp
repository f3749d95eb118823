#include "windows/pregame/login_gump.h"

#include "app/files/file_manager.h"
#include "net/handlers/login.h"
#include "net/login_lists.h"
#include "shared/base/config.h"
#include "shared/base/settings.h"
#include "support/gallery.h"
#include "text/language_manager.h"
#include "ui/input_control_gump.h"
#include "windows/pregame/character_boxes.h"
#include "windows/pregame/main_menu_gump.h"
#include "windows/pregame/pregame_server_fixture.h"

#include <gtest/gtest.h>

namespace {

// The panel's corner piece is 44 pixels square: the rows start at x 224.
constexpr int kSlotLeft = 44 + 180;
// The click points are a corner plus an offset that lands inside the button: this one is 255, 363,
// the delete button 473, 363.
constexpr Point kNewButton{44 + 180 + 31, 350 + 13};
constexpr Point kDeleteButton{44 + 398 + 31, 350 + 13};
constexpr Point kAccept{610 + 15, 445 + 17};

// The password question at 121, 102.
constexpr Point kPasswordField{121 + 60 + 90, 102 + 130 + 12};
// Okay comes to 270, 303 and cancel to 357, 303, both counted from the question's corner.
constexpr Point kPasswordOkay{121 + 117 + 32, 102 + 190 + 11};
constexpr Point kPasswordCancel{121 + 204 + 32, 102 + 190 + 11};

struct Character {
    std::string name;
    std::string password;
};

class CharacterScreen : public PregameServerFixture {
protected:
    // A new character opens the profession chooser, which reads its texts from the language.
    void SetUp() override
    {
        PregameServerFixture::SetUp();
        LanguageManager::startup();
    }

    void TearDown() override
    {
        // The language stays up until the base has been torn down, so the order is the same as in
        // SetUp and not its reverse.
        PregameServerFixture::TearDown();
        LanguageManager::shutdown();
    }

    // The characters by server slot; an empty name leaves the slot free.
    void Open(const std::vector<Character>& characters)
    {
        // The packet holds a count byte, five pairs of 30-byte texts and a closing zero. The count
        // is the size of the given list, free slots included: Aldo, an empty name and Brin give 3.
        standin::Make packet(0xA9);
        packet.u8(static_cast<uint32_t>(characters.size()));
        for (size_t slot = 0; slot < 5; ++slot) {
            // Slots past the end of the list are written as empty pairs, so the packet has five
            // pairs however short the list is.
            const Character each = slot < characters.size() ? characters[slot] : Character{};
            packet.text(each.name, 30).text(each.password, 30);
        }
        packet.u8(0);
        Deliver(HandleCharacterList, packet);
        ASSERT_TRUE(gLoginGump);
    }

    // Dereferences gLoginGump, so it may be called only while the screen exists: after Open and
    // before the screen is deleted.
    static CLoginGump& Screen() { return static_cast<CLoginGump&>(*gLoginGump.get()); }

    // Free rows give empty strings, so the result has kSlots entries and a comparison has to spell
    // out the empty rows too.
    static std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int i = 0; i < CLoginGump::kSlots; ++i)
            rows.emplace_back(Screen().slot(i).text());
        return rows;
    }

    // Takes the row on the screen, counted from 0, not the server slot. Row 2 gives x 224 + 140 =
    // 364 and y 150 + 80 + 15 = 245.
    static Point Row(int row) { return {kSlotLeft + 140, 150 + 40 * row + 15}; }

    static CGump* Front() { return gFrontGump; }
};

TEST_F(CharacterScreen, NamesPackFromTheFirstRowAndEachRowKeepsItsServerSlot)
{
    // The value is read as a row: 1 selects Brin in the second row, although server slot 1 is free
    // in this list.
    gDefaultChar = 1;
    Open({{"Aldo", ""}, {"", ""}, {"Brin", ""}, {"", ""}, {"Cato", ""}});
    EXPECT_TRUE(Screen().visible);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Aldo", "Brin", "Cato", "", ""}));
    // Rows without a character hold -1 instead of a server slot.
    EXPECT_EQ(Screen().slotServerIndex, (std::array<int, 5>{0, 2, 4, -1, -1}));
    EXPECT_EQ(Screen().selectedSlot, 1);
    EXPECT_TRUE(Screen().slot(1).pressed);
    EXPECT_EQ(Screen().slot(2).helpTextId, ToolTipId(22));
    EXPECT_EQ(Screen().slot(3).helpTextId, ToolTipId(23));

    // The server reports that Brin has gone: Cato moves up, and the row he leaves is empty again.
    RemoveCharacter(Screen(), 2);
    // The 2 passed above is Brin's server slot. Taken as a row it would have removed Cato, who
    // stood in row 2 with server slot 4.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Aldo", "Cato", "", "", ""}));
    EXPECT_EQ(Screen().slotServerIndex, (std::array<int, 5>{0, 4, -1, -1, -1}));
    EXPECT_EQ(Screen().slot(1).helpTextId, ToolTipId(22));
    EXPECT_EQ(Screen().slot(2).helpTextId, ToolTipId(23));
    EXPECT_EQ(Screen().count, 2);
}

// "DefaultChar" keeps the row, the request carries the server's slot.
TEST_F(CharacterScreen, AClickedRowPlaysWithItsServerSlotAndTheRowIsSaved)
{
    gDefaultChar = 0;
    // The speech hues are kept by server slot: entry 2 belongs to Brin, who stands in row 1, and
    // playing him copies 1200 to gSpeechHue.
    gCharSpeechHues[2] = 1200;
    Open({{"Aldo", ""}, {"", ""}, {"Brin", ""}});
    Click(Row(1));
    EXPECT_EQ(Screen().selectedSlot, 1);
    EXPECT_FALSE(Screen().slot(0).pressed);
    Click(kAccept);

    const standin::Received play = Sent(0x5D);
    EXPECT_EQ(play.size(), 73u);
    EXPECT_EQ(play.text(5, 30), "Brin");
    EXPECT_EQ(play.text(35, 30), "");
    // In this request the name starts at byte 5, the password at byte 35 and the four-byte slot at
    // byte 65.
    EXPECT_EQ(play.u32(65), 2u);
    EXPECT_EQ(CApp::name, "Brin");
    // After playing, the global holds the server slot 2, while the saved setting below holds row
    // 1. Open reads the global as a row, so a test that plays and then opens another list sets it
    // again.
    EXPECT_EQ(gDefaultChar, 2);
    EXPECT_EQ(gSpeechHue, 1200);
    EXPECT_EQ(getZOCfgDirective(ConfigKey::DefaultChar), "1");
    EXPECT_EQ(getZOCfgDirective(ConfigKey::PlayerName), "Brin");
    EXPECT_FALSE(Screen().visible);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Entering Quarnath..."}));
}

// Without a focus the window procedure gives Enter and Escape to the screen in front.
TEST_F(CharacterScreen, EnterPlaysTheSelectedRowAndADoubleClickOnAnEmptyRowMakesANewCharacter)
{
    gDefaultChar = 0;
    Open({{"Aldo", ""}});
    // With a focused control the key would not have to reach the screen, so the test makes sure
    // that there is none.
    ASSERT_FALSE(gFocusGump);
    Key(GumpKey::Enter);
    EXPECT_EQ(Sent(0x5D).text(5, 30), "Aldo");
    // Closing the box brings back the screen it had hidden, which the clicks below need.
    CloseWaitingGump(*gWaitingGump.get());
    ASSERT_TRUE(Screen().visible);

    // Two clicks in a row on the same spot count as a double click; the first alone only selects
    // row 3.
    Click(Row(3));
    Click(Row(3));
    EXPECT_EQ(Screen().selectedSlot, 3);
    EXPECT_FALSE(Screen().visible) << "hidden for the profession chooser";
    // The one request is the one that Enter sent; the empty row adds none.
    EXPECT_EQ(SentCount(0x5D), 1u);
}

// So that a refusal of the first new character still has a screen to go back to.
TEST_F(CharacterScreen, AnAccountWithoutCharactersKeepsTheScreenInsertedButHidden)
{
    // An empty list still creates gLoginGump, so being hidden and being absent have to be checked
    // apart.
    Open({});
    EXPECT_FALSE(Screen().visible);
    bool inserted = false;
    for (CGump* pGump : TopLevelGumps())
        inserted = inserted || pGump == gLoginGump.get();
    EXPECT_TRUE(inserted);
}

TEST_F(CharacterScreen, AnEmptyRowOrAFullAccountAnswersWithAMessage)
{
    struct Case {
        int characters;
        Point button;
        const char* pText;
        bool shownAgain; // the box shows the screen again when it goes
    };
    const Case cases[] = {
        {1, kAccept, "No character to login with.", true},
        {1, kDeleteButton, "No character to delete.", true},
        {5, kNewButton, "You already have 5 characters.", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.pText);
        gDefaultChar = 4;
        std::vector<Character> characters;
        for (int i = 0; i < each.characters; ++i)
            characters.push_back({"Hero" + std::to_string(i), ""});
        Open(characters);
        // With one character row 2 is empty, so the click selects a row with nothing to play or
        // delete.
        if (each.characters == 1)
            Click(Row(2));
        Click(each.button);
        ASSERT_EQ(BoxTexts(), (std::vector<std::string>{each.pText}));
        auto* pBox = static_cast<CWaitingGump*>(Front());
        EXPECT_EQ(pBox->hiddenGump.get(), each.shownAgain ? gLoginGump.get() : nullptr);
        // Both windows are removed by hand: a box left over would show up in the next pass's
        // BoxTexts, which is compared as a whole.
        delete pBox;
        delete gLoginGump.get();
    }
}

// Enter and the OK button act alike.
TEST_F(CharacterScreen, APasswordIsAskedForAndSentWithTheCharacter)
{
    for (const bool byEnter : {true, false}) {
        SCOPED_TRACE(byEnter ? "Enter" : "OK");
        // Forgets the first pass's request, or the count of 0 before the password is typed would
        // fail in the second pass.
        server->Forget();
        gDefaultChar = 0;
        // Aldo has server slot 1 but stands in row 0, so the default row 0 finds him and the
        // request must carry 1.
        Open({{"", ""}, {"Aldo", "secret"}});
        Click(kAccept);
        ASSERT_TRUE(Front()->typeLabel == "PlayChar gump");
        EXPECT_FALSE(Screen().visible);
        EXPECT_EQ(SentCount(0x5D), 0u);

        auto* pField = static_cast<CInputControlGump*>(gFocusGump.get());
        ASSERT_NE(pField, nullptr);
        for (const char letter : std::string("opensesame"))
            Key(letter);
        EXPECT_EQ(pField->text(), "opensesame");
        if (byEnter)
            Key(GumpKey::Enter);
        else
            Click(kPasswordOkay);
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Entering Quarnath..."}));
        const standin::Received play = Sent(0x5D);
        EXPECT_EQ(play.text(5, 30), "Aldo");
        // The request carries what was typed, not the "secret" from the character list.
        EXPECT_EQ(play.text(35, 30), "opensesame");
        EXPECT_EQ(play.u32(65), 1u);
        EXPECT_EQ(gCharacterPassword, "opensesame");
        delete gWaitingGump.get();
        delete gLoginGump.get();
    }
}

TEST_F(CharacterScreen, ThePasswordQuestionClosesByEscapeCancelOrRightClickAndShowsTheScreen)
{
    enum Way { kEscape, kCancel, kRightClick };
    for (const Way way : {kEscape, kCancel, kRightClick}) {
        SCOPED_TRACE(way);
        Open({{"Aldo", "secret"}});
        Click(kAccept);
        ASSERT_EQ(Front()->typeLabel, "PlayChar gump");
        // The right click lands at 271, 184, which is 60 pixels above the password field but still
        // within the question.
        if (way == kEscape)
            Key(GumpKey::Escape);
        else if (way == kCancel)
            Click(kPasswordCancel);
        else
            RightClick(kPasswordField + Point{0, -60});
        EXPECT_NE(Front()->typeLabel, "PlayChar gump");
        EXPECT_TRUE(Screen().visible);
        delete gLoginGump.get();
    }
    // Nothing is forgotten between the passes, so this one count covers all three ways.
    EXPECT_EQ(SentCount(0x5D), 0u);
}

TEST_F(CharacterScreen, TheDeleteQuestionClosesByEscapeOrARightClickAnywhereAndShowsTheScreen)
{
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Escape" : "right click");
        gDefaultChar = 0;
        Open({{"Aldo", ""}});
        Click(kDeleteButton);
        ASSERT_EQ(Front()->typeLabel, "DeleteChar gump");
        if (byEscape)
            Key(GumpKey::Escape);
        else
            RightClick({5, 5}); // far outside the box, which takes every click
        EXPECT_NE(Front()->typeLabel, "DeleteChar gump");
        EXPECT_TRUE(Screen().visible);
        delete gLoginGump.get();
    }
    EXPECT_EQ(SentCount(0x83), 0u);
}

TEST_F(CharacterScreen, EscapeLeavesTheGameServerForTheMainMenu)
{
    Open({{"Aldo", ""}});
    ASSERT_FALSE(gFocusGump);
    Key(GumpKey::Escape);
    EXPECT_FALSE(gLoginGump);
    EXPECT_TRUE(gMainMenuGump);
    EXPECT_EQ(SentCount(0x5D), 0u);
}

TEST_F(CharacterScreen, DeletingAsksFirstAndSendsTheServerSlotWithItsPassword)
{
    gDefaultChar = 0;
    Open({{"", ""}, {"", ""}, {"Aldo", "secret"}});
    Click(kDeleteButton);
    CGump* pBox = Front();
    ASSERT_EQ(pBox->typeLabel, "DeleteChar gump");
    // The size comes to 356 by 212, and the button position below is worked out from these
    // numbers.
    EXPECT_EQ(pBox->size, (Size{44 * 2 + 268, 44 * 2 + 124}));
    EXPECT_FALSE(Screen().visible);

    // The box's cancel button: the corner pieces of the box art are 64 by 20.
    const Point okay = pBox->position + Point{(356 - 4 * 64) / 2 + 30, 212 - 2 * 20 + 10};
    // The OK button lies at 80, 182 within the box, and cancel three art pieces of 64 to the
    // right, at 272, 182.
    Click(okay + Point{3 * 64, 0});
    EXPECT_TRUE(Screen().visible);
    EXPECT_EQ(SentCount(0x83), 0u);

    Click(kDeleteButton);
    Key(GumpKey::Enter); // as the OK button
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Deleting character... "}));
    EXPECT_FALSE(Screen().visible);
    const standin::Received deletion = Sent(0x83);
    EXPECT_EQ(deletion.size(), 39u);
    // Deleting takes the password from the character list without asking for it, unlike playing.
    // The server slot follows at byte 31.
    EXPECT_EQ(deletion.text(1, 30), "secret");
    EXPECT_EQ(deletion.u32(31), 2u);

    // The server's new list shows the screen again.
    standin::Make update(0x86);
    update.u8(0);
    for (int slot = 0; slot < 5; ++slot)
        update.text("", 30).text("", 30);
    Deliver(HandleCharacterListUpdate, update);
    // An empty update shows the screen, whereas an empty first list leaves it hidden.
    EXPECT_TRUE(Screen().visible);
    EXPECT_EQ(Screen().count, 0);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(CharacterScreen, ARefusedDeletionShowsTheReasonAndKeepsTheRows)
{
    gDefaultChar = 0;
    Open({{"Aldo", "secret"}, {"Brin", ""}});
    Click(kDeleteButton);
    Key(GumpKey::Enter);
    ASSERT_EQ(Sent(0x83).u32(31), 0u);

    standin::Make refusal(0x85);
    refusal.u8(0);
    Deliver(HandleDeleteCharFailed, refusal);
    // The reason byte 0 in the refusal selects this text.
    ASSERT_EQ(BoxTexts(), (std::vector<std::string>{"That character password is invalid."}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Aldo", "Brin", "", "", ""}));
    CloseWaitingGump(*static_cast<CWaitingGump*>(Front()));
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_TRUE(Screen().visible);
}

TEST_F(CharacterScreen, Gallery)
{
    // The plain window is opened before the list arrives, as a dark ground for the pictures.
    OpenTopLevel<PlainWindow>(Rect{0, 0, 640, 480}, PackPixel(12, 14, 18));
    // Row 1 is Brin, the only one with a password, so the accept click below opens the password
    // question.
    gDefaultChar = 1;
    Open({{"Aldo the Wanderer", ""}, {"Brin", "secret"}, {"Cato of the Northern Marches Far", ""}});
    MoveTo(Row(2));
    DrawFrame();
    SaveScreenToGallery("character_screen");

    Click(kAccept);
    for (const char letter : std::string("abc"))
        Key(letter);
    DrawFrame();
    SaveScreenToGallery("character_password");
    // The question must go before the next click, since the screen with the delete button is
    // hidden behind it.
    Key(GumpKey::Escape);

    Click(kDeleteButton);
    DrawFrame();
    SaveScreenToGallery("character_delete");
}

} // namespace
