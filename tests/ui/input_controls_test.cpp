/*
 * Drives the single-byte and wide text fields, the list of editable lines and the helpers that
 * draw frames and bars. Clicks go to screen points and keys go to whatever holds the focus; the
 * parent window counts the reports that come back, so a test can check both a field's own state
 * and what its parent heard. Test art is painted in flat pixel values, so one pixel of a drawn
 * bitmap tells which art was used. Focus and targeting live in globals such as gFocusGump and
 * gTargetCallback, so a step depends on what earlier steps left behind. The last test draws sample
 * data and saves a picture.
 */
#include "net/handlers/targets.h"
#include "platform/clock.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "shared/base/multcli.h"
#include "support/gallery.h"
#include "ui/frame_art.h"
#include "ui/gump_fixture.h"
#include "ui/input_control_gump.h"
#include "ui/unicode_edit_list_gump.h"
#include "ui/unicode_input_control_gump.h"
#include "world/mobile.h"

#include <string>

namespace {

constexpr GumpArt kFieldArt = 2443;
constexpr GumpArt kFocusedFieldArt = 2444;
constexpr GumpArt kListArt = 2001; // the art before it covers the lines
constexpr Rect kFormArea{100, 100, 400, 300};

// Stands in as the parent of the fields and records what they report. Counts run on through a
// whole test unless it resets them, and the three keys are logged in order as letters: Tab, Enter,
// Escape gives "TEX".
struct Form : PlainWindow {
    Form() : PlainWindow(kFormArea) {}
    void HandleChildChanged(CGump&) override { ++changes; }
    void HandleChildClick(CGump&) override { ++clicks; }
    void HandleChildDoubleClick(CGump&) override { ++doubleClicks; }
    void HandleChildDropDown(CGump&) override { ++dropDowns; }
    void HandleTab() override { keys += 'T'; }
    void HandleEnter() override { keys += 'E'; }
    void HandleEscape() override { keys += 'X'; }

    int changes = 0;
    int clicks = 0;
    int doubleClicks = 0;
    int dropDowns = 0;
    std::string keys;
};

class InputControls : public GumpFixture {
protected:
    // The art is put in place before Start(); a test that adds more art afterwards calls
    // files.Install() before using it. The last argument is the pixel value the art is filled
    // with, which the drawing tests read back.
    void SetUp() override
    {
        PutArt(kFieldArt, {100, 20}, 1);
        PutArt(kFocusedFieldArt, {100, 20}, 2);
        // Differs from the next art in both height and pixel value: 3 marks the part of the list
        // behind lines, 4 the rest. The 100-pixel height of kListArt decides how many lines are
        // shown.
        PutArt(kListArt - 1, {200, 200}, 3);
        PutArt(kListArt, {200, 100}, 4);
        Start();
        pForm = &OpenTopLevel<Form>();
    }

    // The form owns the field, and a test may also delete it through the returned reference. The
    // default place ends at y 30, above the wide field's default y of 40, so a click meets just
    // one of the two.
    CInputControlGump& Field(InputMode mode, int maximum, Point at = {10, 10})
    {
        return pForm->AddChild<CInputControlGump>(at, kFieldArt, 0, mode, maximum, TextStyle{1, kInkHue}, true, false);
    }

    // Takes a size where the single-byte field takes an art number. Tests that want art behind it
    // turn plainBackground off and set gumpArt themselves.
    CUnicodeInputControlGump& WideField(InputMode mode, int maximum, Point at = {10, 40})
    {
        return pForm->AddChild<CUnicodeInputControlGump>(at, Size{100, 20}, mode, maximum, TextStyle{1, kInkHue}, true,
                                                         false, false);
    }

    // Five pixels in from the corner is inside a 100 by 20 field and also inside a list line.
    static Point OnScreen(const CGump& gump) { return gump.screenPosition() + Point{5, 5}; }

    // Letters and GumpKey codes travel the same way, as plain ints. No target is named, so the
    // focus must be set first, by a click or by SetFocus.
    static void Type(std::initializer_list<int> keys)
    {
        for (const int key : keys)
            HandleSpecialKey(key);
    }

