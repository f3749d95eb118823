/*
 * Builds the account login form and carries its input to the login server. Accepting copies the
 * fields into gAcctID and gAcctPassword, connects behind a progress box when no connection is
 * open, sends the account login and then stores the choices in the configuration. The form reaches
 * its controls through weak pointers, which are tested before use because a control may be gone.
 * The ways back to the main menu delete the window first, make the menu anew and drop the
 * connection last. ReconnectToLoginServer works from the same globals, so an accept must have
 * filled them before.
 */
#include "windows/pregame/acct_login_gump.h"

#include "app/core/strings.h"
#include "app/game_state.h"
#include "app/main_window.h"
#include "app/saved_strings.h"
#include "net/builders_login.h"
#include "net/client_sock.h"
#include "net/login_lists.h"
#include "render/back_buffer.h"
#include "render/skip_draw.h"
#include "shared/base/config.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli_login.h"
#include "shared/base/settings.h"
#include "ui/button_gump.h"
#include "ui/frame_art.h"
#include "ui/input_control_gump.h"
#include "ui/toggle_control_gump.h"
#include "ui/waiting_gump.h"
#include "windows/pregame/main_menu_gump.h"
#include "windows/pregame/pregame_buttons.h"

namespace {

constexpr GumpArt kPanelArt = 5054;
constexpr Rect kPanel = Rect::At({128, 288}, {451, 157});
constexpr GumpArt kEmblemArt = 1418;
constexpr Point kEmblemAt{286, 45};

constexpr Hue kInk = 847;
constexpr Hue kVersionInk = 846;
constexpr Hue kCaptionInk = 902;
constexpr Hue kDisabledCaptionInk = 995;
constexpr int kCaptionFont = 2;
constexpr int kSmallFont = 9;

struct Label {
    Rect area;
    int font;
    Hue hue;
};

constexpr Label kTitle{Rect::At({250, 303}, {320, 30}), kCaptionFont, kInk};
// The panel ends at y = 288 + 157 = 445, so this line at 453 stands below it, on the main picture.
constexpr Label kVersion{Rect::At({283, 453}, {360, 30}), kSmallFont, kVersionInk};
constexpr Label kAccountCaption{Rect::At({180, 343}, {160, 30}), kCaptionFont, kInk};
constexpr Label kPasswordCaption{Rect::At({180, 383}, {140, 30}), kCaptionFont, kInk};
constexpr Rect kSavePasswordCaption = Rect::At({348, 419}, {320, 30});
constexpr int kLongestLabel = 64;

struct Field {
    Rect area;
    Point inset;
    int toolTip;
};

constexpr Field kAccountField{Rect::At({328, 343}, {210, 30}), {7, 0}, 9};
constexpr Field kPasswordField{Rect::At({328, 383}, {210, 30}), {7, 2}, 10};
constexpr TextStyle kFieldText{.font = 5, .hue = kInk};
constexpr Hue kFieldHoverInk = 696;
constexpr Hue kFieldActiveInk = 35;

constexpr ToggleArt kCheckBoxArt{.off = 210, .on = 211};
// The disabled box has the same pictures as the enabled one; only the hue of the caption beside it
// shows the difference.
constexpr ToggleLayout kCheckBox{
    .at = {328, 417}, .art = kCheckBoxArt, .disabledArt = kCheckBoxArt, .style = {.font = 1, .hue = kCaptionInk}};
constexpr int kCheckBoxHelp = 1053;

constexpr ButtonLayout kAccept{.at = {610, 445},
                               .art = {.normal = 5540, .pressed = 5542, .hover = 5541},
                               .action = AcctLoginAccept,
                               .helpTextId = ToolTipId(8)};
// The same picture as the button's hover art, so a flash looks like the pointer passing over the
// arrow.
constexpr GumpArt kAcceptFlashArt = 5541;
constexpr int kAcceptFlashDelay = 12;
constexpr int kAcceptFlashLength = 6;

constexpr std::string_view kConnecting = "Connecting... ";
constexpr std::string_view kCannotConnect = "Couldn't connect to Zorlan Online.  Please try again in a few moments.";

// Text beyond 64 characters is cut off. The control may come back null, and then the label is
// simply left out.
void AddLabel(CGump& form, const Label& label, std::string_view text)
{
    if (CGump* pLabel = AddReadOnlyInputControl(form, label.area, kLongestLabel, label.font, label.hue,
                                                text.substr(0, kLongestLabel)))
        pLabel->helpTextId = kNoHelpText;
}

CFramedInputControlGump& AddField(CGump& form, const Field& layout)
{
    auto& field = form.AddChild<CFramedInputControlGump>(layout.area.corner(), layout.area.size(), InputMode::Text,
                                                         CAcctLoginGump::kFieldLength, kFieldText, true, false, false);
    field.hoverHue = kFieldHoverInk;
    field.pressedHue = kFieldActiveInk;
    field.leftMargin = layout.inset.x;
    field.topMargin = layout.inset.y;
    field.helpTextId = ToolTipId(layout.toolTip);
    return field;
}

// A field that is gone reads as empty, so callers need no check of their own.
std::string_view TextOf(const Weak<CFramedInputControlGump>& field)
{
    return field ? field->text() : std::string_view();
}

// The form that asked is hidden while the connection is tried, with a box in front of the whole screen. On failure a
// message names the window to show again.
bool ConnectWithProgressBox(CGump& asking)
{
    asking.visible = false;
    gWaitingGump = &OpenTopLevel<CWaitingGump>(
        kConnecting, WaitingBoxOptions{.pHidden = gMainMenuGump, .busy = true, .large = true});
    // The connection attempt below runs before control returns to the caller, so the box is drawn
    // by hand here; otherwise it would not be seen until the attempt was over.
    CGumpManager::DrawAllGumps({0, 0, gScreenWidth, gScreenHeight});
    const bool connected = ConnectToLoginServer();
    // The progress box goes in either case. After a failure gWaitingGump names the message box
    // instead, and after a success it is null.
    delete gWaitingGump.get();
    gWaitingGump = nullptr;
    if (!connected) {
        gWaitingGump = static_cast<CWaitingGump*>(
            CGumpManager::OpenWaitingGump(kCannotConnect, {.pHidden = &asking, .large = true}));
    }
    return connected;
}

// Closes the socket but leaves the object in gClientSock, so code that finds a socket there must
// not take it for an open connection.
void ForgetConnection()
{
    gConnectionActive = false;
    gOnGameServer = false;
    if (gClientSock)
        gClientSock->Close();
    SetWindowTitle(std::string_view());
}

} // namespace

