/*
 * Drives the options window with simulated clicks and key presses on a 640 x 480 screen, then
 * compares what the window shows with the global options. The tests pin down one rule above the
 * others: edits live in the window until Apply stores them, and Cancel drops them. A shared
 * fixture opens the window and finds tabs and items by their pixel positions; derived fixtures
 * reach the filter page, the macro page and the command lines of a macro. Globals such as the
 * macro or word list are filled before the window opens, because the window works on what it took
 * at that time.
 */
#include "windows/options/options_gump.h"

#include "app/core/string_search.h"
#include "app/core/strings.h"
#include "app/filter_lists.h"
#include "app/named_options.h"
#include "net/handlers/targets.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "shared/base/multcli.h"
#include "shared/base/settings.h"
#include "support/drop_down.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "ui/input_control_gump.h"
#include "ui/list_box_control_gump.h"
#include "ui/toggle_control_gump.h"
#include "ui/unicode_edit_list_gump.h"
#include "ui/waiting_gump.h"
#include "windows/character/skill_names.h"
#include "windows/hues/hue_picker_gump.h"
#include "windows/items/spells.h"
#include "windows/options/edit_list_gump.h"
#include "windows/options/macro_list_gump.h"
#include "windows/options/option_item.h"
#include "world/mobile.h"

#include <gmock/gmock.h>

namespace {

// The sample window is 640 wide, so on the 640 x 480 screen its points are the screen's.
constexpr Point kCancel{190, 415};
constexpr Point kApply{290, 415};
constexpr Point kDefault{390, 415};
constexpr int kSliderTrackLeft = 70;

// Base fixture for the tests here. Its helpers turn a tab number or an option key into a screen
// point, so a test clicks where a player would and need not call the window's handlers itself.
class OptionsWindow : public testing::Test {
protected:
    // The sample data has to be in place before the scenario starts on it, which is why the client
    // is an optional that is filled here and not built along with the fixture.
    void SetUp() override
    {
        sandbox.UseSampleData();
        client.emplace();
    }

    // Opens the window through the manager and checks that it lies at the origin, since the fixed
    // points in these tests hold only there. The checks are EXPECT because gtest's ASSERT macros
    // cannot be used in a function that returns a value.
    OptionsGump& Open()
    {
        CGump* pWindow = CGumpManager::OpenGump(nullptr, GumpType::Options);
        EXPECT_NE(pWindow, nullptr);
        EXPECT_TRUE(pWindow->IsOptionsGump());
        EXPECT_EQ(pWindow->screenPosition(), (Point{0, 0}));
        return *static_cast<OptionsGump*>(pWindow);
    }

    // Yields null once the window has closed, which is how the tests see that Cancel or a right
    // click took effect. Ask for it again after a click that may close the window.
    static OptionsGump* Window() { return static_cast<OptionsGump*>(gOptionsGump.get()); }

    // The centre of a tab's picture.
    Point TabPoint(int tab) const
    {
        // Tabs 0 to 4 run down the left edge and 5 to 9 down the right, 66 pixels apart. Tab 6 has
        // row 1, so its centre is x = 640 - 57 + 28 = 611 and y = 45 + 66 + 33 = 144.
        const int row = tab % 5;
        return {tab < 5 ? 10 + 28 : 640 - 57 + 28, 45 + 66 * row + 33};
    }

    void ShowTab(int tab)
    {
        client->Click(TabPoint(tab));
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with the wrong tab shown.
        ASSERT_EQ(Window()->currentTab(), tab);
    }

    // The top of the item of that key on its tab, which is shown, counted by hand from the heights.
    int TopOf(std::u16string_view key)
    {
        // Adds up the heights of the items before the wanted one that share the shown tab; items
        // of other tabs take no room. Scrolling is not taken into account, so the result is a
        // screen position only while the tab stands at its first item.
        OptionsGump& window = *Window();
        int top = OptionsGump::kItemsTop;
        for (const auto& pItem : window.items()) {
            if (pItem->key.view() == key) {
                EXPECT_EQ(pItem->tab, window.currentTab());
                return top;
            }
            if (pItem->tab == window.currentTab())
                top += pItem->GetHeight();
        }
        ADD_FAILURE() << "no item " << Narrow(key);
        return 0;
    }