    Form* pForm = nullptr;
};

TEST_F(InputControls, ANumberFieldKeepsToItsMaximum)
{
    CInputControlGump& narrow = Field(InputMode::Number, 255);
    CUnicodeInputControlGump& wide = WideField(InputMode::Number, 255);
    // The two value members differ in type; the cast lets one pair of ints be compared for both
    // fields.
    const auto values = [&] { return std::pair{narrow.value, static_cast<int>(wide.value)}; };

    // Per field: 2 gives 2, 5 gives 25, 6 would give 256 and is over 255, and x is no digit. Two
    // accepted keys in each of two fields make the four changes expected below.
    for (CGump* pField : std::initializer_list<CGump*>{&narrow, &wide}) {
        Click(OnScreen(*pField));
        EXPECT_EQ(gFocusGump, pField);
        Type({'2', '5', '6', 'x'});
    }
    EXPECT_EQ(values(), std::pair(25, 25));
    EXPECT_EQ(pForm->changes, 4); // the 6 and the letter were refused

    // Deleting must bring the number back in step with the text: "25" becomes "2", so the value
    // falls from 25 to 2.
    for (CGump* pField : std::initializer_list<CGump*>{&narrow, &wide}) {
        CGumpManager::SetFocus(pField);
        Type({GumpKey::Backspace});
    }
    EXPECT_EQ(values(), std::pair(2, 2));

    // The maximum itself is allowed: 1, 10 and 100 pass, while the fourth key would make 1000 and
    // is refused.
    CInputControlGump& hundred = Field(InputMode::Number, 100, {10, 70});
    CGumpManager::SetFocus(&hundred);
    Type({'1', '0', '0', '0'});
    EXPECT_EQ(hundred.value, 100);
}

// Each row starts from "abcd" with the caret at the start.
struct EditCase {
    InputMode mode;
    // Brace-initialising the namespace-scope table keeps the key arrays alive as long as the
    // table. A copied row would point at the same arrays, not own new ones.
    std::initializer_list<int> keys;
    std::string_view text;
    int caret;
    // Reports expected from one field, not from the pair. Keys that move the caret or find nothing
    // to delete add none.
    int changes;
};

constexpr int kEnd = GumpKey::End;
constexpr int kHome = GumpKey::Home;
constexpr int kLeft = GumpKey::Left;
constexpr int kRight = GumpKey::Right;
constexpr int kBack = GumpKey::Backspace;
constexpr int kDelete = GumpKey::Delete;

// In the second row the caret goes 4, 3, 2 and Delete takes the "c", leaving "abd". The drop-down
// rows show that Home, Left and Right do not move the caret there: after End it stays at 4, so
// Backspace takes the "d", and after Right it is still 0, so Delete takes the "a".
const EditCase kEditCases[] = {
    {InputMode::Text, {kEnd, kBack}, "abc", 3, 1},
    {InputMode::Text, {kEnd, kLeft, kLeft, kDelete}, "abd", 2, 1},
    {InputMode::Text, {kRight, kRight, kBack, kBack, kBack}, "cd", 0, 3}, // the last at the start removes nothing
    {InputMode::Text, {kEnd, kDelete}, "abcd", 4, 0},
    {InputMode::Text, {kEnd, kHome, kDelete}, "bcd", 0, 1},
    {InputMode::Text, {GumpKey::Up, GumpKey::Down, GumpKey::PageUp}, "abcd", 0, 0},
    {InputMode::DropDown, {kEnd, kHome, kLeft, kBack}, "abc", 3, 1},
    {InputMode::DropDown, {kRight, kDelete}, "bcd", 0, 1},
};

TEST_F(InputControls, KeysMoveTheCaretAndDeleteInBothFields)
{
    for (const EditCase& edit : kEditCases) {
        CInputControlGump& narrow = Field(edit.mode, 50);
        narrow.SetText("abcd");
        CUnicodeInputControlGump& wide = WideField(edit.mode, 50);
        wide.SetText(u"abcd");
        for (CGump* pField : std::initializer_list<CGump*>{&narrow, &wide}) {
            SCOPED_TRACE(testing::Message() << "keys " << testing::PrintToString(std::vector(edit.keys))
                                            << (pField == &wide ? " wide" : " narrow"));
            // Both fields report to the same form, so without this the wide field's count would
            // include the narrow one's.
            pForm->changes = 0;
            CGumpManager::SetFocus(pField);
            Type(edit.keys);
            EXPECT_EQ(pForm->changes, edit.changes);
        }
        EXPECT_EQ(narrow.text(), edit.text);
        EXPECT_EQ(narrow.caret(), edit.caret);
        // Widens the expected text character by character, which is enough because the table holds
        // plain ASCII.
        EXPECT_EQ(std::u16string(wide.text()), std::u16string(edit.text.begin(), edit.text.end()));
        EXPECT_EQ(wide.caret(), edit.caret);
        // The next row puts its fields at the same two places, so these have to go first.
        delete &narrow;
        delete &wide;
    }
}

TEST_F(InputControls, TabEnterAndEscapeGoToTheParentAndAReadOnlyFieldIgnoresKeys)
{
    CInputControlGump& field = Field(InputMode::Text, 50);
    CGumpManager::SetFocus(&field);
    Type({GumpKey::Tab, GumpKey::Enter, GumpKey::Escape});
    CUnicodeInputControlGump& wide = WideField(InputMode::Text, 50);
    CGumpManager::SetFocus(&wide);
    Type({GumpKey::Tab, GumpKey::Enter, GumpKey::Escape});
    // Not a word but two runs of "TEX", one from each field.
    EXPECT_EQ(pForm->keys, "TEXTEX");

    // A read-only field swallows even Tab, so the log must stay as it was. SetText still works on
    // it and sends no change report, as the zero below requires.
    field.readOnly = wide.readOnly = true;
    field.SetText("ab");
    wide.SetText(u"ab");
    for (CGump* pField : std::initializer_list<CGump*>{&field, &wide}) {
        // SetFocus is used because a click does not give a read-only field the focus.
        CGumpManager::SetFocus(pField);
        Type({GumpKey::End, GumpKey::Backspace, GumpKey::Tab});
    }
    EXPECT_EQ(field.text(), "ab");
    EXPECT_EQ(wide.text(), u"ab");
    EXPECT_EQ(pForm->keys, "TEXTEX");
    EXPECT_EQ(pForm->changes, 0);
}

TEST_F(InputControls, TheFocusMovesByClicksAndReadsAsNoneOnceItsFieldIsGone)
{
    CInputControlGump& first = Field(InputMode::Text, 50);
    // Set by hand to the focused look, so that the return to kFieldArt is visible once the focus
    // moves to the second field.
    first.gumpArt = kFocusedFieldArt;
    CUnicodeInputControlGump& second = WideField(InputMode::Text, 50);
    CInputControlGump& locked = Field(InputMode::Text, 50, {10, 70});
    locked.readOnly = true;

    Click(OnScreen(first));
    EXPECT_EQ(gFocusGump, &first);
    Click(OnScreen(second));
    EXPECT_EQ(gFocusGump, &second);
    EXPECT_EQ(first.gumpArt, kFieldArt); // the focused look goes with the focus
    // The click is still reported to the form, making three, but a read-only field leaves the
    // focus where it was.
    Click(OnScreen(locked));
    EXPECT_EQ(gFocusGump, &second);
    EXPECT_EQ(pForm->clicks, 3);

    Click(OnScreen(second));
    // Deleting the focused field must clear gFocusGump without any call to SetFocus. The keys
    // typed next then have no receiver, and the form hears no change.
    delete &second;
    EXPECT_EQ(gFocusGump, nullptr);
    Type({'a', GumpKey::Backspace});
    EXPECT_EQ(pForm->changes, 0);
}

TEST_F(InputControls, ADropDownFieldOpensItsListInsteadOfTakingTheFocus)
{
    CInputControlGump& narrow = Field(InputMode::DropDown, 50);
    CUnicodeInputControlGump& wide = WideField(InputMode::DropDown, 50);
    Click(OnScreen(narrow));
    Click(OnScreen(wide));
    EXPECT_EQ(pForm->dropDowns, 2);
    EXPECT_EQ(gFocusGump, nullptr);
    // Read-only stops the list from opening but not the click report: dropDowns stays at 2 while
    // clicks reaches 4, one for each click made.
    narrow.readOnly = wide.readOnly = true;
    // Keeps the next clicks from pairing with the earlier ones on the same fields as double
    // clicks.
    Wait(1000);
    Click(OnScreen(narrow));
    Click(OnScreen(wide));
    EXPECT_EQ(pForm->dropDowns, 2);
    EXPECT_EQ(pForm->clicks, 4);
}

TEST_F(InputControls, APlayerFieldStartsTargetingOnADoubleClickOnly)
{
    CInputControlGump& field = Field(InputMode::Text, 50);
    field.selectPlayer = true;
    Click(OnScreen(field));
    // One past the double-click time, so the second click starts afresh instead of completing a
    // pair.
    Wait(platform::kDoubleClickTime + 1);
    Click(OnScreen(field));
    EXPECT_FALSE(gTargeting);
    EXPECT_EQ(pForm->doubleClicks, 0);

    // Follows the previous click with no wait, so these two form the double click. It is reported
    // to the form and also starts targeting, with gSelectPlayerControl remembering which field is
    // to be filled.
    Click(OnScreen(field));
    EXPECT_TRUE(gTargeting);
    EXPECT_EQ(pForm->doubleClicks, 1);
    EXPECT_EQ(gSelectPlayerControl, &field);

    // Not a mobile: the field stays as it was, and the cursor ends.
    gTargetCallback(nullptr);
    EXPECT_FALSE(gTargeting);
    // The callback has to be cleared along with the cursor; a later check relies on it being null
    // when no field has started targeting.
    EXPECT_EQ(gTargetCallback, nullptr);
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(pForm->changes, 0);

    // A mobile fills the field.
    Wait(platform::kDoubleClickTime + 1);
    Click(OnScreen(field));
    Click(OnScreen(field));
    // The field takes the mobile's number, 0x1234, as its value and shows a fixed text in place of
    // a name.
    CMobile mobile(0x1234, 400);
    gTargetCallback(&mobile);
    EXPECT_EQ(field.value, 0x1234);
    EXPECT_EQ(field.text(), "(mobile)");
    EXPECT_EQ(pForm->changes, 1);
    EXPECT_FALSE(gTargeting);

    // Not while another target cursor is up.
    StartTargetCursor();
    Wait(platform::kDoubleClickTime + 1);
    Click(OnScreen(field));
    Click(OnScreen(field));
    // The double click still reaches the form, the third in this test, but the field does not put
    // its own callback on a cursor that something else started.
    EXPECT_EQ(gTargetCallback, nullptr);
    EXPECT_EQ(pForm->doubleClicks, 3);
    // Targeting state is global, so the cursor started above is ended here.
    CancelTargetCursor();
}

TEST_F(InputControls, TextIsCutToItsField)
{
    // The maximum of 500 is larger than the 300 characters set, so the cut seen here comes from
    // kTextCapacity. The wide field below is cut by its own maximum, 30 characters to 20.
    CInputControlGump& narrow = Field(InputMode::Text, 500);
    narrow.SetText(std::string(300, 'a'));
    EXPECT_EQ(narrow.text().size(), size_t{CInputControlGump::kTextCapacity});
    CUnicodeInputControlGump& wide = WideField(InputMode::Text, 20);
    wide.SetText(std::u16string(30, u'a'));
    EXPECT_EQ(wide.text().size(), 20u);

    // The helper takes single-byte text for a wide field and must turn byte E9 into U+00E9. The t
    // is no hex digit, so it ends the first escape.
    SetInputControlChoice(wide, 12, "\xE9t\xE9");
    EXPECT_EQ(wide.text(), u"\u00E9t\u00E9");
    EXPECT_EQ(InputControlValue(wide), 12);
    // Here the maximum is 3, so "label" is cut to "lab". The result comes back as a plain CGump
    // pointer and needs the cast before its text can be read.
    CGump* pLabel = AddReadOnlyInputControl(*pForm, {10, 70, 110, 90}, 3, 1, kInkHue, "label");
    EXPECT_EQ(static_cast<CInputControlGump*>(pLabel)->text(), "lab");
    Click(OnScreen(*pLabel));
    EXPECT_EQ(gFocusGump, nullptr);
}

// A window may close a field from any of the field's reports.
struct ClosingForm : Form {
    // The field's own key or click handler is still running when this deletes it, so that handler
    // must not use the field again once the report returns.
    void HandleChildChanged(CGump& child) override { delete &child; }
    void HandleChildClick(CGump& child) override
    {
        if (closeOnClick)
            delete &child;
    }
    void HandleChildDoubleClick(CGump& child) override { delete &child; }
    // Enter arrives without naming the child, so the field to close is found through the focus.
    void HandleEnter() override { delete gFocusGump.get(); }

