/*
 * Asks the player for a text or a number, or just for a confirmation, and sends the answer. The
 * constructor paints the texts, adds a field if the style calls for one, picks the buttons by the
 * cancel flag, and then links the window, makes it modal and gives the field the keyboard. Both
 * buttons end in Reply, which sends the packet and deletes the window. Escape takes the same way,
 * but only where a cancel is allowed.
 */
#include "windows/menus/string_query_gump.h"

#include "app/core/strings.h"
#include "net/builders_windows.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "text/font_manager.h"
#include "ui/button_gump.h"
#include "ui/input_control_gump.h"

#include <algorithm>

namespace {

constexpr TextStyle kTextStyle{.font = 2, .hue = kInkHue};
constexpr TextStyle kFieldStyle{.font = 1, .hue = kInkHue};
constexpr Point kCaptionAt{60, 50};
constexpr int kCaptionMargin = 120;
// This is a base line, not the top of a line as in kCaptionAt. The field starts 5 pixels below it.
constexpr Point kSecondBaseLine{60, 125};
constexpr Point kFieldAt{60, 130};
constexpr GumpArt kFieldArt = 1141;
constexpr GumpArt kFieldHoverArt = 1142;
constexpr GumpArt kFieldFocusArt = 1143;
constexpr Point kFieldMargin{12, 5};
// This is a bit to test in the request's flag, while the two values below are the button numbers
// of the reply.
constexpr uint8_t kMayCancel = 1;
constexpr uint8_t kAccepted = 1;
constexpr uint8_t kCancelled = 0;

void AcceptAction(CGump& window)
{
    static_cast<CStringQueryGump&>(window).Accept();
}

void CancelAction(CGump& window)
{
    static_cast<CStringQueryGump&>(window).Cancel();
}

constexpr ButtonArt kOkArt{1147, 1148, 1149};
constexpr ButtonArt kCancelArt{1144, 1145, 1146};
constexpr ButtonLayout kWithCancel[] = {
    {.at = {117, 190}, .art = kOkArt, .action = AcceptAction},
    {.at = {204, 190}, .art = kCancelArt, .action = CancelAction},
};
constexpr ButtonLayout kOkOnly[] = {
    {.at = {161, 190}, .art = kOkArt, .action = AcceptAction},
};

// Its background shows when it has the keyboard.
class CQueryField : public CInputControlGump {
public:
    using CInputControlGump::CInputControlGump;

    void Redraw() override
    {
        // The picture has to be chosen before the base class draws.
        gumpArt = HasFocus() ? kFieldFocusArt : kFieldArt;
        CInputControlGump::Redraw();
    }
};

} // namespace

CStringQueryGump::CStringQueryGump(const TextQuery& query)
    : CGump("Stringquery gump", kPlace), serial(query.serial), parentId(query.parentId), style(query.style),
      cancelFlag(query.cancelFlag)
{
    gumpArt = kBackground;
    const Bitmap& frame = CreateFrameFromArt(0, kBackground, "StringQuery frame0 pBMP");
    size = frame.size();
    // The caption starts at 60 and wraps 120 narrower than the window, so 60 pixels stay free on
    // each side.
    FontManager::DrawstringBuf(kCaptionAt, kTextStyle, query.caption, {.width = size.width - kCaptionMargin},
                               frame.view(), bounds());
    FontManager::DrawStringBufLine(kSecondBaseLine, kTextStyle, query.secondText, frame.view(), bounds());
    // With any other style no field is added, and ReplyText then gives an empty string.
    if (style == TextQueryStyle::Text || style == TextQueryStyle::Number) {
        const InputMode mode = style == TextQueryStyle::Number ? InputMode::Number : InputMode::Text;
        auto& field =
            AddChild<CQueryField>(kFieldAt, kFieldArt, kFieldArt, mode, query.maximum, kFieldStyle, true, false);
        field.hoverArt = kFieldHoverArt;
        field.leftMargin = kFieldMargin.x;
        field.topMargin = kFieldMargin.y;
        pField = &field;
    }
    // Only the one bit is tested, so other bits in the flag don't bring up the cancel button.
    if (cancelFlag & kMayCancel)
        AddButtons(*this, kWithCancel);
    else
        AddButtons(*this, kOkOnly);
    AddToParent(nullptr);
    gModalGump = this;
    if (pField) {
        // The focus must be set before the redraw, because CQueryField picks its background by
        // whether it has the keyboard.
        CGumpManager::SetFocus(pField);
        pField->Redraw();
    }
}

CStringQueryGump::~CStringQueryGump()
{
    // Another window may have become modal since, and its place must not be cleared.
    if (gModalGump.get() == this)
        gModalGump = nullptr;
}

std::string CStringQueryGump::ReplyText() const
{
    if (!pField)
        return {};
    // In number mode the field's value is written out in decimal, not the characters as they were
    // typed.
    if (pField->mode == InputMode::Number)
        return Format("%d", pField->value);
    return std::string(pField->text());
}

void CStringQueryGump::Reply(uint8_t button)
{
    // The reply is built from the window's members and its field, so it must go out before the
    // deletion. Callers must not touch the window after this.
    SendPacket(BuildTextEntryReply(serial, parentId, button, ReplyText()));
    delete this;
}

void CStringQueryGump::Accept()
{
    Reply(kAccepted);
}

// The text goes out with a cancel too, as the server expects.
void CStringQueryGump::Cancel()
{
    Reply(kCancelled);
}

void CStringQueryGump::HandleEscape()
{
    // Without the flag the key does nothing, and the window waits for the OK button.
    if (cancelFlag & kMayCancel)
        Cancel();
}

void CStringQueryGump::Draw(const Rect& clip)
{
    if (!visible)
        return;
    DrawPixels(frame(0), clip.clipped(screenRect()), PixelCopyTransparent);
    DrawChildren(clip);
}

void CStringQueryGump::HandleLButtonDown(Point at)
{
    // Raising the window may delete it, so the grab point is stored only if the weak reference
    // still holds.
    const Weak<CGump> self = this;
    BringToFront(true);
    if (self)
        grab = at;
}

void CStringQueryGump::HandleLButtonUp(Point /*at*/)
{
    MouseManager::ReleaseCapture(this);
}

// A right click doesn't close this window, unlike the two other menus. It only lets go of the
// mouse, even when a cancel is allowed.
void CStringQueryGump::HandleRButtonUp(Point /*at*/)
{
    MouseManager::ReleaseCapture(this);
}
