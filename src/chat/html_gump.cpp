/*
 * Runs a resizable window that shows a title, mail header lines, a body and a set of standard
 * buttons, and that can shrink to an icon. Setters only store text; SetSize paints it into frame 0
 * and then lays out buttons, header boxes and the main view from the same measures. Frame 1 holds
 * the icon, and Draw picks between the two. Mouse handlers share the press state and the grab
 * point, which decide between dragging, restoring by a double click, and closing.
 */
#include "chat/html_gump.h"

#include "audio/sound_manager.h"
#include "chat/html_box.h"
#include "chat/html_frame.h"
#include "chat/messenger_store.h"
#include "render/colour.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "text/unicode_font.h"
#include "ui/button_actions.h"
#include "ui/button_gump.h"
#include "ui/icon_grid.h"

#include <algorithm>

namespace {

constexpr GumpArt kFrameArt = 2600;
constexpr GumpArt kCornerArt = 2602;
constexpr GumpArt kThinBorderArt = 2700;
constexpr GumpArt kIconArt = 4001;
constexpr GumpArt kMailIconArt = 4000;
constexpr int kRestoreSound = 81;

constexpr Pixel kLettering = 1;
constexpr int kTitleStyle = 0x14;
constexpr int kTitleY = 16;
constexpr int kHeaderStyle = 4;
constexpr int kHeaderColumn = 120;
constexpr int kHeaderStep = 23;
constexpr int kHeaderTop = 5;
constexpr int kBottomGap = 5;
constexpr int kBodyViewGap = 4;
constexpr int kEditLineGap = 31;
constexpr int kToggleLabelGap = 5;
constexpr int kLabelPlateMargin = 2;
constexpr Pixel kNearBlack = 1;

struct ButtonPicture {
    ButtonArt art;
    GumpAction action;
    ButtonMode mode = ButtonMode::Click;
};

// Indexed by the kind of standard button.
const ButtonPicture kStandardButtons[StandardButton::Count] = {
    {{2703, 2703}, StartHTMLGumpResize},
    {{2710, 2711}, MinimizeGump},
    {{2708, 2709}, DeleteGumpCallback},
    {{4023, 4025, 4024}, ForwardButtonPress},
    {{4020, 4022, 4021}, ForwardButtonPress},
    {{4014, 4016, 4015}, ForwardButtonPress},
    {{4029, 4031, 4030}, ForwardButtonPress},
    {{4014, 4016, 4015}, ForwardButtonPress},
    {{4017, 4019, 4018}, ForwardButtonPress},
    {{4002, 4004, 4003}, ForwardButtonPress},
    {{4005, 4007, 4006}, ForwardButtonPress},
    {{4026, 4028, 4027}, ForwardButtonPress},
    {{4011, 4013, 4012}, ForwardButtonPress},
    {{4008, 4010, 4009}, ForwardButtonPress},
    {{211, 210}, ForwardButtonPress, ButtonMode::Toggle},
};

// Ties a label to the members that switch its line on and hold its text. The order of the table is
// the order of the rows, and PlaceHeaderBoxes counts on it.
struct HeaderLine {
    bool HTMLGump::*pShown;
    std::u16string HTMLGump::*pValue;
    std::u16string_view label;
};

constexpr HeaderLine kHeaderLines[] = {
    {&HTMLGump::showTo, &HTMLGump::to, u"TO: "},
    {&HTMLGump::showFrom, &HTMLGump::from, u"FROM: "},
    {&HTMLGump::showDate, &HTMLGump::date, u"DATE: "},
    {&HTMLGump::showSubject, &HTMLGump::subject, u"SUBJECT: "},
};

std::u16string_view Cut(std::u16string_view text)
{
    // Ends at the first null character or at kMaxHTMLGumpText, whichever comes first; with no
    // null, find gives the largest value and the limit decides.
    return text.substr(0, std::min<size_t>(text.find(u'\0'), kMaxHTMLGumpText));
}

int BoxHeight()
{
    return 2 * GetGumpArtSize(kThinBorderArt).height + 18;
}

} // namespace