    // Off for the double-click part: a field deleted by the first click could not receive the
    // second.
    bool closeOnClick = false;
};

TEST_F(InputControls, AFieldThatItsWindowClosesInAReportTouchesNothingAfterwards)
{
    auto& form = OpenTopLevel<ClosingForm>();
    // Makes a new pair for each round, since the reports delete the old one.
    const auto fields = [&] {
        auto& narrow = form.AddChild<CInputControlGump>(Point{10, 10}, kFieldArt, 0, InputMode::Number, 99,
                                                        TextStyle{1, kInkHue}, true, false);
        auto& wide = form.AddChild<CUnicodeInputControlGump>(Point{10, 40}, Size{100, 20}, InputMode::Number, 99,
                                                             TextStyle{1, kInkHue}, true, false, false);
        return std::pair<CGump*, CGump*>{&narrow, &wide};
    };
    // The digit closes a field through the change report, Enter through HandleEnter. Both are
    // spelled as int so that the braced list has a single element type.
    for (const int key : {int{'1'}, int{GumpKey::Enter}}) {
        const auto [pNarrow, pWide] = fields();
        for (CGump* pField : {pNarrow, pWide}) {
            CGumpManager::SetFocus(pField);
            Type({key});
            EXPECT_EQ(gFocusGump, nullptr);
        }
    }
    form.closeOnClick = true;
    const auto [pNarrow, pWide] = fields();
    Click(OnScreen(*pNarrow));
    Click(OnScreen(*pWide));
    // Having no children left proves that both fields were deleted by their click reports.
    EXPECT_EQ(form.firstChild(), nullptr);

    form.closeOnClick = false;
    const auto [pSecondNarrow, pSecondWide] = fields();
    for (CGump* pField : {pSecondNarrow, pSecondWide}) {
        // Separates this field's first click from earlier ones at the same place; the two clicks
        // after it then count as one double click.
        Wait(1000);
        Click(OnScreen(*pField));
        Click(OnScreen(*pField));
    }
    EXPECT_EQ(form.firstChild(), nullptr);
}

TEST_F(InputControls, HoverShowsTheHoverArt)
{
    PutArt(2445, {100, 20}, 5);
    files.Install();
    CInputControlGump& narrow = Field(InputMode::Text, 50);
    CUnicodeInputControlGump& wide = WideField(InputMode::Text, 50);
    wide.plainBackground = false;
    wide.gumpArt = kFieldArt;
    for (CGump* pField : std::initializer_list<CGump*>{&narrow, &wide}) {
        const Point over = OnScreen(*pField);
        // The assignment belongs to each branch, so just one field gets the hover art. The typed
        // references are needed because CGump* gives no access to the member.
        pField == & wide ? wide.hoverArt = 2445 : narrow.hoverArt = 2445;
        RedrawInputControl(*pField);
        EXPECT_EQ(DrawFrame().at(over), 1);
        MoveTo(over);
        EXPECT_EQ(DrawFrame().at(over), 5);
        // Outside the form, which starts at 100,100, so the field stops being hovered and must
        // return to pixel 1 without an explicit redraw.
        MoveTo({5, 5});
        EXPECT_EQ(DrawFrame().at(over), 1);
    }
}

// The background's art by the field's state, the first that applies winning.
TEST_F(InputControls, TheBackgroundFollowsTheState)
{
    // The pixel for each art is its number less 2440, so 2450 is drawn as 10 and 2454 as 14.
    constexpr GumpArt kPressedArt = 2450, kHoverArt = 2451, kEmptyArt = 2452, kReadOnlyArt = 2453, kFocusArt = 2454;
    for (const GumpArt art : {kPressedArt, kHoverArt, kEmptyArt, kReadOnlyArt, kFocusArt})
        PutArt(art, {100, 20}, static_cast<Pixel>(art - 2440));
    files.Install();
    struct Case {
        bool special; // pressed for the single-byte field, focused for the wide one
        bool hovered;
        bool empty;
        bool readOnly;
        GumpArt narrow, wide;
    };
    const Case kCases[] = {
        {true, true, true, true, kPressedArt, kFocusArt},        // over everything
        {false, true, true, true, kHoverArt, kHoverArt},         // over the empty text
        {false, false, true, true, kEmptyArt, kEmptyArt},        // over read-only
        {false, false, false, true, kReadOnlyArt, kReadOnlyArt}, // over the normal art
        {false, false, false, false, kFieldArt, kFieldArt},
    };
    CInputControlGump& narrow = Field(InputMode::Text, 50);
    CUnicodeInputControlGump& wide = WideField(InputMode::Text, 50);
    wide.plainBackground = false;
    wide.gumpArt = kFieldArt;
    wide.focusArt = kFocusArt;
    narrow.pressedArt = kPressedArt;
    narrow.hoverArt = wide.hoverArt = kHoverArt;
    narrow.emptyArt = wide.emptyArt = kEmptyArt;
    narrow.readOnlyArt = wide.readOnlyArt = kReadOnlyArt;
    // Low in the 20-pixel field, so that the pixel read is background even when the field holds an
    // "a".
    constexpr Point kBelowText{50, 17};
    for (const Case& state : kCases) {
        narrow.pressed = state.special;
        CGumpManager::SetFocus(state.special ? &wide : nullptr);
        narrow.hovered = wide.hovered = state.hovered;
        narrow.SetText(state.empty ? "" : "a");
        wide.SetText(state.empty ? u"" : u"a");
        narrow.readOnly = wide.readOnly = state.readOnly;
        // The state was written straight into the members, so the frames are redrawn explicitly
        // before they are read.
        narrow.Redraw();
        wide.Redraw();
        // kFieldArt is the exception to the subtraction: it was painted as 1 in SetUp, not as 3.
        const auto colour = [](GumpArt art) { return art == kFieldArt ? 1 : art - 2440; };
        EXPECT_EQ(narrow.frame().at(kBelowText), colour(state.narrow)) << state.narrow;
        EXPECT_EQ(wide.frame().at(kBelowText), colour(state.wide)) << state.wide;
    }
}

// Adds a list of lines of up to 40 characters to the form. Its lines are wide fields that report
// to the list, and the list reports to the form.
class EditList : public InputControls {
protected:
    void SetUp() override
    {
        // Has to run first, since it puts the list's art in place and creates pForm.
        InputControls::SetUp();
        pList = &pForm->AddChild<CUnicodeEditListGump>(Point{20, 20}, kListArt, 10, 40);
    }

