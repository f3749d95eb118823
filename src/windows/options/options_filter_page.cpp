// The filter tab of the options window: the ignore list, the obscenity filter and its word list, and the password
// that guards them.
#include "app/core/report.h"
#include "app/filter_lists.h"
#include "app/saved_strings.h"
#include "shared/base/config.h"
#include "shared/base/config_keys.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "text/font_manager.h"
#include "ui/button_gump.h"
#include "ui/dumb_gump.h"
#include "ui/input_control_gump.h"
#include "ui/toggle_control_gump.h"
#include "ui/unicode_edit_list_gump.h"
#include "windows/options/edit_list_gump.h"
#include "windows/options/option_item.h"
#include "windows/options/options_gump.h"

#include <algorithm>

namespace {

// Pages and tabs share one numbering: the filter tab's own number doubles as the page its controls
// carry, so SelectTab can show them by setting `page` to the tab.
constexpr uint8_t kFilterPage = OptionsGump::kFilterTab;
constexpr int kFieldFont = 1;
constexpr TextStyle kFieldStyle{.font = kFieldFont, .hue = kInkHue};
constexpr GumpArt kPasswordFieldArt = 2440;
constexpr int kPasswordLength = 16;
constexpr Point kPasswordMargin{8, 5};
constexpr Point kGateEntryAt{210, 171};
constexpr Point kNewPasswordAt[] = {{213, 145}, {212, 193}};
constexpr std::u16string_view kNewPasswordLabels[] = {u"New password", u"Once more"};
constexpr Point kEntryLabelAbove{0, 18}; // a password entry's label stands over it
constexpr Point kIgnoreListAt{291, 141};
constexpr GumpArt kIgnoreListArt = 2433;
constexpr int kIgnoreLineX = 4;
constexpr int kIgnoreButtonShift = 6;
constexpr Point kWordListAt{122, 141};
constexpr GumpArt kWordListArt = 2431;
constexpr int kWordListLines = 80;
constexpr int kWordLength = 30;
constexpr Point kPanelTextAt{132, 160};
constexpr int kPanelTextWidth = 152;
constexpr std::string_view kPanelText = "Click to edit Profanity List";
constexpr ToggleLayout kCheckBox{.art = {2151, 2153}, .hoverArt = {2152, 2154}, .style = kFieldStyle};
constexpr Point kObscenityBoxAt{128, 110};
constexpr Point kPasswordBoxAt{128, 242};
// Handed out in order to the labels that the language section gives this tab, so the order of its
// entries decides which caption lands where. The first stands beside the obscenity box, (162, 115)
// against (128, 110), and the third beside the password box, (162, 247) against (128, 242).
constexpr Point kLabelsAt[] = {{162, 115}, {312, 115}, {162, 247}, {332, 247}};

// The word list panel has an area but no art, and starts at the same corner as the word list that
// replaces it once pressed. The `page` of each button ties it to the gate, the filter page or the
// password page, so buttons for different pages may overlap.
constexpr ButtonLayout kFilterButtons[] = {
    {.at = {272, 203},
     .art = {2450, 2451, 2452},
     .action = ForwardButtonPress,
     .id = OptionsGump::GateOkay,
     .page = OptionsGump::kGatePage},
    {.at = {122, 141},
     .area = ButtonArea(122, 141, 210, 211),
     .action = ForwardButtonPress,
     .id = OptionsGump::WordListPanel,
     .page = kFilterPage},
    {.at = {300, 242},
     .art = {2472, 2473, 2474},
     .action = ForwardButtonPress,
     .id = OptionsGump::ChangePassword,
     .page = kFilterPage},
    {.at = {234, 227},
     .art = {2455, 2454, 2453},
     .action = ForwardButtonPress,
     .id = OptionsGump::PasswordCancel,
     .page = OptionsGump::kPasswordPage},
    {.at = {305, 226},
     .art = {2450, 2451, 2452},
     .action = ForwardButtonPress,
     .id = OptionsGump::PasswordOkay,
     .page = OptionsGump::kPasswordPage},
};

// The mask and the margins are set after the field is made, so Redraw has to come after them for
// its picture to show them.
CInputControlGump& AddPasswordField(CGump& window, Point at, uint8_t onPage)
{
    auto& field = window.AddChild<CInputControlGump>(at, kPasswordFieldArt, 0, InputMode::Text, kPasswordLength,
                                                     kFieldStyle, true, false);
    field.masked = true;
    field.leftMargin = kPasswordMargin.x;
    field.topMargin = kPasswordMargin.y;
    field.page = onPage;
    field.Redraw();
    return field;
}

// The text drawn once into a picture of its own, an even number of pixels wide.
CGump& AddTextPicture(CGump& window, Point at, std::string_view text)
{
    const TextMetrics extent = FontManager::CalcInfoWrap(kFieldFont, text, kPanelTextWidth);
    // Adding one and clearing the lowest bit rounds the width up to even: 151 becomes 152, and 152
    // stays 152.
    const Bitmap picture({(extent.width + 1) & ~1, extent.height}, "options panel text");
    FontManager::DrawstringBuf({}, kFieldStyle, text, {.width = kPanelTextWidth}, picture, picture.view().bounds());
    return window.AddChild<CDumbGump>(at, picture.size(), DumbPicture{.pixels = picture});
}

} // namespace

