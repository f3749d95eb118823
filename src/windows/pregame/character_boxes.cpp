/*
 * Builds the two question boxes of the character selection, one asking for a password before play
 * and one confirming a deletion, and carries out the answer. In each box Enter and the okay button
 * end in the same free function. These functions ask the selection window for the chosen slot at
 * that moment; the name given to a constructor is only drawn. Destroying either box makes the
 * selection visible again, so code that wants it hidden must hide it after the delete.
 */
#include "windows/pregame/character_boxes.h"

#include "net/builders_login.h"
#include "net/client_sock.h"
#include "net/login_lists.h"
#include "render/graphic_manager.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli_login.h"
#include "shared/base/settings.h"
#include "text/font_manager.h"
#include "ui/frame_art.h"
#include "ui/input_control_gump.h"
#include "ui/waiting_gump.h"
#include "windows/pregame/login_gump.h"

#include <string>

namespace {

constexpr TextStyle kQuestionText{.font = 2, .hue = 902};
constexpr Point kQuestionCorner{60, 50};
// Twice the 60 of the question's left edge, so the text keeps the same margin on both sides: a
// picture 300 wide wraps at 180.
constexpr int kQuestionMargins = 120; // taken from the width for the wrap

// The password question.
constexpr GumpArt kPlayBoxArt = 1140;
constexpr Point kPlayBoxCorner{121, 102};
// The label stands on this line, above the field that starts just below it.
constexpr Point kPasswordLabelFoot{60, 125};
constexpr std::string_view kPasswordLabel = "Password";
constexpr Point kPasswordFieldCorner{60, 130};
constexpr GumpArt kPasswordFieldArt = 1141;
constexpr GumpArt kPasswordFieldHoverArt = 1142;
constexpr GumpArt kPasswordFieldActiveArt = 1143;
constexpr int kPasswordLength = 30;
constexpr TextStyle kPasswordText{.font = 1, .hue = 902};
constexpr Point kPasswordInset{12, 5};

const ButtonLayout kPlayBoxButtons[] = {
    {.at = {117, 190}, .art = {.normal = 1147, .pressed = 1148, .hover = 1149}, .action = PlayCharWithPassword},
    {.at = {204, 190}, .art = {.normal = 1144, .pressed = 1145, .hover = 1146}, .action = DeleteGumpCallback},
};

// The delete confirmation.
constexpr GumpArt kDeleteBoxArt = 2600;
constexpr Size kDeleteBoxExtra{268, 124}; // beside twice the corner piece
constexpr ButtonArt kDeleteOkayArt{.normal = 1153, .pressed = 1155, .hover = 1154};
constexpr ButtonArt kDeleteCancelArt{.normal = 1150, .pressed = 1152, .hover = 1151};

constexpr std::string_view kNoCharacterToPlay = "No character to login with.";
constexpr std::string_view kNoCharacterToDelete = "No character to delete.";
constexpr std::string_view kDeletingText = "Deleting character... ";

// Null when no selection window is open, so callers test the result before they ask for a slot.
CLoginGump* Selection()
{
    return static_cast<CLoginGump*>(gLoginGump.get());
}

void ShowSelectionAgain()
{
    if (CGump* pSelection = gLoginGump)
        pSelection->visible = true;
}

// Keys other than Enter and Escape are dropped.
void RouteKey(CGump& box, int code)
{
    if (code == GumpKey::Enter)
        box.HandleEnter();
    else if (code == GumpKey::Escape)
        box.HandleEscape();
}

void DrawQuestion(const Bitmap& picture, const std::string& question, const Rect& clip)
{
    FontManager::DrawstringBuf(kQuestionCorner, kQuestionText, question, {.width = picture.width() - kQuestionMargins},
                               picture, clip);
}

// The box comes in the middle of the game area.
Point CentredCorner(Size extent)
{
    // With the centre at x = 400, a box 300 wide starts at 250.
    return {GraphicManager::getGameplayWindowCenterX() - extent.width / 2,
            GraphicManager::getGameplayWindowCenterY() - extent.height / 2};
}

// A function of its own because the constructor needs the size for its base class, before any
// member can be used.
Size DeleteBoxSize()
{
    const Size corner = GetGumpArtSize(kDeleteBoxArt);
    return {2 * corner.width + kDeleteBoxExtra.width, 2 * corner.height + kDeleteBoxExtra.height};
}

} // namespace