    std::vector<std::u16string> Texts() const
    {
        std::vector<std::u16string> texts;
        for (const CUnicodeInputControlGump* pLine : pList->lines())
            texts.emplace_back(pLine->text());
        return texts;
    }

    // Positions are relative to the list, and lines scrolled off the top have negative ones.
    std::vector<int> Tops() const
    {
        std::vector<int> tops;
        for (const CUnicodeInputControlGump* pLine : pList->lines())
            tops.push_back(pLine->position.y);
        return tops;
    }

    // Looks the line up anew at each call, so after a removal the same index names the line that
    // moved up. The index must be below lineCount().
    CUnicodeInputControlGump& Line(int index) const { return *pList->lines()[index]; }

    CUnicodeEditListGump* pList = nullptr;
};

TEST_F(EditList, SingleByteLinesAreWidenedWithoutSignExtension)
{
    // Where char is signed, byte E9 is negative, and a plain conversion would give U+FFE9. The
    // space after E9 ends the escape.
    pList->AddAsciiLine("caf\xE9 \xFF", 7);
    EXPECT_EQ(Line(0).text(), u"caf\u00E9 \u00FF");
    EXPECT_EQ(Line(0).value, 7u);
    pList->AddAsciiLine(std::string(2000, 'x'), 0);
    EXPECT_EQ(Line(1).text().size(), 40u); // the list's line length
}

TEST_F(EditList, LinesLie29ApartAndOnlyThoseThatFitAreShown)
{
    // A line's top is 7 + 29 × (index − first shown). The third line ends at 65 + 29 = 94, inside
    // the 100-pixel list; the fourth would end at 123 and is hidden.
    for (const char16_t* pText : {u"a", u"b", u"c", u"d"})
        pList->AddLine(pText, 0);
    EXPECT_EQ(Tops(), (std::vector{7, 36, 65, 94}));
    // 100 high: three lines fit below the first.
    EXPECT_FALSE(Line(3).visible);
    EXPECT_TRUE(Line(2).visible);

    pList->ScrollDown();
    EXPECT_EQ(Tops(), (std::vector{-22, 7, 36, 65}));
    EXPECT_FALSE(Line(0).visible);
    EXPECT_TRUE(Line(3).visible);

    // The removed line is the first one in view. "c" takes its place at 7, the list stays scrolled
    // by one, and the form hears one change.
    pList->RemoveLine(Line(1));
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"a", u"c", u"d"}));
    EXPECT_EQ(Tops(), (std::vector{-22, 7, 36}));
    EXPECT_EQ(pForm->changes, 1);

    // The list is scrolled by one line, so the second call must do nothing rather than push the
    // first line below 7.
    pList->ScrollUp();
    pList->ScrollUp();
    EXPECT_EQ(Tops(), (std::vector{7, 36, 65}));
}