    // The open picker takes the hue and closes.
    static void Pick(int hue)
    {
        auto* pPicker = static_cast<CHuePickerGump*>(gOptionHuePicker.get());
        ASSERT_NE(pPicker, nullptr);
        // The hue is set directly, without a click in the picker. Deleting the picker is what
        // hands the hue to the option that opened it, so the hue must be set first.
        pPicker->selectedHue = static_cast<Hue>(hue);
        delete pPicker;
        EXPECT_EQ(gOptionHuePicker.get(), nullptr);
    }

    // Declared before the client so that it is destroyed after it: the scenario ends while its
    // sandbox still exists.
    Sandbox sandbox;
    std::optional<Scenario> client;
};

// Opening twice must give the same window. The tab loop goes through all ten tabs in order, so it
// ends on the filter tab, which has a page of its own while the item tabs share page 0.
TEST_F(OptionsWindow, OpensOnceShowsEveryTabAndScrollsALongOne)
{
    OptionsGump& window = Open();
    EXPECT_EQ(CGumpManager::OpenGump(nullptr, GumpType::Options), &window);
    EXPECT_EQ(window.size, (Size{640, 480}));
    EXPECT_EQ(window.currentTab(), 0);

    const char16_t* const kTitles[] = {u"Sound",  u"Display", u"Windows", u"Play", u"Macros",
                                       u"Speech", u"Chat",    u"Names",   u"Text", u"Filter"};
    for (int tab = 0; tab < OptionsGump::kTabCount; ++tab) {
        ShowTab(tab);
        EXPECT_EQ(window.tabLabel(tab).view(), kTitles[tab]);
        client->RunFrame();
        SaveScreenToGallery("options_tab" + std::to_string(tab));
    }
    EXPECT_EQ(window.page, OptionsGump::kFilterTab);

    // The chat tab holds 20 items: its range is 19, and a click on the same tab keeps the place.
    ShowTab(6);
    EXPECT_EQ(window.page, 0);
    EXPECT_EQ(window.itemRange(), 19);
    window.ScrollLine(true);
    window.ScrollLine(true);
    EXPECT_EQ(window.firstVisibleItem(), 2);
    ShowTab(6);
    EXPECT_EQ(window.firstVisibleItem(), 2);
    window.ScrollLine(false);
    EXPECT_EQ(window.firstVisibleItem(), 1);
    // A thumb at the very end of its travel, 1000 of 1000, gives the last position, 19. One more
    // line down must leave it there.
    window.SetScrollPos(1000, 1000);
    EXPECT_EQ(window.firstVisibleItem(), 19);
    window.ScrollLine(true);
    EXPECT_EQ(window.firstVisibleItem(), 19);
    client->RunFrame();
    SaveScreenToGallery("options_tab6_scrolled");

    // Press and release at one point make a right click, which closes the window.
    client->RightDown({300, 200});
    client->RightUp({300, 200});
    EXPECT_EQ(Window(), nullptr);
}

// Every kind of item, clicked as a player would: Cancel keeps the options, Apply stores them.
TEST_F(OptionsWindow, EveryKindOfItemChangesItsOptionOnApplyAndNotOnCancel)
{
    const bool sound = gSound;
    // The Cancel pass comes first: it must leave every option as it was, so the Apply pass starts
    // from the same values and one set of expected defaults serves both.
    for (bool apply : {false, true}) {
        Open();
        client->Click({80, TopOf(u"Sound") + 5});
        const int sliderRow = TopOf(u"SoundVol") + 18;
        client->Click({120, sliderRow});
        // The cast is unchecked, so SoundVol has to stay the fourth item of the list. The click at
        // x = 120 lies 50 pixels into the track that begins at 70.
        EXPECT_EQ(static_cast<SliderOptionItem&>(*Window()->items()[3]).value, 126); // 255 x 50 / 101

        ShowTab(1);
        // Skips the 18 pixels above the choices and one row of 25, then goes 5 into the next row.
        // That is the second choice, 800x600.
        client->Click({80, TopOf(u"FullScreenRes") + 18 + 25 + 5});
        ShowTab(5);
        // Two rows of 25 are passed here, so the third choice is hit and the font number becomes
        // 2, counted from 0.
        client->Click({80, TopOf(u"BarkFontNumber") + 18 + 50 + 5});
        client->Click({80, TopOf(u"%SpeechHue") + 5});
        Pick(33);
        ShowTab(6);
        client->Click({80, TopOf(u"ChatFontNumber") + 76 + 18 + 5}); // below it lies the first colour
        Pick(7);
        client->RunFrame();
        if (apply)
            SaveScreenToGallery("options_edited");

        // Apply leaves the window open, so that pass needs a Cancel as well to close it. This
        // Cancel must not undo what was just stored.
        client->Click(apply ? kApply : kCancel);
        if (apply)
            client->Click(kCancel);
        EXPECT_EQ(Window(), nullptr);
        EXPECT_EQ(gSound, apply ? !sound : sound);
        EXPECT_EQ(gSoundVol, apply ? 126 : 255);
        EXPECT_EQ(gFullScreenRes, apply ? "800x600" : "640x480");
        EXPECT_EQ(gBarkFontNumber, apply ? 2 : 0);
        EXPECT_EQ(gSpeechHue == 33, apply);
        // A hue number counts from 1 and the table from 0, so hue 7 is entry 6. The mask keeps the
        // 15 colour bits. After Cancel the option still has its former colour, 0x7BDE.
        EXPECT_EQ(gChatColorInput, apply ? gHueTable[6].colours[kHueSwatchLevel] & 0x7FFF : 0x7BDE);
    }
}

// Changes a few items, takes them back with Default and looks at the values held by the items
// themselves, as nothing is stored yet. Only the option changed after Default then reaches Apply.
TEST_F(OptionsWindow, DefaultTakesTheTabBackAndARestartOptionShowsTheNotice)
{
    Open();
    client->Click({80, TopOf(u"Sound") + 5});
    client->Click({80, TopOf(u"Sound8Bit$") + 5});
    client->Click({kSliderTrackLeft + 200, TopOf(u"MusicVol") + 18});
    client->Click(kDefault);
    for (const auto& pItem : Window()->items()) {
        if (pItem->key.view() == u"Sound") {
            EXPECT_TRUE(static_cast<CheckboxOptionItem&>(*pItem).value);
        } else if (pItem->key.view() == u"MusicVol") {
            EXPECT_EQ(static_cast<SliderOptionItem&>(*pItem).value, 255);
        }
    }
    // Default has put this box back to unchecked, so one click checks it. It is then the change
    // that makes Apply show the notice.
    client->Click({80, TopOf(u"Sound8Bit$") + 5});
    client->Click(kApply);
    const CGump* pBox = FindTopLevelGump(&CGump::IsWaitingGump);
    ASSERT_NE(pBox, nullptr);
    client->RunFrame();
    SaveScreenToGallery("options_restart_notice");
    // The saved option changes at once, but the running value stays as it was: this option takes
    // effect only at the next start.
    EXPECT_TRUE(GetSavedCheckboxConfigOption(u"Sound8Bit$"));
    EXPECT_FALSE(gSound8Bit);
}

} // namespace