CAcctLoginGump::CAcctLoginGump() : CGump("AcctLogin gump", {}, CMainMenuGump::kScreenSize)
{
    helpTextId = kNoHelpText;
    PaintFrame();
    AddLabels();
    AddFields();
    DecideRemembering();
    AddSavePassword();
    AddAcceptButton();
    AddPreGameButtons(*this);
}

CAcctLoginGump::~CAcctLoginGump() = default;

void CAcctLoginGump::PaintFrame()
{
    // The panel and the emblem are painted into one picture of the form's full size. The emblem
    // comes second and is copied with transparency, so what lies under it shows through its empty
    // pixels.
    Bitmap& picture = CreateFrame(0, size, "framedata for CAcctLoginGump");
    DrawResizePicRect(kPanel, kPanelArt, picture, false);
    DrawGumpArt(PixelCopyTransparent, kEmblemArt, kEmblemAt, picture);
}

void CAcctLoginGump::AddLabels()
{
    AddLabel(*this, kTitle, "Log in to Zorlan Online");
    AddLabel(*this, kVersion, Format("ZO Version %s.", gClientVersion));
    AddLabel(*this, kAccountCaption, "Account Name");
}

void CAcctLoginGump::AddFields()
{
    pAccount = &AddField(*this, kAccountField);
    AddLabel(*this, kPasswordCaption, "Password");
    pPassword = &AddField(*this, kPasswordField);
    pPassword->masked = true;
    pPassword->Redraw();
    // The old focus is let go before the password field takes it. Masking was switched on after
    // the field was built, hence the redraw above.
    CGumpManager::KillFocus();
    CGumpManager::SetFocus(pPassword);
}

