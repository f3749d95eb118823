/*
 * Builds the message box once as a bitmap and manages what the box borrows while it is open. Both
 * public constructors first run the private one, which takes the focus, sizes and paints the frame
 * and adds the button, and then draw their text on frame 0. The button and Enter run the same
 * stored action, by default CloseWaitingGump, which settles the outside state before the box goes.
 * The destructor gives back the busy cursor and the focus, so these are restored however the box
 * is deleted.
 */
#include "ui/waiting_gump.h"

#include "app/core/exit_list.h"
#include "app/game_state.h"
#include "render/graphic_manager.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "text/font_manager.h"
#include "text/unicode_font.h"
#include "ui/frame_art.h"
#include "ui/input_control_gump.h"
#include "windows/pregame/pregame_flow.h"

Weak<CWaitingGump> gWaitingGump;
Weak<CGump> gMessageBoxGump;

namespace {

constexpr GumpArt kFrameArt = 2600;
constexpr ButtonArt kCancelArt{.normal = 1150, .pressed = 1152, .hover = 1151};
constexpr ButtonArt kOkayArt{.normal = 1153, .pressed = 1155, .hover = 1154};

constexpr Point kPregameCentre{320, 240};
constexpr Point kTextCorner{44, 44};
constexpr Size kLargeTextSize{268, 124};
constexpr Size kSmallTextSize{115, 33};

// Only the drawing is cut to this length; the text member keeps the whole message.
constexpr size_t kMaxText = 511;
constexpr size_t kMaxUnicodeText = 255;
constexpr TextStyle kLargeText{.font = 2, .hue = kInkHue};
constexpr TextStyle kSmallText{.font = 1, .hue = kInkHue};
constexpr int kUnicodeFont = 0;
constexpr int kUnicodeSpaceWidth = 6;
constexpr Pixel kUnicodeInk = PackPixel(1, 1, 1);

Point BoxCentre()
{
    if (!gInGame)
        return kPregameCentre;
    return {GraphicManager::getGameplayWindowCenterX(), GraphicManager::getGameplayWindowCenterY()};
}

} // namespace

// The old focus is saved in the initialiser list, before the body calls SetFocus; read any later,
// it would be this box itself. large_ must be set here too, since TextArea depends on it.
CWaitingGump::CWaitingGump(const WaitingBoxOptions& options)
    : CWindowGump("waiting gump"), hiddenGump(options.pHidden), returnToMenu(options.returnToMenu),
      savedFocus_(gFocusGump), large_(options.large), holdsBusyCursor_(options.busy && options.large)
{
    CGumpManager::SetFocus(this);

    const Size corner = GetGumpArtSize(kFrameArt);
    gumpArt = kFrameArt;
    // The text area decides the size, with one corner piece of the frame art on each side.
    // Position and button are worked out from this size, so they come after it.
    size = {2 * corner.width + TextArea().width(), 2 * corner.height + TextArea().height()};
    position = BoxCentre() - Point{size.width / 2, size.height / 2};
    // Frame 1 keeps the empty box, so that frame 0 can be written on again.
    const Bitmap& empty = CreateFrame(kEmptyFrame, size, "waiting frame1 pBMP");
    DrawResizePic(kFrameArt, empty, false);
    BlitBitmap(PixelCopy, empty, {}, CreateFrame(kFullFrame, size, "waiting frame0 pBMP"));
    AddCloseButton(options.busy);

    // A small busy box gets the cancel button but leaves the cursor alone. The flag makes sure
    // that EndBusy is called only by a box that called BeginBusy.
    if (holdsBusyCursor_) {
        MouseManager::BeginBusy();
        MouseManager::SetCursor(CursorType::Pointer);
    }
}

CWaitingGump::CWaitingGump(std::string_view message, const WaitingBoxOptions& options) : CWaitingGump(options)
{
    text = message;
    const Rect area = TextArea();
    FontManager::DrawstringBuf(area.corner(), large_ ? kLargeText : kSmallText, message.substr(0, kMaxText),
                               {.width = area.width(), .centred = true}, frame(), area);
}

// A box made this way leaves the text member empty.
CWaitingGump::CWaitingGump(std::u16string_view message, const WaitingBoxOptions& options) : CWaitingGump(options)
{
    const Rect area = TextArea();
    const UnicodeFontScope font(kUnicodeFont, kUnicodeSpaceWidth);
    UnicodeDrawStringWrap(frame(), area.width(), message.substr(0, kMaxUnicodeText), area.corner(), kUnicodeInk, area,
                          true);
}

CWaitingGump::~CWaitingGump()
{
    if (holdsBusyCursor_) {
        MouseManager::EndBusy();
        MouseManager::SetCursor(CursorType::Pointer);
    }
    // The focus is dropped when no window had it before or when that window no longer exists.
    // Otherwise it goes back, and a text field is also redrawn, except during teardown.
    if (!savedFocus_) {
        CGumpManager::KillFocus();
        return;
    }
    CGumpManager::SetFocus(savedFocus_);
    if (savedFocus_ && !gTearingDown && (savedFocus_->IsInputControlGump() || savedFocus_->IsUnicodeInputControlGump()))
        RedrawInputControl(*savedFocus_);
}

Rect CWaitingGump::TextArea() const
{
    return Rect::At(kTextCorner, large_ ? kLargeTextSize : kSmallTextSize);
}

void CWaitingGump::AddCloseButton(bool busy)
{
    // The button is centred, with its own height left free below it: 30 high in a box 200 high, it
    // starts at 140 and ends at 170.
    const Size button = GetGumpArtSize(kCancelArt.normal);
    pButton_ = &AddButton(*this, {.at = {(size.width - button.width) / 2, size.height - 2 * button.height},
                                  .art = busy ? kCancelArt : kOkayArt,
                                  .action = CloseWaitingGump});
}

// Enter follows the new action as well. The action takes over everything that CloseWaitingGump
// would have done: showing the hidden window, clearing gWaitingGump and deleting the box or
// leaving for the menu.
void CWaitingGump::SetButtonAction(GumpAction action)
{
    pButton_->action = action;
}

void CWaitingGump::HideButton()
{
    pButton_->visible = false;
}

bool CWaitingGump::buttonShown() const
{
    return pButton_->visible;
}

bool CWaitingGump::HitTest(Point at) const
{
    return large_ || CWindowGump::HitTest(at);
}

void CWaitingGump::HandleLButtonDown(Point at)
{
    if (gModalGump != this)
        BringToFront(true);
    BeginDrag(at);
}

// Goes past CWindowGump's handler, which would delete the box.
void CWaitingGump::HandleRButtonUp(Point at)
{
    CGump::HandleRButtonUp(at);
}

void CWaitingGump::HandleMouseDrag(Point at)
{
    if (!large_)
        CWindowGump::HandleMouseDrag(at);
}

void CWaitingGump::HandleKeyPress(int code)
{
    // A step that the player may not cancel hides the button, and Enter with it.
    if (code == GumpKey::Enter && buttonShown())
        pButton_->action(*this);
}

void CloseWaitingGump(CGump& box)
{
    const auto& waiting = static_cast<CWaitingGump&>(box);
    if (waiting.hiddenGump)
        waiting.hiddenGump->visible = true;
    // A newer box may have taken the pointer, which must then stay.
    if (gWaitingGump == &waiting)
        gWaitingGump = nullptr;
    if (waiting.returnToMenu)
        ReturnToMainMenu();
    else
        delete &box;
}