// Counts only the labels of the wanted tab, in the order the items were loaded. Labels beyond the
// last place get no picture, and places beyond the last label stay empty.
void OptionsGump::AddLabelPictures(int tab, std::span<const Point> places, uint8_t onPage)
{
    size_t placed = 0;
    for (const auto& pItem : items_) {
        if (pItem->tab == tab && placed < places.size())
            AddLabelPicture(places[placed++], pItem->label.view(), onPage);
    }
}

void OptionsGump::AddLabelPicture(Point at, std::u16string_view label, uint8_t onPage)
{
    // Has to outlive both the measuring and the drawing: the picture is sized from the label's
    // extent, so a different font in either step would cut the text or leave a gap.
    const OptionsTextScope text;
    const Bitmap picture(UnicodeCalcInfo(label), "options label");
    UnicodeDrawString(picture, label, {}, OptionsTextScope::kColour, picture.view().bounds());
    AddChild<CDumbGump>(at, picture.size(), DumbPicture{.pixels = picture}).page = onPage;
}

void OptionsGump::BuildFilterPage()
{
    // The setting is read once, while the window is built. With the password on, a gate entry is
    // made and SelectTab shows the gate until GateOkay unlocks it. With it off, the tab is
    // unlocked from the start and no entry is made, which is why GateOkay tests the pointer.
    if (gFilterPWOn) {
        filter_.pGateEntry = &AddPasswordField(*this, kGateEntryAt, kGatePage);
        AddLabelPicture(kGateEntryAt - kEntryLabelAbove, u"Filter password", kGatePage);
    } else {
        filter_.unlocked = true;
    }

    auto& ignoreList = AddChild<CEditListGump>(kIgnoreListAt, kIgnoreListArt, static_cast<int>(kMaxIgnored),
                                               kIgnoreLineX, kIgnoreButtonShift);
    ignoreList.page = kFilterPage;
    // Each line carries the player's serial as its value, so ApplyFilters can put name and serial
    // together again.
    for (const IgnoredPlayer& player : gIgnoreList)
        ignoreList.AddLine(player.name, static_cast<int>(player.serial));
    // The last line holds the prompt for a new entry instead of a player. EntriesOf recognises it
    // by this text and leaves it out when the list is applied.
    ignoreList.AddLine(CEditListGump::kNewLineText, 0);
    filter_.pIgnoreList = &ignoreList;

    AddLabelPictures(kFilterTab, kLabelsAt, kFilterPage);
    // The boxes get an empty caption because their labels are the pictures placed just above. They
    // start from the live settings but don't write to them; ApplyFilters does that.
    filter_.pObscenityBox = &AddChild<CToggleControlGump>(ToggleLayout{kCheckBox}, "", gObscenityFilter);
    filter_.pObscenityBox->position = kObscenityBoxAt;
    filter_.pPasswordBox = &AddChild<CToggleControlGump>(ToggleLayout{kCheckBox}, "", gFilterPWOn);
    filter_.pPasswordBox->position = kPasswordBoxAt;
    filter_.pObscenityBox->page = filter_.pPasswordBox->page = kFilterPage;

    auto& words = AddChild<CUnicodeEditListGump>(kWordListAt, kWordListArt, kWordListLines, kWordLength);
    // Starts out of sight behind the clickable panel and its text; pressing the panel swaps the
    // two.
    words.page = kHiddenPage;
    for (const std::u16string& word : gObsceneWords)
        words.AddLine(word, 0);
    words.AddLine(u"", 0);
    filter_.pWordList = &words;

    AddButtons(*this, kFilterButtons);
    // Must follow AddButtons, which makes the button being looked up. The pointer is kept so that
    // the press can hide the panel later.
    filter_.pWordListPanel = FindButton(*this, WordListPanel);
    filter_.pPanelText = &AddTextPicture(*this, kPanelTextAt, kPanelText);
    filter_.pPanelText->page = kFilterPage;
    for (int i = 0; i < 2; ++i) {
        filter_.pNewPasswords[i] = &AddPasswordField(*this, kNewPasswordAt[i], kPasswordPage);
        AddLabelPicture(kNewPasswordAt[i] - kEntryLabelAbove, kNewPasswordLabels[i], kPasswordPage);
    }
}