HTMLGump::HTMLGump(Point at, Size extent)
{
    typeLabel = "HTMLGump";
    position = at;
    // Keeps both sides at 1 or more, so frame 0 is never created empty.
    size = {std::max(extent.width, 1), std::max(extent.height, 1)};
    CreateFrame(0, size, "HTMLGump frame0");
    minimisedSize = GetGumpArtSize(kIconArt);
    CreateFrameFromArt(1, kIconArt, "ChatGump frame1");
}

HTMLGump::~HTMLGump() = default;

// Only stores the text; it shows after the next RedrawFrame.
void HTMLGump::SetTitle(std::u16string_view text)
{
    title = Cut(text);
}

void HTMLGump::SetBodyText(std::u16string_view text)
{
    bodyText = Cut(text);
}

CButtonGump* HTMLGump::button(int type) const
{
    // Null both for a type out of range and for a button that was not added.
    return type >= 0 && type < StandardButton::Count ? buttons_[static_cast<size_t>(type)] : nullptr;
}

void HTMLGump::AddStandardButton(int type, int place)
{
    // Each type exists at most once; adding it again changes neither the button nor its place.
    if (type < 0 || type >= StandardButton::Count || buttons_[static_cast<size_t>(type)])
        return;
    const ButtonPicture& picture = kStandardButtons[type];
    // Buttons that forward their press carry their type as id. Those with an action of their own
    // get none.
    const bool hasId = picture.action == ForwardButtonPress;
    buttons_[static_cast<size_t>(type)] = &AddButton(*this, {.art = picture.art,
                                                             .action = picture.action,
                                                             .mode = picture.mode,
                                                             .id = hasId ? std::optional<int>(type) : std::nullopt,
                                                             .helpTextId = kNoHelpText});
    // Only remembered here; the position is worked out by PlaceButtons at the next layout.
    places_[static_cast<size_t>(type)] = place;
}

void HTMLGump::SetSize(int width, int height)
{
    // A width or height of 0 or less keeps the present one, and the minimum applies in either
    // case. SetSize(0, 300) changes only the height.
    size = {std::max(width > 0 ? width : size.width, minimum.width),
            std::max(height > 0 ? height : size.height, minimum.height)};
    // The frame comes first, because the layout ends by drawing the toggle's label onto it.
    RedrawFrame();
    LayoutControls();
}

void HTMLGump::Resize(Size extent, int)
{
    SetSize(extent.width, extent.height);
}

void HTMLGump::RedrawFrame()
{
    Bitmap& picture = CreateFrame(0, size, "HTMLGump frame0");
    PaintNinePieces(picture, kFrameArt, size);
    const Size corner = GetGumpArtSize(kCornerArt);
    const UnicodeFontScope font(UnicodeGetFont());
    if (!title.empty()) {
        UnicodeSetStyle(kTitleStyle);
        // Centred, a title 100 wide in a window of 400 starts at 150; otherwise it starts just
        // right of the corner piece.
        const int x = centreTitle ? (size.width - UnicodeStringWidth(title)) / 2 : corner.width + 2;
        UnicodeDrawString(picture, title, {x, kTitleY}, kLettering,
                          {corner.width, 0, size.width - corner.width, corner.height});
    }
    if (!bodyText.empty()) {
        UnicodeSetStyle(0);
        const int half = corner.width / 2;
        UnicodeDrawStringWrap(picture, size.width - 2 * half, bodyText, {half, corner.height + 2}, kLettering,
                              {half, 0, size.width - half, size.height - corner.height}, false);
    }
    UnicodeSetStyle(kHeaderStyle);
    int y = corner.height + kHeaderTop;
    for (const HeaderLine& line : kHeaderLines) {
        // A hidden line takes up no row. PlaceHeaderBoxes counts its rows the same way, and the
        // two must change together.
        if (!(this->*line.pShown))
            continue;
        // Labels end at the header column, where the values begin: one 40 wide starts at 80.
        UnicodeDrawString(picture, line.label, {kHeaderColumn - UnicodeStringWidth(line.label), y}, kLettering,
                          picture.view().bounds());
        if (const std::u16string& value = this->*line.pValue; !value.empty())
            UnicodeDrawString(picture, value, {kHeaderColumn, y}, kLettering, picture.view().bounds());
        y += kHeaderStep;
    }
}

