/*
 * Shows up to five characters in rows and turns the player's choice into entering the world, a
 * deletion or a new character. The rows are kept packed: the first count rows hold characters, and
 * slotServerIndex gives the server's slot for each, which can differ from the row. Clicks and keys
 * change selectedSlot or end in the free functions PlayCharacter, DeleteCharacter and
 * NewCharacter, which check the selection or the count before they act. When one of them moves on
 * to another window, it hides this screen and does not delete it.
 */
#include "windows/pregame/login_gump.h"

#include "app/main_window.h"
#include "net/login_lists.h"
#include "render/skip_draw.h"
#include "shared/base/config.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "shared/base/multcli_login.h"
#include "shared/base/settings.h"
#include "ui/button_gump.h"
#include "ui/frame_art.h"
#include "ui/input_control_gump.h"
#include "ui/waiting_gump.h"
#include "windows/pregame/acct_login_gump.h"
#include "windows/pregame/character_boxes.h"
#include "windows/pregame/character_creation.h"
#include "windows/pregame/pregame_buttons.h"
#include "windows/pregame/pregame_flow.h"

#include <string>

namespace {

constexpr Size kScreenSize{640, 480};
constexpr GumpArt kPanelArt = 2600;
constexpr Point kPanelCorner{160, 70};
constexpr Size kPanelExtra{320, 255}; // beside twice the corner piece

constexpr std::string_view kTitle = "Character Selection";
constexpr Size kTitleSize{320, 30};
constexpr int kTitleFont = 2;
constexpr Hue kTitleHue = 847;

constexpr int kSlotLeft = 180; // beside the corner piece's width
// One top for each of the kSlots rows. If kSlots grows, this list and the initial values of
// slotServerIndex must grow with it, as a missing initial value would be 0, which can be a real
// server slot, and not -1.
constexpr int kSlotTops[] = {150, 190, 230, 270, 310};
constexpr Size kSlotSize{280, 30};
constexpr size_t kNameLength = 30;
constexpr TextStyle kSlotText{.font = 5, .hue = 902};
constexpr Hue kSlotHoverHue = 696;
constexpr Hue kSlotActiveHue = 35;
constexpr int kSlotInset = 22;
constexpr int kFourthSlotInset = 11;
constexpr int kFourthSlot = 3;
constexpr int kEmptySlotTip = ToolTipId(23);
constexpr int kFilledSlotTip = ToolTipId(22);

constexpr int kNewButtonLeft = 180;
constexpr int kDeleteButtonLeft = 398;
constexpr int kButtonRowTop = 350;

constexpr std::string_view kNoCharacterToPlay = "No character to login with.";
constexpr std::string_view kNoCharacterToDelete = "No character to delete.";
constexpr std::string_view kFiveCharacters = "You already have 5 characters.";

// The caller hides its own window; pShownAgain only names it to the waiting gump. It may be null
// when nothing was hidden.
void ShowMessage(std::string_view text, CGump* pShownAgain)
{
    CGumpManager::OpenWaitingGump(text, {.pHidden = pShownAgain, .large = true});
}

// Into the character's copy of the configuration and into the main file.
void SaveChosenCharacter(int screenSlot)
{
    const std::string slot = std::to_string(screenSlot);
    saveConfigDirective(ConfigKey::PlayerName, CApp::name);
    saveConfigDirective(ConfigKey::DefaultChar, slot);
    saveMainConfigDirective(ConfigKey::PlayerName, CApp::name);
    saveMainConfigDirective(ConfigKey::DefaultChar, slot);
}

std::string_view PasswordOfServerSlot(int serverSlot)
{
    // A slot outside the list counts as one without a password, so PlayCharacter then enters the
    // world without asking for one.
    if (serverSlot < 0 || static_cast<size_t>(serverSlot) >= gCharacterListPasswords.size())
        return {};
    return gCharacterListPasswords[static_cast<size_t>(serverSlot)];
}

} // namespace