namespace {

// The filter tab's controls, where the window puts them.
constexpr Point kGateEntry{230, 180};
constexpr Point kGateOkay{280, 210};
constexpr Point kNewPassword[] = {{230, 155}, {230, 203}};
constexpr Point kPasswordOkay{315, 235};
constexpr Point kChangePassword{320, 250};
constexpr Point kWordListPanel{150, 170};
constexpr int kIgnoreLineX = 291 + 4 + 20;

// The rows are not evenly spaced, the steps being 17 or 18 pixels, so their tops are listed. Row 1
// gives 141 + 20 + 8 = 169. Only rows 0 to 4 are valid.
int IgnoreLineY(int row)
{
    constexpr int kRows[] = {3, 20, 38, 55, 73};
    return 141 + kRows[row] + 8;
}

// Gives access to the controls of the filter page, which are not option items and so cannot be
// found with TopOf.
class FilterTab : public OptionsWindow {
protected:
    const OptionsGump::FilterPage& Page() { return Window()->filterPage(); }
};

// Follows the password from the gate to the settings file: a wrong entry is refused, the right one
// opens the page, and a new one is stored.
TEST_F(FilterTab, APasswordGuardsThePageAndDefaultAndAChangedOneIsStoredProtected)
{
    gFilterPWOn = true;
    gFilterPassword = "abc";
    gObsceneWords = {u"darn"};
    Open();
    ShowTab(9);
    EXPECT_EQ(Window()->page, OptionsGump::kGatePage);
    client->Click(kDefault);
    // Default does nothing behind the gate: the list still has its two lines, "darn" and the
    // "(new)" line. Otherwise the words could be cleared without the password.
    EXPECT_EQ(Page().pWordList->lineCount(), 2);
    client->RunFrame();
    SaveScreenToGallery("options_filter_gate");

    client->Click(kGateEntry);
    client->Type(u"abd");
    client->Click(kGateOkay);
    // The search tells the box by a predicate and returns a plain gump pointer, so the cast is
    // needed to read its text.
    const auto* pBox = static_cast<const CWaitingGump*>(FindTopLevelGump(&CGump::IsWaitingGump));
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->text, "Password incorrect!");
    delete pBox;
    EXPECT_EQ(Window()->page, OptionsGump::kGatePage);