// Without "RememberAcctPW" on, no password may be kept, and any that was is taken out of the file now.
void CAcctLoginGump::DecideRemembering()
{
    // The two flags are kept opposite. When remembering is on, the function ends here and leaves
    // the stored values as they are.
    gForgetAcctPassword = !gRememberAcctPW;
    if (!gForgetAcctPassword)
        return;
    saveMainConfigDirective(ConfigKey::RememberAcctPW, "no");
    saveMainConfigDirective(ConfigKey::AcctPassword, "");
    saveMainConfigDirective(ConfigKey::NumPassTries, "-1");
}

// With the setting off the box starts unticked and disabled, and AcctLoginAccept never counts a
// disabled box. Saving can therefore not be turned on from this form.
void CAcctLoginGump::AddSavePassword()
{
    const Label caption{kSavePasswordCaption, kSmallFont, gRememberAcctPW ? kCaptionInk : kDisabledCaptionInk};
    AddLabel(*this, caption, "Save Password");
    auto& box = AddChild<CToggleControlGump>(kCheckBox, "", gRememberAcctPW);
    box.helpTextId = kCheckBoxHelp;
    box.disabled = !gRememberAcctPW;
    box.Redraw();
    pSavePassword = &box;
}

void CAcctLoginGump::AddAcceptButton()
{
    CButtonGump& accept = AddButton(*this, kAccept);
    // These two only set the rhythm; Update starts and stops the flashing through flashArt.
    accept.flashPeriod = kAcceptFlashDelay;
    accept.flashLength = kAcceptFlashLength;
    pAccept = &accept;
}

void CAcctLoginGump::SetAccountText(std::string_view text)
{
    if (pAccount) {
        pAccount->SetText(text);
        pAccount->Redraw();
    }
}

void CAcctLoginGump::SetPasswordText(std::string_view text)
{
    if (pPassword) {
        pPassword->SetText(text);
        pPassword->Redraw();
    }
}

void CAcctLoginGump::HandleLButtonDown(Point)
{
    BringToFront();
}

// Reached when nothing has the focus; a field passes these keys on itself.
void CAcctLoginGump::HandleKeyPress(int code)
{
    if (code == GumpKey::Enter)
        HandleEnter();
    else if (code == GumpKey::Escape)
        HandleEscape();
    else if (code == GumpKey::Tab)
        HandleTab();
}

// Moves the focus from the account field to the password field or back. When neither had it, the
// focus is just cleared.
void CAcctLoginGump::HandleTab()
{
    // The calls below can run other code that destroys the form. This pointer is tested before
    // pAccount and pPassword, because those are members and must not be read once the form is
    // gone.
    const Weak<CGump> self = this;
    BringToFront(true);
    // Remembered now, since KillFocus clears the global that tells which field to leave.
    const Weak<CGump> focused = gFocusGump;
    CGumpManager::KillFocus();
    if (!self || !pAccount || !pPassword)
        return;
    if (focused == pAccount.get()) {
        SetActiveField(pPassword);
        CGumpManager::SetFocus(pPassword);
    } else if (focused == pPassword.get()) {
        SetActiveField(pAccount);
        CGumpManager::SetFocus(pAccount);
    }
    if (gFocusGump)
        RedrawInputControl(*gFocusGump);
}

void CAcctLoginGump::HandleEnter()
{
    AcctLoginAccept(*this);
}

void CAcctLoginGump::HandleEscape()
{
    AcctLoginCancel(*this);
}