TEST_F(EditList, TheBackgroundShowsWhereLinesAre)
{
    pList->AddLine(u"a", 0);
    const PixelView bitmap = pList->frame();
    // With one line the art behind lines gives way between rows 41 and 42, that is at 29 + 13.
    EXPECT_EQ(bitmap.at({50, 29 + 12}), 3);
    EXPECT_EQ(bitmap.at({50, 29 + 13}), 4);
}

TEST_F(EditList, EmptyingAMiddleLineRemovesItAndTheLineBeforeTakesTheCaret)
{
    for (const char16_t* pText : {u"ab", u"c", u""})
        pList->AddLine(pText, 0);
    // Emptying "c" makes the list remove the line whose key is being handled. The caret goes to
    // the end of "ab", position 2, while the empty last line is kept.
    CGumpManager::SetFocus(&Line(1));
    Type({GumpKey::End, GumpKey::Backspace});
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"ab", u""}));
    EXPECT_EQ(Tops(), (std::vector{7, 36}));
    EXPECT_EQ(gFocusGump, &Line(0));
    EXPECT_EQ(Line(0).caret(), 2);

    // The first line, emptied, hands the caret to the one after it.
    CGumpManager::SetFocus(&Line(0));
    Type({GumpKey::End, GumpKey::Backspace, GumpKey::Backspace});
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{u""}));
    EXPECT_EQ(gFocusGump, &Line(0));
}