    // The refused text "abd" is still in the entry. End puts the caret behind it, the backspace
    // removes the "d", and typing "c" makes it "abc".
    client->Click(kGateEntry);
    client->Press(0x23); // End
    client->Press(0x08);
    client->Type(u"c");
    EXPECT_EQ(Page().pGateEntry->text(), "abc");
    client->Click(kGateOkay);
    EXPECT_EQ(Window()->page, OptionsGump::kFilterTab);

    client->Click(kChangePassword);
    EXPECT_EQ(Window()->page, OptionsGump::kPasswordPage);
    // The new password is typed twice, once into each entry, and both have to hold the same text
    // here for it to be taken.
    for (const Point at : kNewPassword) {
        client->Click(at);
        client->Type(u"secret");
    }
    client->RunFrame();
    SaveScreenToGallery("options_filter_password");
    client->Click(kPasswordOkay);
    EXPECT_EQ(Window()->page, OptionsGump::kFilterTab);
    // The password page stores by its own okay button, without Apply. The value in memory is plain
    // text, while the settings file holds it behind a "{gcm}" mark and must not contain the
    // readable word.
    EXPECT_EQ(gFilterPassword, "secret");
    const std::string config = ReadFile("zo.cfg");
    EXPECT_THAT(config, testing::HasSubstr("FilterPassword={gcm}"));
    EXPECT_THAT(config, testing::Not(testing::HasSubstr("secret")));
}

// Compares the window's state with the globals on both sides of Apply, for the word list and for
// the filter's check box.
TEST_F(FilterTab, DefaultEmptiesTheWordListOnlyInTheWindowAndApplyStoresIt)
{
    gObsceneWords = {u"darn", u"heck"};
    gObscenityFilter = true;
    Open();
    ShowTab(9);
    EXPECT_EQ(Window()->page, OptionsGump::kFilterTab);
    client->Click(kWordListPanel);
    EXPECT_EQ(Page().pWordList->page, OptionsGump::kFilterTab);
    client->RunFrame();
    SaveScreenToGallery("options_filter_words");
    client->Click(kDefault);
    // The one line left is the "(new)" line. The two words are gone from the window, yet the
    // global list still has both until Apply.
    EXPECT_EQ(Page().pWordList->lineCount(), 1);
    EXPECT_FALSE(Page().pObscenityBox->state);
    EXPECT_EQ(gObsceneWords.size(), 2u);
    EXPECT_TRUE(gObscenityFilter);
    client->Click(kApply);
    EXPECT_TRUE(gObsceneWords.empty());
    EXPECT_FALSE(gObscenityFilter);
}

// A full list has no "(new)" line, and keeps its last entry.
TEST_F(FilterTab, TwentyIgnoredPlayersSurviveApply)
{
    gIgnoreList.clear();
    for (int i = 0; i < 20; ++i)
        gIgnoreList.push_back({"Player " + std::to_string(i), static_cast<Serial>(100 + i)});
    // The comparison needs a copy, since Apply writes to the global list itself.
    const std::vector<IgnoredPlayer> before = gIgnoreList;
    Open();
    ShowTab(9);
    EXPECT_EQ(Page().pIgnoreList->lineCount(), 20);
    client->Click(kApply);
    EXPECT_EQ(gIgnoreList, before);
}