// A click on a field that is already active changes nothing. For a child other than the account
// field, the password field becomes the active one.
void CAcctLoginGump::HandleChildClick(CGump& child)
{
    auto* pField = dynamic_cast<CInputControlGump*>(&child);
    if (pField && pField->pressed)
        return;
    SetActiveField(&child == pAccount.get() ? pAccount.get() : pPassword.get());
}

// Active here means the pressed look, which at most one of the two fields has; null takes it from
// both. The keyboard focus is not touched, so HandleTab sets it separately.
void CAcctLoginGump::SetActiveField(CFramedInputControlGump* pActive)
{
    for (CFramedInputControlGump* pField : {pAccount.get(), pPassword.get()}) {
        if (pField) {
            pField->pressed = pField == pActive;
            pField->Redraw();
        }
    }
}

void CAcctLoginGump::Update()
{
    // The arrow flashes only while both fields hold text; emptying either one sets the art to 0
    // and stops it.
    if (pAccept)
        pAccept->flashArt = !TextOf(pAccount).empty() && !TextOf(pPassword).empty() ? kAcceptFlashArt : 0;
    for (CGump* pChild : children())
        pChild->Update();
}

void AcctLoginAccept(CGump& window)
{
    // The cast is unchecked, so the action may be given to this form's button only.
    auto& form = static_cast<CAcctLoginGump&>(window);
    gAcctLastName.clear();
    gAcctID = TextOf(form.pAccount);
    gAcctPassword = TextOf(form.pPassword);
    const bool ticked = form.pSavePassword && form.pSavePassword->state;
    // A disabled box never counts. An enabled one counts as it is now, also when an earlier accept on this form went
    // without it: a box ticked again after a failed login would otherwise be ignored.
    const bool remember = ticked && !form.pSavePassword->disabled;
    gRememberAcctPW = remember;
    gForgetAcctPassword = !remember;

    const Weak<CGump> self = &form;
    // A failed connection ends the accept before anything is saved. The message box then names
    // this form as the window to show again.
    if (!IsGameConnectionOpen() && !ConnectWithProgressBox(form))
        return;
    VerifyAccount(gAcctID, gAcctPassword, gNextLoginKey);

    saveConfigDirective(ConfigKey::AcctID, gAcctID);
    if (!remember) {
        gRememberAcctPW = false;
        saveConfigDirective(ConfigKey::RememberAcctPW, "no");
        saveConfigDirective(ConfigKey::AcctPassword, "");
    } else {
        saveConfigDirective(ConfigKey::RememberAcctPW, "yes");
        // The password is written in the encoded form of EncodeSavedString, so whatever reads the
        // setting has to undo that first.
        saveConfigDirective(ConfigKey::AcctPassword, EncodeSavedString(gAcctPassword));
    }
    gRememberAcctPW = ticked;
    // Connecting and sending may have destroyed the form, so it is hidden only if it still exists.
    if (self)
        self->visible = false;
}

// The form is destroyed first, so the reference is dead from then on. HandleEscape passes *this,
// and must not touch a member after the call.
void AcctLoginCancel(CGump& form)
{
    delete &form;
    ReplaceMainMenu();
    ForgetConnection();
}

void LoginFailedToMainMenu(CGump& window)
{
    delete &window;
    if (gClientSock) {
        gClientSock->SendPacket(BuildDisconnectNotice());
        // ForgetConnection closes the socket soon after. In non-blocking mode the flush could
        // return with part of the notice unsent, so the socket blocks until it is out.
        gClientSock->SetBlocking();
        gClientSock->FlushAll();
        gClientSock->SetNonBlocking();
    }
    ReplaceMainMenu();
    ForgetConnection();
}

// Connects without asking whether a connection is open. On failure the message box brings the
// window back; on success it stays hidden.
void ReconnectToLoginServer(CGump& window)
{
    if (gClientSock)
        gClientSock->Close();
    // A new socket, so that no cipher, mode or half-read packet of the last login is carried into this one.
    gClientSock = std::make_shared<CClientSock>();
    if (ConnectWithProgressBox(window))
        VerifyAccount(gAcctID, gAcctPassword, gNextLoginKey);
}