TEST_F(EditList, EmptyingTheLineUnderTheTopOneBringsTheLineBeforeIntoView)
{
    for (const char16_t* pText : {u"a", u"b", u"c", u"d", u"e"})
        pList->AddLine(pText, 0);
    // After the removal the first shown line goes from 2 to 1, which puts "b" at 7 and "c" at 36,
    // with the caret after its one letter.
    pList->ScrollDown();
    pList->ScrollDown(); // "c" at the top, "d" under it
    CGumpManager::SetFocus(&Line(3));
    Type({GumpKey::End, GumpKey::Backspace});
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"a", u"b", u"c", u"e"}));
    EXPECT_EQ(pList->firstShown(), 1);
    EXPECT_EQ(Tops(), (std::vector{-22, 7, 36, 65}));
    EXPECT_EQ(gFocusGump, &Line(2));
    EXPECT_EQ(Line(2).caret(), 1);
}

TEST_F(EditList, AnEditedLastLineGrowsTheListAndTabMovesDown)
{
    pList->newLineMode = true;
    pList->AddLine(u"(new)", 0);
    CGumpManager::SetFocus(&Line(0));
    // Changing "(new)" to "(new" counts as an edit of the last line, so the list adds a fresh
    // "(new)" below it.
    Type({GumpKey::End, GumpKey::Backspace});
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"(new", u"(new)"}));
    for (int i = 0; i < 3; ++i) {
        Line(pList->lineCount() - 1).SetText(u"x");
        // SetText sends no report, so the test delivers it to the list itself. Three edits of the
        // last line take the count from 2 to 5.
        pList->HandleChildChanged(Line(pList->lineCount() - 1));
    }
    EXPECT_EQ(pList->lineCount(), 5);

    CGumpManager::SetFocus(&Line(1));
    Type({GumpKey::Tab});
    EXPECT_EQ(gFocusGump, &Line(2));
    EXPECT_EQ(pList->firstShown(), 0);
    Type({GumpKey::Tab}); // line 3 ends at 94 + 29, below the list
    EXPECT_EQ(gFocusGump, &Line(3));
    EXPECT_EQ(pList->firstShown(), 1);
}