CLoginGump::CLoginGump() : CGump("Login gump", {}, kScreenSize), selectedSlot(gDefaultChar)
{
    helpTextId = kNoHelpText;
    const Size corner = GetGumpArtSize(kPanelArt);
    const Bitmap& picture = CreateFrame(0, kScreenSize, "dumb frame0");
    // The panel grows with its corner piece: a corner of 30x20 would give 380x295.
    const Size panel{2 * corner.width + kPanelExtra.width, 2 * corner.height + kPanelExtra.height};
    DrawResizePicRect(Rect::At(kPanelCorner, panel), kPanelArt, picture, false);

    AddReadOnlyInputControl(*this, Rect::At({corner.width + 220, corner.height + 60}, kTitleSize),
                            static_cast<int>(kTitle.size()), kTitleFont, kTitleHue, kTitle);
    for (size_t i = 0; i < slotFields.size(); ++i) {
        auto& field =
            AddChild<CFramedInputControlGump>(Point{corner.width + kSlotLeft, kSlotTops[i]}, kSlotSize, InputMode::Text,
                                              static_cast<int>(kNameLength), kSlotText, false, true, false);
        field.readOnly = true;
        field.hoverHue = kSlotHoverHue;
        field.pressedHue = kSlotActiveHue;
        field.leftMargin = i == kFourthSlot ? kFourthSlotInset : kSlotInset;
        field.topMargin = 0;
        field.helpTextId = kEmptySlotTip;
        field.Redraw();
        slotFields[i] = &field;
    }
    // The default may lie outside the rows, and slot() does not check its index, so such a value
    // falls back to the first row.
    if (selectedSlot < 0 || selectedSlot >= kSlots)
        selectedSlot = 0;
    slot(selectedSlot).pressed = true;
    slot(selectedSlot).Redraw();

    const ButtonLayout buttons[] = {
        {.at = {corner.width + kNewButtonLeft, kButtonRowTop},
         .art = {.normal = 5533, .pressed = 5535, .hover = 5534},
         .action = [](CGump&) { NewCharacter(); },
         .helpTextId = ToolTipId(25)},
        {.at = {corner.width + kDeleteButtonLeft, kButtonRowTop},
         .art = {.normal = 5530, .pressed = 5532, .hover = 5531},
         .action = DeleteCharacter,
         .helpTextId = ToolTipId(24)},
        {.at = {610, 445},
         .art = {.normal = 5540, .pressed = 5542, .hover = 5541},
         .action = PlayCharacter,
         .helpTextId = ToolTipId(27)},
        {.at = {586, 445},
         .art = {.normal = 5537, .pressed = 5539, .hover = 5538},
         .action = ReconnectToLoginServer,
         .helpTextId = ToolTipId(26)},
    };
    // The names follow the order of the buttons array and must be kept in step with it, since
    // pAccept and pCancel are picked by them.
    enum { kNew, kDelete, kAccept, kCancel };
    CButtonGump* pButtons[std::size(buttons)];
    for (size_t i = 0; i < std::size(buttons); ++i)
        pButtons[i] = &AddButton(*this, buttons[i]);
    pAccept = pButtons[kAccept];
    pCancel = pButtons[kCancel];
    AddPreGameButtons(*this);
}

CLoginGump::~CLoginGump()
{
    // If another screen has already taken gLoginGump, its pointer is left alone.
    if (gLoginGump == this)
        gLoginGump = nullptr;
}

std::string_view CLoginGump::NameIn(int index) const
{
    // Tests against count, not kSlots, so a row that exists but holds no character gives an empty
    // name.
    return index >= 0 && index < count ? slot(index).text() : std::string_view();
}

void CLoginGump::HandleMouseMove(Point /*at*/)
{
    for (CFramedInputControlGump* pField : slotFields)
        pField->Redraw();
    ResetCursor(0);
}

void CLoginGump::HandleKeyPress(int code)
{
    if (code == GumpKey::Enter)
        HandleEnter();
    else if (code == GumpKey::Escape)
        HandleEscape();
}

void CLoginGump::HandleEnter()
{
    PlayCharacter(*this);
}

void CLoginGump::HandleEscape()
{
    // Escape takes another way out than the cancel arrow, whose action is ReconnectToLoginServer.
    LoginFailedToMainMenu(*this);
}

// Keeps exactly one row pressed by releasing the old one before selectedSlot changes. The index
// must be from 0 to 4; it is not checked here.
void CLoginGump::Select(int index)
{
    slot(selectedSlot).pressed = false;
    slot(selectedSlot).Redraw();
    selectedSlot = index;
    slot(selectedSlot).pressed = true;
    slot(selectedSlot).Redraw();
}

void CLoginGump::HandleChildClick(CGump& child)
{
    // Empty rows can be selected too; a child that is not a row changes nothing.
    for (int i = 0; i < kSlots; ++i) {
        if (&child == slotFields[static_cast<size_t>(i)] && i != selectedSlot)
            Select(i);
    }
}

void CLoginGump::HandleChildDoubleClick(CGump& child)
{
    // The row is selected first, so that the test below is about the row that was clicked and not
    // the one chosen before.
    HandleChildClick(child);
    if (SelectedSlotEmpty())
        NewCharacter();
    else
        PlayCharacter(*this);
}

// Changes a row's name, tip and server slot together, so that they cannot drift apart; count is
// left to the caller. An empty name with slot -1 makes the row empty. Longer names are cut to 30
// characters.
void CLoginGump::SetSlotText(int index, std::string_view name, int serverSlot)
{
    CFramedInputControlGump& field = slot(index);
    field.SetText(name.substr(0, kNameLength));
    field.helpTextId = name.empty() ? kEmptySlotTip : kFilledSlotTip;
    field.Redraw();
    slotServerIndex[static_cast<size_t>(index)] = serverSlot;
}