// Adds a player through the target cursor. The double click on the "(new)" line sets a callback,
// and the test calls it with a mobile as if the player had picked one.
TEST_F(FilterTab, APickedPlayerIsIgnoredAndAnEmptiedEntryGoes)
{
    gIgnoreList = {{"Mira", 0x55}};
    Open();
    ShowTab(9);
    client->DoubleClick({kIgnoreLineX, IgnoreLineY(1)});
    ASSERT_NE(gTargetCallback, nullptr);
    CMobile mobile(0x1234, 400);
    gTargetCallback(&mobile);
    // Fetched after the pick, which added a line: Mira, the picked mobile, and the "(new)" line
    // that has moved down to row 2.
    const std::vector<CInputControlGump*> lines = Page().pIgnoreList->lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]->text(), "(mobile)");
    EXPECT_EQ(lines[2]->text(), "(new)");
    client->RunFrame();
    SaveScreenToGallery("options_filter_ignore");

    // Delete takes the selected entry, but not the "(new)" line.
    client->Click({kIgnoreLineX, IgnoreLineY(2)});
    client->Press(0x2E);
    EXPECT_EQ(Page().pIgnoreList->lineCount(), 3);
    client->Click(kApply);
    // The "(new)" line is not stored as an entry, so three lines make two players. The serial of
    // the picked mobile must come through along with its text.
    ASSERT_EQ(gIgnoreList.size(), 2u);
    EXPECT_EQ(gIgnoreList[1].serial, 0x1234u);
}

} // namespace

namespace {

constexpr Point kNewMacro{180, 120};
constexpr Point kDeleteMacro{240, 120};
constexpr Point kPreviousMacro{320, 120};
constexpr Point kNextMacro{395, 120};
constexpr Point kKeyField{170, 172};
constexpr Point kShiftBox{265, 137};
constexpr Point kCtrlBox{265, 193};
// Windows virtual-key codes, in which the function keys follow one another: F1 is 0x70, so F5 is
// 0x74.
constexpr uint8_t kF5 = 0x74;
constexpr uint8_t kF6 = 0x75;

class MacroTab : public OptionsWindow {
protected:
    const OptionsGump::MacroPage& Page() { return Window()->macroPage(); }
};

// Edits a second macro beside an existing one and goes back and forth between them, to show that
// each keeps its own key and held keys in the window's copy.
TEST_F(MacroTab, KeysAndHeldKeysAreEditedInACopyThatApplyStores)
{
    gMacroList = {{.key = kF6, .actions = {{.type = MacroType::Bow}}}};
    Open();
    ShowTab(4);
    EXPECT_EQ(Page().pKeyField->text(), "F6");
    client->Click(kNewMacro);
    EXPECT_EQ(Page().current, 1);
    EXPECT_EQ(Page().pKeyField->text(), "");
    client->Click(kKeyField);
    client->Press(kF5);
    EXPECT_EQ(Page().pKeyField->text(), "F5");
    // The character that a letter key makes on the desktop does not end up beside the key's name.
    client->Press('A');
    // Press sends the key and Type the character, as a real letter key gives both. The field must
    // show the key's name once, "A".
    client->Type(u"a");
    EXPECT_EQ(Page().pKeyField->text(), "A");
    client->Press(kF5);
    client->Click(kShiftBox);
    client->Click(kCtrlBox);
    // Leaving the macro must keep its edits: the first one shows its own F6 and no Shift, and on
    // return the Shift box is checked again.
    client->Click(kPreviousMacro);
    EXPECT_EQ(Page().pKeyField->text(), "F6");
    EXPECT_FALSE(Page().pShift->state);
    client->Click(kNextMacro);
    EXPECT_TRUE(Page().pShift->state);
    client->RunFrame();
    SaveScreenToGallery("options_macros");
    // The window already holds two macros here, while the global list still has one.
    EXPECT_EQ(gMacroList.size(), 1u);

    client->Click(kApply);
    ASSERT_EQ(gMacroList.size(), 2u);
    // Editing the second macro must not cost the first its Bow command.
    EXPECT_EQ(gMacroList[0].actions.size(), 1u);
    EXPECT_EQ(gMacroList[1].key, kF5);
    EXPECT_EQ(gMacroList[1].held, (platform::Modifiers{.ctrl = true, .shift = true}));
    // The window keeps its copy: a second Apply stores the same.
    client->Click(kApply);
    EXPECT_EQ(gMacroList.size(), 2u);
}

// With no macro left the current index is -1, and key presses or box clicks must neither make a
// macro nor show in the controls.
TEST_F(MacroTab, WithoutAMacroEditsChangeNothing)
{
    gMacroList = {{.key = kF6}};
    Open();
    ShowTab(4);
    client->Click(kDeleteMacro);
    EXPECT_EQ(Page().current, -1);
    client->Click(kKeyField);
    client->Press(kF5);
    client->Click(kShiftBox);
    EXPECT_EQ(Page().pKeyField->text(), "");
    EXPECT_FALSE(Page().pShift->state);
    client->Click(kCancel);
    EXPECT_EQ(gMacroList.size(), 1u);

    // The same deletion, now applied, empties the stored list. New then has to work from an empty
    // list and makes index 0.
    Open();
    ShowTab(4);
    client->Click(kDeleteMacro);
    client->Click(kApply);
    EXPECT_TRUE(gMacroList.empty());
    client->Click(kNewMacro);
    EXPECT_EQ(Page().current, 0);
}

} // namespace

