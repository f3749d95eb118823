// The macro tab of the options window: the macros one at a time, each with its key and the keys held with it. The
// window edits a copy of its own, which Apply puts in place of the macros.
#include "app/core/report.h"
#include "app/main_window.h"
#include "shared/base/gumps_manager.h"
#include "ui/button_gump.h"
#include "ui/input_control_gump.h"
#include "ui/toggle_control_gump.h"
#include "windows/options/macro_list_gump.h"
#include "windows/options/option_item.h"
#include "windows/options/options_gump.h"

#include <algorithm>

namespace {

constexpr uint8_t kMacroPage = OptionsGump::kMacroTab;
constexpr TextStyle kFieldStyle{.font = 1, .hue = kInkHue};
constexpr GumpArt kKeyFieldArt = 2443;
constexpr Point kKeyFieldAt{143, 163};
constexpr int kKeyFieldWidth = 64;
constexpr Point kKeyFieldMargin{7, 5};
constexpr int kKeyNameLength = 19;
constexpr int kKeyFieldLength = 16;
constexpr ToggleLayout kCheckBox{.art = {2151, 2153}, .hoverArt = {2152, 2154}, .style = kFieldStyle};
constexpr int kBoxesX = 258;
constexpr int kShiftY = 130;
constexpr int kAltY = 158;
constexpr int kCtrlY = 186;
constexpr Point kCommandsAt{130, 220};
constexpr Size kCommandsSize{314, 180}; // six lines
// Each check box has its label 36 to the right and 5 lower: the shift box at (258, 130) goes with
// the label at (294, 135), alt at 158 with 163, ctrl at 186 with 191. A box that is moved needs
// its label moved by the same amount.
constexpr Point kLabelsAt[] = {{147, 135}, {212, 163}, {294, 135}, {294, 163}, {294, 191}, {147, 215}};

// The ids are the ones HandleMacroButton switches on; an id without a case there ends in its
// default branch and changes nothing.
constexpr ButtonLayout kMacroButtons[] = {
    {.at = {162, 111},
     .art = {2460, 2461, 2462},
     .action = ForwardButtonPress,
     .mode = ButtonMode::Repeat,
     .id = OptionsGump::NewMacro,
     .page = kMacroPage},
    {.at = {215, 111},
     .art = {2463, 2464, 2465},
     .action = ForwardButtonPress,
     .mode = ButtonMode::Repeat,
     .id = OptionsGump::DeleteMacro,
     .page = kMacroPage},
    {.at = {283, 111},
     .art = {2466, 2467, 2468},
     .action = ForwardButtonPress,
     .mode = ButtonMode::Repeat,
     .id = OptionsGump::PreviousMacro,
     .page = kMacroPage},
    {.at = {367, 111},
     .art = {2469, 2470, 2471},
     .action = ForwardButtonPress,
     .mode = ButtonMode::Repeat,
     .id = OptionsGump::NextMacro,
     .page = kMacroPage},
};

CToggleControlGump& AddBox(CGump& window, int y)
{
    auto& box = window.AddChild<CToggleControlGump>(ToggleLayout{kCheckBox}, "", false);
    box.position = {kBoxesX, y};
    box.page = kMacroPage;
    return box;
}

} // namespace

// RefreshMacroPage has to come last: it uses all five control pointers without a null check, so
// each must be set by then.
void OptionsGump::BuildMacroPage()
{
    macro_.macros = gMacroList;
    macro_.current = macro_.macros.empty() ? -1 : 0;
    AddButtons(*this, kMacroButtons);
    macro_.pShift = &AddBox(*this, kShiftY);
    macro_.pAlt = &AddBox(*this, kAltY);
    macro_.pCtrl = &AddBox(*this, kCtrlY);
    auto& field = AddChild<CInputControlGump>(kKeyFieldAt, kKeyFieldArt, 0, InputMode::Text, kKeyFieldLength,
                                              kFieldStyle, true, false, kKeyFieldWidth);
    field.leftMargin = kKeyFieldMargin.x;
    field.topMargin = kKeyFieldMargin.y;
    field.page = kMacroPage;
    macro_.pKeyField = &field;
    AddLabelPictures(kMacroTab, kLabelsAt, kMacroPage);
    macro_.pCommands = &AddChild<CMacroListGump>(kCommandsAt, kCommandsSize, static_cast<int>(kMaxMacroActions));
    macro_.pCommands->page = kMacroPage;
    RefreshMacroPage();
}