// The order matters: the main view starts below the header rows, whose end PlaceHeaderBoxes
// returns, and the label needs the toggle's final position.
void HTMLGump::LayoutControls()
{
    PlaceButtons();
    PlaceMainView(PlaceHeaderBoxes());
    DrawToggleLabel();
}

void HTMLGump::PlaceButtons()
{
    const Size corner = GetGumpArtSize(kCornerArt);
    const int W = size.width;
    const int H = size.height;
    const int cw = corner.width;
    for (int type = 0; type < StandardButton::Count; ++type) {
        CButtonGump* pButton = buttons_[static_cast<size_t>(type)];
        if (!pButton)
            continue;
        const int bw = pButton->size.width;
        const int bh = pButton->size.height;
        const int place = places_[static_cast<size_t>(type)];
        // Centred at the bottom unless the place says otherwise; the places along the bottom row
        // change only x.
        Point at{(W - bw) / 2, H - corner.height};
        switch (place) {
        case ButtonPlace::Own:
            if (type == StandardButton::Resize)
                at = {W - bw, H - bh};
            else if (type == StandardButton::Close)
                at = {W - bw - cw, 12};
            else if (type == StandardButton::Minimise)
                at = {W - bw - cw - (buttons_[StandardButton::Close] ? buttons_[StandardButton::Close]->size.width : 0),
                      12};
            break;
        case ButtonPlace::Left:
            at.x = cw + 5;
            break;
        // Four buttons with equal gaps. With W 400, cw 20 and bw 30 the gap is 230 / 3 = 76, and
        // the places are 25, 131, 239 and 345; the remainder goes into the middle gap.
        case ButtonPlace::LeftMiddle:
            at.x = cw + bw + (W - 2 * cw - 4 * bw - 10) / 3 + 5;
            break;
        case ButtonPlace::RightMiddle:
            at.x = W - 2 * bw - (W - 2 * cw - 4 * bw - 10) / 3 - cw - 5;
            break;
        case ButtonPlace::Right:
            at.x = W - bw - cw - 5;
            break;
        default:
            if (place >= ButtonPlace::FirstOfFour && place < ButtonPlace::FirstOfFour + 4) {
                // Four places between Left and Right, so six buttons share five gaps. With the
                // same numbers the gap is 170 / 5 = 34, and k from 1 to 4 gives 89, 153, 217 and
                // 281.
                const int k = place - ButtonPlace::FirstOfFour + 1;
                at.x = cw + k * bw + k * (W - 2 * cw - 6 * bw - 10) / 5 + 5;
            }
            break;
        }
        // In a window too small for its buttons the sums go negative; they then stay at the edge.
        pButton->position = {std::max(at.x, 0), std::max(at.y, 0)};
    }
}

int HTMLGump::PlaceHeaderBoxes()
{
    const Size corner = GetGumpArtSize(kCornerArt);
    const Size box{size.width - corner.width / 2 - kHeaderColumn, BoxHeight()};
    int y = corner.height + kHeaderTop;
    const auto place = [&](HTMLBox* pBox) {
        // Without room the box keeps its former rectangle.
        if (pBox && box.width > 0 && box.height > 0)
            pBox->SetRect(Rect::At({kHeaderColumn, y}, box));
    };
    place(pToBox);
    // The recipient box has the first row, and the subject box comes after the rows shown above
    // it: with all three shown it lies 69 lower.
    for (const bool shown : {showTo, showFrom, showDate})
        y += shown ? kHeaderStep : 0;
    place(pSubjectBox);
    if (showSubject)
        y += kHeaderStep;
    return y;
}

void HTMLGump::PlaceMainView(int top)
{
    const Size corner = GetGumpArtSize(kCornerArt);
    const int left = corner.width / 2;
    Rect area{left, top, left + size.width - corner.width, size.height - corner.height - kBottomGap};
    if (area.empty())
        return;
    // One view gets the area: the address list before the message list, and either before the body
    // view.
    if (CGump* pList = pAddressList ? pAddressList : pMessageList) {
        pList->position = area.corner();
        pList->Resize(area.size(), 0);
        return;
    }
    if (!pBodyView)
        return;
    // An edit line has the fixed height of a box instead of filling the area down to the buttons.
    if (editLine) {
        area.top += kEditLineGap;
        area.bottom = area.top + BoxHeight();
    } else {
        area.top += kBodyViewGap;
    }
    if (!area.empty())
        pBodyView->SetRect(area);
}