namespace {

class MacroCommands : public MacroTab {
protected:
    // Builds the vector anew on each call. Choosing an action can add or remove lines, so ask
    // again after each choice and do not keep an older result.
    const std::vector<CMacroCmdGump*> Lines() { return Page().pCommands->commandLines(); }

    void Choose(const CGump& field, std::string_view text) { ChooseFromDropDown(*client, field, text); }
};

// Starts from a macro with one empty line. Choosing an action there adds the next empty line, so
// the list grows as the player works.
TEST_F(MacroCommands, AMacroBuiltByMouseIsStoredWithItsCommands)
{
    gMacroList.clear();
    Open();
    ShowTab(4);
    client->Click(kNewMacro);
    ASSERT_EQ(Lines().size(), 1u);
    Choose(*Lines()[0]->pAction, "Say");
    ASSERT_EQ(Lines().size(), 2u);
    // The action decides which second field a line has: Say gets a text entry, Walk a list of
    // directions that begins with its first choice.
    ASSERT_NE(Lines()[0]->pText, nullptr);
    client->Click(CentreOf(*Lines()[0]->pText));
    client->Type(u"hello");
    Choose(*Lines()[1]->pAction, "Walk");
    ASSERT_NE(Lines()[1]->pChoice, nullptr);
    EXPECT_EQ(Lines()[1]->pChoice->text(), "NW (top)");
    Choose(*Lines()[1]->pChoice, "E (bottomright)");
    client->RunFrame();
    SaveScreenToGallery("options_macro_commands");
    client->Click(kApply);
    ASSERT_EQ(gMacroList.size(), 1u);
    // The third, empty line is not stored. The direction is kept as its place in the list, 3 for
    // "E (bottomright)", and not as text.
    EXPECT_EQ(gMacroList[0].actions, (std::vector<MacroAction>{{.type = MacroType::Say, .text = "hello"},
                                                               {.type = MacroType::Walk, .index = 3}}));

    // "(NONE)" takes its own line away, and the empty line stays last.
    Choose(*Lines()[0]->pAction, "(NONE)");
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0]->action().type, MacroType::Walk);
    EXPECT_EQ(Lines()[1]->action().type, MacroType::None);
    client->Click(kApply);
    EXPECT_EQ(gMacroList[0].actions.size(), 1u);
}

// Ten lines are the limit. Nine commands and the empty line reach it, and filling that last line
// must not add an eleventh.
TEST_F(MacroCommands, TenCommandsFillTheListAndAnEleventhIsRefused)
{
    Macro nine{.key = kF5};
    for (int i = 0; i < 9; ++i)
        nine.actions.push_back({.type = MacroType::Bow});
    gMacroList = {nine};
    Open();
    ShowTab(4);
    ASSERT_EQ(Lines().size(), 10u);
    EXPECT_EQ(Lines().back()->action().type, MacroType::None);
    // Six lines fit; the down arrow brings the empty tenth one into view.
    EXPECT_FALSE(Lines()[6]->visible);
    constexpr Point kListDown{130 + 314 - 8 + 3, 220 + 180 - 14 + 3};
    for (int i = 0; i < 4; ++i)
        client->Click(kListDown);
    ASSERT_TRUE(Lines()[9]->visible);
    EXPECT_FALSE(Lines()[3]->visible);
    // With the last line in view the arrow has gone, and the list scrolls no further.
    client->Click(kListDown);
    EXPECT_TRUE(Lines()[4]->visible);
    client->RunFrame();
    SaveScreenToGallery("options_macro_scrolled");

    Choose(*Lines()[9]->pAction, "Salute");
    ASSERT_EQ(Lines().size(), 10u);
    EXPECT_EQ(Lines().back()->action().type, MacroType::Salute);
    client->Click(kApply);
    ASSERT_EQ(gMacroList[0].actions.size(), 10u);

    // Taken out of a full list, a command leaves nine and a new empty line at the bottom.
    Choose(*Lines()[5]->pAction, "(NONE)");
    ASSERT_EQ(Lines().size(), 10u);
    // Salute was at index 9 and moves up to 8 when the command at 5 goes, which frees the last
    // line.
    EXPECT_EQ(Lines()[8]->action().type, MacroType::Salute);
    EXPECT_EQ(Lines()[9]->action().type, MacroType::None);
    client->Click(kApply);
    EXPECT_EQ(gMacroList[0].actions.size(), 9u);
}