// Null when the index is -1. The pointer goes into the vector, so adding or erasing a macro can
// leave it dangling; fetch it anew after such a change instead of keeping it.
Macro* OptionsGump::CurrentMacro()
{
    return macro_.current >= 0 ? &macro_.macros[static_cast<size_t>(macro_.current)] : nullptr;
}

// Writes the current macro into the controls and reads nothing back, so an edit must be stored in
// the macro before this runs or it is lost. Without a macro the key name is empty and the three
// boxes are off.
void OptionsGump::RefreshMacroPage()
{
    const Macro* pMacro = CurrentMacro();
    const std::string_view name = pMacro ? MacroKeyName(pMacro->key) : std::string_view();
    macro_.pKeyField->SetText(name.substr(0, kKeyNameLength));
    macro_.pKeyField->Redraw();
    const platform::Modifiers held = pMacro ? pMacro->held : platform::Modifiers{};
    // The first entry spells out std::pair because the type of the list is deduced from it; the
    // bare braces of the other two give none.
    for (auto [pBox, on] : {std::pair{macro_.pShift, held.shift}, {macro_.pAlt, held.alt}, {macro_.pCtrl, held.ctrl}}) {
        pBox->state = on;
        pBox->Redraw();
    }
    // Without a macro there are no commands to edit.
    CMacroListGump& commands = *macro_.pCommands;
    commands.RemoveAllCommands();
    commands.visible = pMacro != nullptr;
    if (!pMacro)
        return;
    for (const MacroAction& action : pMacro->actions)
        commands.AddCommand(action);
    // One line with a default action ends the list, as a place for a further command. Lines whose
    // type is None are left out when the list is read back.
    commands.AddCommand({});
}

const CGump* OptionsGump::GetKeyCaptureControl() const
{
    return macro_.pKeyField;
}

// Only the macro tab's controls edit anything here; without a current macro they change nothing and show it so.
void OptionsGump::HandleChildChanged(CGump& child)
{
    const CGump* const macroControls[] = {macro_.pKeyField, macro_.pShift, macro_.pAlt, macro_.pCtrl, macro_.pCommands};
    if (std::ranges::find(macroControls, &child) == std::end(macroControls))
        return;
    Macro* pMacro = CurrentMacro();
    if (!pMacro) {
        RefreshMacroPage();
        return;
    }
    // The key comes from gCapturedKey, not from the field's text. The refresh then writes the
    // key's name over whatever the field holds.
    if (&child == macro_.pKeyField) {
        pMacro->key = gCapturedKey;
        RefreshMacroPage();
    } else if (&child == macro_.pShift) {
        pMacro->held.shift = macro_.pShift->state;
    } else if (&child == macro_.pAlt) {
        pMacro->held.alt = macro_.pAlt->state;
    } else if (&child == macro_.pCtrl) {
        pMacro->held.ctrl = macro_.pCtrl->state;
    } else if (&child == macro_.pCommands) {
        // The actions are rebuilt from the lines in their order, and a line of type None leaves no
        // gap: A, None, B is stored as A, B. There is no refresh here, since it would remove the
        // very lines being edited.
        pMacro->actions.clear();
        for (const CMacroCmdGump* pLine : macro_.pCommands->commandLines()) {
            if (const MacroAction action = pLine->action(); action.type != MacroType::None)
                pMacro->actions.push_back(action);
        }
    }
}

void OptionsGump::HandleMacroButton(int buttonId)
{
    // The key field gives up the focus while its own macro is still current, so that it is not
    // left waiting for a key when another macro is shown.
    if (gFocusGump == macro_.pKeyField)
        CGumpManager::KillFocus();
    // Taken before the list changes: it is the index a new macro will get, and after a deletion
    // the last valid index is count - 2.
    const int count = static_cast<int>(macro_.macros.size());
    switch (buttonId) {
    case NewMacro:
        macro_.macros.emplace_back();
        macro_.current = count;
        break;
    case DeleteMacro:
        if (macro_.current < 0)
            return;
        // Of three macros, deleting index 2 gives min(2, 1) = 1, and deleting index 0 stays at 0,
        // the former second. Deleting the only one gives min(0, -1) = -1, which stands for no
        // macro.
        macro_.macros.erase(macro_.macros.begin() + macro_.current);
        // The next one takes its place, else the one before it.
        macro_.current = std::min(macro_.current, count - 2);
        break;
    case PreviousMacro:
        // Both directions stop at the ends and do not wrap. With no macros the index stays -1, as
        // -1 + 1 < 0 does not hold.
        if (macro_.current > 0)
            --macro_.current;
        break;
    case NextMacro:
        if (macro_.current + 1 < count)
            ++macro_.current;
        break;
    default:
        return;
    }
    RefreshMacroPage();
}