void HTMLGump::DrawToggleLabel()
{
    // Reads the toggle's position and paints into frame 0, so it has to follow both PlaceButtons
    // and RedrawFrame.
    const CButtonGump* pToggle = buttons_[StandardButton::Toggle];
    if (toggleLabel.empty() || !pToggle || frames.empty())
        return;
    const UnicodeFontScope font(UnicodeGetFont());
    UnicodeSetStyle(kHeaderStyle);
    const Point at{pToggle->position.x + pToggle->size.width + kToggleLabelGap, pToggle->position.y};
    // On a plate of the input's background: the input colour on the bare parchment can hardly be read.
    const Size text = UnicodeCalcInfo(toggleLabel);
    const Rect plate = Rect::At(at - Point{kLabelPlateMargin, 0}, {text.width + 2 * kLabelPlateMargin, text.height});
    // Black is the frame's transparent value, and would open a hole onto what lies behind; the nearest colour serves.
    const Pixel background = ToScreenFormat(static_cast<Pixel>(gChatColorInputBackground));
    FillPixels(frames[0], plate.clipped(frames[0].view().bounds()), background ? background : kNearBlack);
    UnicodeDrawString(frames[0], toggleLabel, at, static_cast<Pixel>(gChatColorInput), frames[0].view().bounds());
}

void HTMLGump::PaintIcon()
{
    if (std::ssize(frames) < 2)
        return;
    // Cleared first so that no pixels of the previous icon remain; Draw repaints it each time
    // while minimised, and the icon follows the unread messages.
    frames[1].Clear();
    DrawGumpArtClipped(PixelCopy, HasUnreadMessages() ? kMailIconArt : kIconArt, frames[1].view().bounds(), {},
                       frames[1]);
}

void HTMLGump::Draw(const Rect& clip)
{
    UpdateButtonStates();
    if (!visible)
        return;
    if (minimised) {
        PaintIcon();
        DrawPixels(frame(1), clip.clipped(Rect::At(screenPosition(), minimisedSize)));
        return;
    }
    DrawPixels(frame(0), clip.clipped(screenRect()));
    DrawChildren(clip);
}

bool HTMLGump::HitTest(Point at) const
{
    // As an icon, only the pixels of frame 1 count, and the children are left out.
    if (minimised)
        return HitTestFramePixels(at, 1);
    return HitTestChildren(at) || HitTestFramePixels(at, 0);
}

void HTMLGump::HandleLButtonDown(Point at)
{
    // Bringing the window to the front may end its life; the weak pointer tells, and no member may
    // be touched after that.
    const Weak<HTMLGump> self = this;
    BringToFront(gFocusGump.get() == this);
    if (!self)
        return;
    grab = at;
    pressed_ = true;
    // Clicks are counted only for the icon, where two of them restore the window.
    if (minimised)
        click_.Press(at);
}

void HTMLGump::HandleMouseTick()
{
    click_.Tick();
}

void HTMLGump::HandleLButtonUp(Point)
{
    pressed_ = false;
    MouseManager::ReleaseCapture(this);
    const bool twice = click_.Release();
    if (twice && minimised) {
        RestoreGump(*this);
        SoundManager::PlaySound(kRestoreSound);
        PaintIcon();
    }
}

void HTMLGump::HandleRButtonUp(Point)
{
    // The capture is let go before the window is destroyed, and nothing may use the object after
    // the delete.
    MouseManager::SetCapture(nullptr);
    delete this;
}

void HTMLGump::HandleMouseDrag(Point at)
{
    // Only a window with a Resize button can be dragged, and only after a press on the window
    // itself.
    if (pressed_ && buttons_[StandardButton::Resize])
        Move(at - grab);
}

void HTMLGump::HandleKeyPress(int code)
{
    // Keys go to the body view alone; without one they are dropped.
    if (pBodyView)
        pBodyView->HandleKeyPress(code);
}