// The selection lasts while the list holds the focus: a line that takes the caret from a click ends it at once.
TEST_F(EditList, LosingTheFocusEndsTheSelection)
{
    pList->newLineMode = true;
    pList->AddLine(u"a", 0);
    // Lies to the right of the list, which spans x 20 to 220 in the form.
    CUnicodeInputControlGump& other = WideField(InputMode::Text, 10, {250, 10});
    Click(OnScreen(Line(0)));
    ASSERT_EQ(pList->selected(), &Line(0));
    // Moving the focus elsewhere must drop the selection and also give the line its normal hue
    // back.
    CGumpManager::SetFocus(&other);
    EXPECT_EQ(pList->selected(), nullptr);
    EXPECT_EQ(Line(0).style.hue, kInkHue);

    pList->newLineMode = false;
    pList->AddLine(u"b", 0);
    Wait(1000);
    Click(OnScreen(Line(1)));
    EXPECT_EQ(gFocusGump, &Line(1));
    EXPECT_EQ(pList->selected(), nullptr);
    EXPECT_EQ(Line(1).style.hue, kInkHue);
}

TEST_F(EditList, InNewModeAClickSelectsAndDeleteRemovesAnyLineButTheLast)
{
    pList->newLineMode = true;
    for (const char16_t* pText : {u"a", u"b", u"(new)"})
        pList->AddLine(pText, 0);
    // The focus goes to the list, not to the clicked line, which is why the Delete key below
    // reaches the list and removes a whole line instead of a character.
    Click(OnScreen(Line(0)));
    EXPECT_EQ(pList->selected(), &Line(0));
    EXPECT_EQ(Line(0).style.hue, CUnicodeEditListGump::kSelectedHue);
    EXPECT_EQ(gFocusGump, pList);

    Wait(1000);
    Click(OnScreen(Line(2)));
    EXPECT_EQ(Line(0).style.hue, kInkHue);
    // The selected line is the last one, the place for new entries, so Delete leaves all three
    // lines.
    Type({GumpKey::Delete});
    EXPECT_EQ(pList->lineCount(), 3);

    Wait(1000);
    Click(OnScreen(Line(1)));
    Type({GumpKey::Delete});
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"a", u"(new)"}));
    // The selection pointed at the line just removed, so it has to be cleared with it.
    EXPECT_EQ(pList->selected(), nullptr);
}

// Gives each piece its own pixel value: 10 to 18 for the frame, 21 and 22 for the decorations, 30
// to 32 for the bar. The tests draw straight into bitmaps, with no window.
class FrameArt : public GumpFixture {
protected:
    void SetUp() override
    {
        for (int piece = 0; piece < 9; ++piece)
            PutArt(kFrame + piece, {10, 10}, static_cast<Pixel>(10 + piece));
        PutArt(kFrame + 11, {20, 4}, 21);
        PutArt(kFrame + 12, {20, 4}, 22);
        for (int piece = 0; piece < 3; ++piece)
            PutArt(kBar + piece, {6, 8}, static_cast<Pixel>(30 + piece));
        Start();
    }

    static constexpr GumpArt kFrame = 3000;
    static constexpr GumpArt kBar = 2800;
};

TEST_F(FrameArt, ANinePieceFramePutsEachPieceInItsPlace)
{
    // Neither side is a multiple of the 10-pixel pieces, so the middle is 15 wide and 5 high and
    // its pieces must be cut. Pixel 24,20 is the last of the middle column, just before the right
    // corner begins at 25.
    const Bitmap bitmap({35, 25}, "test frame");
    DrawResizePic(kFrame, bitmap, true);
    const std::pair<Point, Pixel> kExpected[] = {
        {{1, 1}, 10},   {{15, 1}, 11}, {{30, 1}, 12},  {{1, 12}, 13},  {{15, 12}, 14},
        {{30, 12}, 15}, {{1, 20}, 16}, {{24, 20}, 17}, {{34, 24}, 18},
    };
    for (const auto& [at, colour] : kExpected)
        EXPECT_EQ(bitmap.view().at(at), colour) << at.x << ", " << at.y;
}