void OptionsGump::HandleFilterButton(int buttonId)
{
    switch (buttonId) {
    case GateOkay:
        if (!filter_.pGateEntry || filter_.pGateEntry->text() != gFilterPassword) {
            CGumpManager::OpenWaitingGump("Password incorrect!");
            return;
        }
        // SelectTab reads this flag, so returning to the tab in the same window goes straight to
        // the filter page.
        filter_.unlocked = true;
        page = kFilterPage;
        return;
    case WordListPanel:
        // The panel and its text leave together and the list takes over their place. Only page
        // numbers change, so the lines already in the list are untouched.
        filter_.pWordListPanel->page = filter_.pPanelText->page = kHiddenPage;
        filter_.pWordList->page = kFilterPage;
        return;
    case ChangePassword:
        page = kPasswordPage;
        // Both entries are emptied on every opening, so text typed before a cancelled attempt
        // doesn't come back.
        for (CInputControlGump* pEntry : filter_.pNewPasswords) {
            pEntry->SetText("");
            pEntry->Redraw();
        }
        return;
    case PasswordCancel:
        page = kFilterPage;
        return;
    case PasswordOkay:
        // On a mismatch the page and both entries stay as they are, and the stored password isn't
        // touched.
        if (filter_.pNewPasswords[0]->text() != filter_.pNewPasswords[1]->text()) {
            CGumpManager::OpenWaitingGump("Passwords did not match!");
            return;
        }
        // Takes effect and is saved at once, unlike the boxes and lists of this tab, which wait
        // for Apply. Cancelling the whole window afterwards doesn't bring the old password back.
        gFilterPassword = filter_.pNewPasswords[0]->text();
        saveConfigDirective(ConfigKey::FilterPassword, EncodeSavedString(gFilterPassword));
        page = kFilterPage;
        return;
    default:
        return;
    }
}

// The ignore list, the password box and the macros stay as they are.
void OptionsGump::ResetFilterPage()
{
    // Changes the controls only. The live filter setting and word list keep their contents until
    // ApplyFilters runs.
    filter_.pObscenityBox->state = false;
    filter_.pObscenityBox->Redraw();
    CUnicodeEditListGump& words = *filter_.pWordList;
    // Removes from the front until one line is left, then blanks that one, so the list ends with
    // the single empty line that a new word is typed into. Three words and the empty line take
    // three removals.
    while (words.lineCount() > 1)
        words.RemoveLine(*words.lines().front());
    if (words.lineCount() == 1)
        words.lines().front()->SetText(u"");
    else
        words.AddLine(u"", 0);
}

namespace {

// Every line but the last, when that is the line that grows the list.
template <class Line, class Text>
std::vector<Line*> EntriesOf(std::vector<Line*> lines, Text newLineText)
{
    // Only the last line is tested, against both empty text and the prompt. Two names followed by
    // the prompt give two entries; once a name is typed over the prompt, all three count. The
    // vector is a copy, so dropping a pointer from it leaves the control's own line alone.
    if (!lines.empty() && (lines.back()->text().empty() || lines.back()->text() == newLineText))
        lines.pop_back();
    return lines;
}

} // namespace

// Rebuilds both lists from the controls, so a removed line disappears from the live list too. The
// controls were filled when the window was built, so a tab that was never opened or unlocked
// writes back what it was filled with. Apply saves the lists to file afterwards.
void OptionsGump::ApplyFilters()
{
    ZOReport::message("OptionsGump::Apply: handle filters.\n");
    SetSavedCheckboxConfigOption(u"FilterPWOn", filter_.pPasswordBox->state);
    gIgnoreList.clear();
    for (const CInputControlGump* pLine :
         EntriesOf(filter_.pIgnoreList->lines(), std::string_view(CEditListGump::kNewLineText))) {
        // Cuts an entry to the limit; a shorter name passes whole, since substr stops at the end
        // of the text.
        const std::string_view name = pLine->text().substr(0, kMaxFilterEntryLength);
        gIgnoreList.push_back({std::string(name), static_cast<Serial>(pLine->value)});
    }
    SetSavedCheckboxConfigOption(u"ObscenityFilter", filter_.pObscenityBox->state);
    gObsceneWords.clear();
    for (const CUnicodeInputControlGump* pLine : EntriesOf(filter_.pWordList->lines(), std::u16string_view()))
        gObsceneWords.emplace_back(pLine->text().substr(0, kMaxFilterEntryLength));
}