// Both fields of a command lie inside its line, so a press at the last pixel of either still reaches it, and a
// drop-down opens 2 pixels left of its field and 4 wider.
TEST_F(MacroCommands, FieldsTakeClicksToTheirEndsAndAListIsAsWideAsItsField)
{
    gMacroList = {{.key = kF5, .actions = {{.type = MacroType::Say}, {.type = MacroType::Walk}}}};
    Open();
    ShowTab(4);
    // The last pixel inside a field is at width - 1, because width itself is already outside.
    const auto end = [](const CGump& field) {
        return field.GumpToScreenCoords({field.size.width - 1, field.size.height / 2});
    };
    for (const CGump* pField : {Lines()[0]->pAction, Lines()[1]->pChoice}) {
        ASSERT_NE(pField, nullptr);
        EXPECT_LE(pField->position.x + pField->size.width, CMacroCmdGump::kSize.width);
        // The list opens on the press, before the release, so it is looked for as the front gump
        // between the two.
        client->LeftDown(end(*pField));
        const auto* pList = dynamic_cast<const CListBoxControlGump*>(static_cast<CGump*>(gFrontGump));
        ASSERT_NE(pList, nullptr);
        EXPECT_EQ(pList->size.width, pField->size.width + 4);
        EXPECT_EQ(pList->screenPosition().x, pField->screenPosition().x - 2);
        client->RunFrame();
        if (pField == Lines()[1]->pChoice)
            SaveScreenToGallery("options_macro_directions");
        client->LeftUp(end(*pField));
    }
    ChooseFromDropDown(*client, end(*Lines()[1]->pChoice), "SW (left)");
    // The place of "SW (left)" in the direction list, counted from 0.
    EXPECT_EQ(Lines()[1]->action().index, 6);

    const CInputControlGump& text = *Lines()[0]->pText;
    EXPECT_LE(text.position.x + text.size.width, CMacroCmdGump::kSize.width);
    client->Click(end(text));
    // The focus shows that the click at the last pixel reached the entry, so the typed text goes
    // there.
    EXPECT_EQ(gFocusGump.get(), &text);
    client->Type(u"hi");
    EXPECT_EQ(Lines()[0]->action().text, "hi");
}

} // namespace

namespace {

// Each list is dragged by a point of its background away from its lines, and right-clicked there.
TEST_F(OptionsWindow, DraggingAListMovesTheWindow)
{
    gMacroList = {{.key = 0x74}};
    gObsceneWords = {u"darn"};
    struct Case {
        int tab;
        Point from;
        bool wordList;
    };
    // Each point is written as the corner of a list plus an offset into it: the macro commands,
    // the ignore list and the word list.
    const Case kCases[] = {
        {.tab = 4, .from = {130 + 298, 220 + 100}},
        {.tab = 9, .from = {291 + 60, 141 + 60}},
        {.tab = 9, .from = {122 + 60, 141 + 80}, .wordList = true},
    };
    for (const Case& c : kCases) {
        // A new window is opened for each case, so the drag starts from the origin again and the
        // expected position is simply the distance dragged.
        OptionsGump& window = Open();
        ShowTab(c.tab);
        if (c.wordList)
            client->Click({150, 170});
        client->Drag(c.from, c.from + Point{30, 20});
        EXPECT_EQ(window.screenPosition(), (Point{30, 20})) << c.tab << " " << c.wordList;
        // A right click on the list closes the window, as one on the window does.
        client->RightClick(c.from + Point{30, 20});
        ASSERT_EQ(Window(), nullptr);
    }
}

// A picker that stores into the first or second option field gives its hue to that colour item, counted in section
// order, as a pick for the item would: a hue item takes the number, a colour item the hue's swatch colour.
TEST_F(OptionsWindow, APickerFillsTheFirstOrSecondColourItem)
{
    OptionsGump& window = Open();
    std::vector<const ColorOptionItem*> colours;
    // Picks out the colour items of all tabs in the order the window holds them, which is the
    // order the picker's fields count in.
    for (const auto& pItem : window.items()) {
        if (const auto* pColour = dynamic_cast<const ColorOptionItem*>(pItem.get()))
            colours.push_back(pColour);
    }
    // A third colour item is needed as a witness that the picks touch no item but their own.
    ASSERT_GE(colours.size(), 3u);
    const std::vector<int> before = {colours[0]->choice.value, colours[1]->choice.value, colours[2]->choice.value};
    for (const int field : {0, 1}) {
        const int hue = 40 + field;
        auto& picker = OpenTopLevel<CHuePickerGump>(Point{100, 100}, GumpArt{120}, false, "", 3);
        (field == 0 ? picker.storeInFirstOptionField : picker.storeInSecondOptionField) = true;
        picker.selectedHue = static_cast<Hue>(hue);
        // The hue is delivered when the picker is deleted, so the field and the hue are set before
        // that.
        delete &picker;
        const ColorChoice& choice = colours[static_cast<size_t>(field)]->choice;
        const int wanted = choice.isHue ? hue : gHueTable[hue - 1].colours[kHueSwatchLevel] & 0x7FFF;
        EXPECT_EQ(choice.value, wanted) << field;
    }
    EXPECT_EQ(colours[2]->choice.value, before[2]);
    // Nothing is stored until Apply.
    EXPECT_EQ(GetSavedColorConfigOption(colours[0]->key), before[0]);
}

} // namespace