TEST_F(FrameArt, DecorationsNeedRoomBesideThem)
{
    // At 121 both 20-pixel decorations appear, giving 40 pixels along row 1; at 119 neither is
    // drawn.
    for (const int width : {119, 121}) {
        const Bitmap bitmap({width, 30}, "test frame");
        DrawResizePic(kFrame, bitmap, false);
        int decorated = 0;
        for (int x = 0; x < width; ++x)
            decorated += bitmap.view().at({x, 1}) == 21 || bitmap.view().at({x, 1}) == 22;
        EXPECT_EQ(decorated, width == 121 ? 40 : 0) << width;
    }
}

TEST_F(FrameArt, BarsStayInsideTheBitmap)
{
    // The ends take 6 pixels each, 0 to 5 and 24 to 29, and the middle piece repeats between them.
    const Bitmap bitmap({30, 8}, "test bar");
    DrawThreePieceBar(kBar, bitmap);
    EXPECT_EQ(bitmap.view().at({3, 3}), 30);
    EXPECT_EQ(bitmap.view().at({15, 3}), 31);
    EXPECT_EQ(bitmap.view().at({27, 3}), 32);

    Bitmap lit({20, 6}, "test lit bar");
    lit.Clear(0x2000);
    // Starting at x -3 with width 40 it would reach 37 in a 20-wide bitmap, and the 8-high pieces
    // from y 2 would reach 10 of 6 rows. Row 1 lies above the bar and must keep its old value.
    DrawBarAt({-3, 2}, 40, kBar, lit); // passes the left, right and bottom edges
    // The background is halved and a constant added, so the bar lightens what is under it instead
    // of copying its art: 0x2000 becomes 0x1000, then 0x4DEF.
    constexpr Pixel kLit = (0x2000 >> 1 & 0x3DEF) + 0x3DEF;
    EXPECT_EQ(lit.view().at({0, 1}), 0x2000);
    EXPECT_EQ(lit.view().at({0, 2}), kLit);
    EXPECT_EQ(lit.view().at({19, 5}), kLit);
}

class SampleFields : public GumpFixture {
    void SetUp() override
    {
        StartOnSampleData();
        HueManager::startup();
    }
};

// Mostly a picture for the eye; the one assertion makes sure the list line is really selected
// before the screen is saved.
TEST_F(SampleFields, GalleryOfFieldsAndAnEditList)
{
    constexpr GumpArt kListPanelArt = 2070;
    auto& window = OpenTopLevel<PlainWindow>(Rect{60, 40, 520, 400}, PackPixel(6, 8, 10));
    const TextStyle style{1, kInkHue};
    auto& name =
        window.AddChild<CInputControlGump>(Point{20, 20}, kFieldArt, 0, InputMode::Text, 30, style, true, false);
    name.SetText("Heather of the Vale");
    auto& password =
        window.AddChild<CInputControlGump>(Point{20, 50}, kFieldArt, 0, InputMode::Text, 30, style, true, false);
    password.SetText("secret");
    password.masked = true;
    auto& choice =
        window.AddChild<CInputControlGump>(Point{220, 20}, 2445, 0, InputMode::DropDown, 30, style, true, true);
    choice.SetText("Sort by: name");
    auto& shortChoice =
        window.AddChild<CInputControlGump>(Point{220, 50}, 2446, 0, InputMode::DropDown, 30, style, true, true);
    shortChoice.SetText("Name");
    auto& wideChoice = window.AddChild<CUnicodeInputControlGump>(Point{220, 80}, Size{120, 22}, InputMode::DropDown, 30,
                                                                 style, true, true, false);
    wideChoice.plainBackground = false;
    wideChoice.gumpArt = 2445;
    wideChoice.SetText(u"\u00C9t\u00E9");
    // Redrawn on its own because the loop below takes CInputControlGump pointers, which the framed
    // field converts to and the wide one does not.
    wideChoice.Redraw();
    auto& framed = window.AddChild<CFramedInputControlGump>(Point{20, 80}, Size{180, 26}, InputMode::Text, 30, style,
                                                            true, false, false);
    framed.SetText("framed");
    // Text and flags such as masked were set after the fields were made, so they are redrawn to
    // show them.
    for (CInputControlGump* pField :
         std::initializer_list<CInputControlGump*>{&name, &password, &choice, &shortChoice, &framed})
        pField->Redraw();
    CGumpManager::SetFocus(&name);
    name.HandleKeyPress(GumpKey::End);

    // A list in "(new)" mode: the click selects the line and gives the list the focus.
    auto& list = window.AddChild<CUnicodeEditListGump>(Point{20, 115}, kListPanelArt, 10, 40);
    list.newLineMode = true;
    for (const char16_t* pText :
         {u"Anna", u"\u00C9mile", u"\u03A3\u03BF\u03C6\u03AF\u03B1", u"\u3055\u304F\u3089", u"(new)"})
        list.AddLine(pText, 0);
    Click(list.lines()[1]->screenPosition() + Point{30, 8});
    ASSERT_EQ(list.selected(), list.lines()[1]);
    // Drawn after the click, so that the saved picture includes the selection.
    DrawFrame();
    SaveScreenToGallery("input_fields");
}

} // namespace