CPlayCharGump::CPlayCharGump(std::string_view name) : CWindowGump("PlayChar gump", kPlayBoxCorner)
{
    const Bitmap& picture = SetBackground(kPlayBoxArt, "dumb frame0");
    DrawQuestion(picture, "Play as " + std::string(name) + "?", picture.view().bounds());
    // The label is placed by its lower edge: with a height of 20 its top is at 125 - 20 = 105, and
    // it ends 5 above the field at 130.
    const int labelHeight = FontManager::CalcInfo(kQuestionText.font, kPasswordLabel).height;
    FontManager::DrawstringBuf(kPasswordLabelFoot - Point{0, labelHeight}, kQuestionText, kPasswordLabel, {}, picture,
                               picture.view().bounds());

    auto& field = AddChild<CInputControlGump>(kPasswordFieldCorner, kPasswordFieldArt, kPasswordFieldArt,
                                              InputMode::Text, kPasswordLength, kPasswordText, true, false);
    field.masked = true;
    field.hoverArt = kPasswordFieldHoverArt;
    field.pressedArt = kPasswordFieldActiveArt;
    // The field has the focus from the start, so it is given its active picture too. The redraw
    // must follow these settings, as they are made after the field was built.
    field.pressed = true;
    field.leftMargin = kPasswordInset.x;
    field.topMargin = kPasswordInset.y;
    field.Redraw();
    pPassword = &field;
    CGumpManager::SetFocus(&field);
    AddButtons(*this, kPlayBoxButtons);
}

// Done in the destructor, so the selection comes back however the box is closed.
CPlayCharGump::~CPlayCharGump()
{
    ShowSelectionAgain();
}

void CPlayCharGump::HandleKeyPress(int code)
{
    RouteKey(*this, code);
}

void CPlayCharGump::HandleEnter()
{
    PlayCharWithPassword(*this);
}

CDeleteCharGump::CDeleteCharGump(std::string_view name)
    : CWindowGump("DeleteChar gump", CentredCorner(DeleteBoxSize()), DeleteBoxSize())
{
    const Size corner = GetGumpArtSize(kDeleteBoxArt);
    const Bitmap& picture = CreateFrame(0, size, "dumb frame0");
    DrawResizePic(kDeleteBoxArt, picture, false);
    // The text is clipped to the area inside the border pieces, so a long name cannot run over the
    // frame.
    const Rect textArea = Rect::At({corner.width, corner.height}, kDeleteBoxExtra);
    DrawQuestion(picture, "Permanently delete " + std::string(name) + "?", textArea);

    const Size button = GetGumpArtSize(kDeleteCancelArt.normal);
    // The pair spans four button widths, with a gap of two between them, and is centred. With
    // buttons 50 wide in a box 400 wide, okay starts at 100 and cancel at 250, ending at 300. This
    // counts on both pictures being equally wide.
    const Point okay{(size.width - 4 * button.width) / 2, size.height - 2 * button.height};
    const ButtonLayout buttons[] = {
        {.at = okay, .art = kDeleteOkayArt, .action = ConfirmDeleteCharacter},
        {.at = {okay.x + 3 * button.width, okay.y}, .art = kDeleteCancelArt, .action = DeleteGumpCallback},
    };
    AddButtons(*this, buttons);
}

CDeleteCharGump::~CDeleteCharGump()
{
    ShowSelectionAgain();
}

void CDeleteCharGump::HandleKeyPress(int code)
{
    RouteKey(*this, code);
}

void CDeleteCharGump::HandleEnter()
{
    ConfirmDeleteCharacter(*this);
}

void PlayCharWithPassword(CGump& box)
{
    CLoginGump* pSelection = Selection();
    if (!pSelection || pSelection->SelectedSlotEmpty()) {
        // The box is only hidden here, not deleted: the message names it as the window to show
        // again.
        box.visible = false;
        CGumpManager::OpenWaitingGump(kNoCharacterToPlay, {.pHidden = &box, .large = true});
        return;
    }
    pSelection->TakeSelectedCharacter();
    auto& passwordBox = static_cast<CPlayCharGump&>(box);
    // The text is copied into the global before the box is deleted, because the field goes with
    // it. After the delete only globals are used.
    if (auto* pField = static_cast<CInputControlGump*>(passwordBox.pPassword.get()))
        gCharacterPassword = std::string(pField->text());
    delete &box;
    EnterWorld(CApp::name, gCharacterPassword, static_cast<uint32_t>(gDefaultChar));
}

void ConfirmDeleteCharacter(CGump& box)
{
    CLoginGump* pSelection = Selection();
    if (!pSelection || pSelection->SelectedSlotEmpty()) {
        CGumpManager::OpenWaitingGump(kNoCharacterToDelete, {.large = true});
        delete &box;
        return;
    }
    // A waiting box still open is removed before the new one takes its place in gWaitingGump;
    // deleting null does nothing.
    delete gWaitingGump.get();
    delete &box;
    auto* pBox = static_cast<CWaitingGump*>(
        CGumpManager::OpenWaitingGump(kDeletingText, {.pHidden = pSelection, .large = true, .busy = true}));
    // Without its button the player cannot dismiss the box while the deletion is under way.
    if (pBox)
        pBox->HideButton();
    gWaitingGump = pBox;
    // The server checks the character's own password, as the character list gave it.
    const int serverSlot = pSelection->SelectedServerSlot();
    SendPacket(BuildDeleteCharacter(static_cast<uint32_t>(serverSlot),
                                    gCharacterListPasswords[static_cast<size_t>(serverSlot)]));
    // Has to come after the delete of the box, whose destructor has just made the selection
    // visible.
    pSelection->visible = false;
}