namespace {

// What each argument list offers: the skills that can be used, in name order; the windows less those that cannot be
// minimised; the spells without their words of power; and the hand that was given.
TEST_F(MacroCommands, EachArgumentListOffersOnlyItsOwnChoices)
{
    // Five commands and the empty line make six, just as many as fit, so every drop-down can be
    // clicked without scrolling.
    gMacroList = {{.key = kF5,
                   .actions = {{.type = MacroType::UseSkill},
                               {.type = MacroType::Minimize},
                               {.type = MacroType::Open},
                               {.type = MacroType::CastSpell},
                               {.type = MacroType::ArmDisarm, .index = 2}}}};
    Open();
    ShowTab(4);
    EXPECT_EQ(Lines()[4]->pChoice->text(), "Right Hand");
    // Holds the button down on a field while it reads the rows of the list that opens, then lets
    // go. If no list opened the result is empty and the comparisons fail.
    const auto offered = [&](const CMacroCmdGump& line) {
        client->LeftDown(CentreOf(*line.pChoice));
        std::vector<std::string> texts;
        const auto* pList = dynamic_cast<const CListBoxControlGump*>(static_cast<CGump*>(gFrontGump));
        for (int row = 0; pList && row < pList->count(); ++row)
            texts.emplace_back(pList->itemText(row));
        client->LeftUp(CentreOf(*line.pChoice));
        return texts;
    };

    // Builds the expected list independently: it walks the skills in sort order and keeps those
    // whose flag bit 0 is set, the ones that can be used.
    std::vector<std::string> usable;
    for (int i = 0; i < gNumSkills; ++i) {
        const int skill = gSkillSortOrder[static_cast<size_t>(i)];
        if (gSkillFlags[static_cast<size_t>(skill)] & 1)
            usable.emplace_back(SkillName(skill));
    }
    ASSERT_FALSE(usable.empty());
    // If the sample data held only usable skills, a list that left nothing out would pass too.
    ASSERT_LT(usable.size(), static_cast<size_t>(gNumSkills)) << "the sample skills should include some without a use";
    EXPECT_EQ(offered(*Lines()[0]), usable);
    EXPECT_EQ(Lines()[0]->pChoice->text(), usable.front());

    const std::vector<std::string> minimised = offered(*Lines()[1]);
    EXPECT_EQ(minimised.size(), 10u);
    EXPECT_THAT(minimised, testing::Not(testing::Contains("Overview")));
    EXPECT_THAT(minimised, testing::Not(testing::Contains("Mail")));
    // Open offers two windows more than Minimize, 12 against 10, and the two names ruled out above
    // account for the difference.
    EXPECT_EQ(offered(*Lines()[2]).size(), 12u);

    const std::vector<std::string> spells = offered(*Lines()[3]);
    ASSERT_FALSE(spells.empty());
    EXPECT_EQ(spells.front(), CutAtParenthesis(SpellName(0)));
    EXPECT_THAT(spells, testing::Each(testing::Not(testing::HasSubstr("("))));
}

} // namespace