// Fills the first free row. With names in server slots 0 and 2 and none in 1, rows 0 and 1 are
// filled and slotServerIndex begins 0, 2, -1. A sixth character is ignored.
void CLoginGump::AddCharacter(std::string_view name, int serverSlot)
{
    if (name.empty() || count >= kSlots)
        return;
    SetSlotText(count, name, serverSlot);
    if (gFocusGump == &slot(count))
        slot(count).HandleKeyPress(GumpKey::End);
    ++count;
}

// With server slots 0, 2 and 4 in the rows, removing 2 moves 4 into row 1, empties row 2 and
// leaves a count of 2. The search stops at count, so the -1 of an empty row never matches, and an
// unknown slot changes nothing. selectedSlot stays as it is and may now stand on the next
// character or on an empty row.
void CLoginGump::RemoveCharacter(int serverSlot)
{
    int row = 0;
    while (row < count && slotServerIndex[static_cast<size_t>(row)] != serverSlot)
        ++row;
    if (row == count)
        return;
    for (int i = row; i + 1 < count; ++i)
        SetSlotText(i, slot(i + 1).text(), slotServerIndex[static_cast<size_t>(i) + 1]);
    SetSlotText(count - 1, {}, -1);
    --count;
}

// The selected row is kept, so a list filled again has the same row chosen; until then
// SelectedSlotEmpty is true because count is 0.
void CLoginGump::ClearCharacters()
{
    for (int i = 0; i < kSlots; ++i)
        SetSlotText(i, {}, -1);
    count = 0;
}

// The selected row must hold a character, or an empty name and slot -1 would be taken. The name is
// set before SaveChosenCharacter reads it, and gDefaultChar before the hues are looked up with it.
void CLoginGump::TakeSelectedCharacter() const
{
    CApp::name = std::string(NameIn(selectedSlot));
    gDefaultChar = SelectedServerSlot();
    SaveChosenCharacter(selectedSlot);
    UseHuesOfSlot(gDefaultChar);
}

CGump* CreateLoginGump()
{
    // Neither this nor the constructor sets gLoginGump, through which NewCharacter finds the
    // screen and its count.
    return new CLoginGump();
}

void AddCharacter(CGump& screen, std::string_view name, std::string_view /*password*/, int serverSlot)
{
    // The cast is unchecked here and in the functions below, so the screen passed must be a
    // CLoginGump. The password is not kept; PlayCharacter looks it up in gCharacterListPasswords.
    static_cast<CLoginGump&>(screen).AddCharacter(name, serverSlot);
}

void ClearCharacters(CGump& screen)
{
    static_cast<CLoginGump&>(screen).ClearCharacters();
}

void RemoveCharacter(CGump& screen, int serverSlot)
{
    static_cast<CLoginGump&>(screen).RemoveCharacter(serverSlot);
}

bool HoldsCharacter(const CGump& screen)
{
    return static_cast<const CLoginGump&>(screen).count > 0;
}

void PlayCharacter(CGump& screen)
{
    auto& selection = static_cast<CLoginGump&>(screen);
    if (selection.SelectedSlotEmpty()) {
        selection.visible = false;
        ShowMessage(kNoCharacterToPlay, &selection);
        return;
    }
    // Passwords are listed by the server's slot, so the row number will not do here.
    const int serverSlot = selection.SelectedServerSlot();
    if (!PasswordOfServerSlot(serverSlot).empty()) {
        OpenTopLevel<CPlayCharGump>(selection.NameIn(selection.selectedSlot));
        selection.visible = false;
        return;
    }
    selection.TakeSelectedCharacter();
    // TakeSelectedCharacter has just put the server's slot into gDefaultChar, and that is the
    // number passed on.
    EnterWorld(CApp::name, "", static_cast<uint32_t>(gDefaultChar));
    selection.visible = false;
}

void DeleteCharacter(CGump& screen)
{
    auto& selection = static_cast<CLoginGump&>(screen);
    selection.visible = false;
    if (selection.SelectedSlotEmpty())
        ShowMessage(kNoCharacterToDelete, &selection);
    else
        OpenTopLevel<CDeleteCharGump>(selection.NameIn(selection.selectedSlot));
}

// Works without a selection screen as well: with gLoginGump null, the limit of five is not tested
// and the profession window opens at once.
void NewCharacter()
{
    auto* pSelection = static_cast<CLoginGump*>(gLoginGump.get());
    if (pSelection && pSelection->count >= CLoginGump::kSlots) {
        // The selection stays visible behind this message, so there is no window to show again.
        ShowMessage(kFiveCharacters, nullptr);
        return;
    }
    if (pSelection)
        pSelection->visible = false;
    OpenProfessionGump();
}
