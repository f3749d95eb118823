/*
 * Shows a sliding row of item pictures and answers the server with the one picked. The constructor
 * paints the background and title once, and Redraw then repaints the row alone inside that same
 * frame. ScrollLeft and ScrollRight only start a slide, which Update carries on by way of
 * firstEntry, scrollOffset and scrollStep. PickAt notes the entry and deletes the window, and the
 * destructor sends the reply, so pickedEntry has to be set before the deletion.
 */
#include "windows/menus/obj_picker_gump.h"

#include "net/builders_windows.h"
#include "render/colour.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "text/font_manager.h"
#include "ui/button_gump.h"
#include "ui/input_control_gump.h"
#include "windows/menus/gump_click.h"
#include "world/obj.h"

#include <algorithm>

namespace {

constexpr TextStyle kTitleStyle{.font = 1, .hue = kInkHue};
constexpr Point kTitleAt{39, 18}; // the top of the line
constexpr Rect kNameField = Rect::At({39, 103}, {218, 16});
constexpr int kNameLength = 30;
constexpr Pixel kRowColour = MakeColor16(8, 8, 8);
constexpr Graphic kLastDrawnGraphic = 0x4000;
constexpr int kFallbackArt = 0; // item art 0 stands in for a missing picture

// An entry without any art slides as if it were this wide.
constexpr int kNoArtWidth = 44;
// The step that SlideStep would give for a width of 44: (44 - 6) / 4 = 9.
constexpr int kNoArtStep = 9;
constexpr int kSlideMargin = 6; // the last pixels of a slide go 3 at a time
constexpr int kFinalStep = 3;
constexpr int kStepDivisor = 4;

ItemArt PictureOf(Graphic graphic)
{
    const ItemArt art = GetItemArt(graphic);
    return art ? art : GetItemArt(kFallbackArt);
}

void ScrollLeftAction(CGump& window)
{
    static_cast<CObjPickerGump&>(window).ScrollLeft();
}

void ScrollRightAction(CGump& window)
{
    static_cast<CObjPickerGump&>(window).ScrollRight();
}

constexpr ButtonLayout kArrows[] = {
    {.at = {22, 61}, .area = ButtonArea(22, 61, 35, 79), .action = ScrollLeftAction, .mode = ButtonMode::Repeat},
    {.at = {261, 61}, .area = ButtonArea(261, 61, 274, 79), .action = ScrollRightAction, .mode = ButtonMode::Repeat},
};

// A quarter of the picture a tick, and at least a pixel.
int SlideStep(int width)
{
    // A picture 44 wide moves by 9. One 9 wide would get 3 / 4 = 0 and its slide would never end,
    // hence the lower limit of 1. The step must also not be 0 because its sign tells Update the
    // direction.
    return std::max(1, (width - kSlideMargin) / kStepDivisor);
}

} // namespace

CObjPickerGump::CObjPickerGump(Point at, const MenuRequest& request) : CGump("objpicker gump", at), menu(request)
{
    if (menu.title.size() > kMaxTitle)
        menu.title.resize(kMaxTitle);
    // The names are filled in on the window's own copy of the request, so HandleMouseMove can show
    // them without looking them up.
    for (MenuEntry& entry : menu.entries) {
        if (entry.name.empty())
            entry.name = GetTileName(entry.graphic, false);
    }
    gumpArt = kBackground;
    const Bitmap& frame = CreateFrameFromArt(0, kBackground, "objpicker frame0 pBMP");
    size = frame.size();
    // The line is drawn from its base line while kTitleAt gives its top, so the font's base line
    // is added.
    const int baseLine = FontManager::CalcInfo(kTitleStyle.font, "Aq").baseLine;
    FontManager::DrawStringBufLine({kTitleAt.x, kTitleAt.y + baseLine}, kTitleStyle, menu.title, frame.view(),
                                   bounds());
    pNameField = static_cast<CInputControlGump*>(
        AddReadOnlyInputControl(*this, kNameField, kNameLength, kTitleStyle.font, kTitleStyle.hue, ""));
    Redraw();
    AddButtons(*this, kArrows);
}

CObjPickerGump::~CObjPickerGump()
{
    // Without a connection there is nobody to answer, and the window just goes.
    if (!gClientSock)
        return;
    // The picked number counts from 1, so 3 means entries[2]. With 0 the graphic and the hue go
    // out as 0 too.
    const MenuEntry* pPicked = pickedEntry > 0 ? &menu.entries[static_cast<size_t>(pickedEntry - 1)] : nullptr;
    SendPacket(BuildMenuChoice(menu.serial, menu.menuId, static_cast<uint16_t>(pickedEntry),
                               pPicked ? pPicked->graphic : 0, pPicked ? pPicked->hue : 0));
}

// Redraw skips the same graphics, so EntryAt and the slides measure the row as it is seen.
int CObjPickerGump::DrawnWidth(size_t entry) const
{
    const Graphic graphic = menu.entries[entry].graphic;
    return graphic > kLastDrawnGraphic ? 0 : PictureOf(graphic).width();
}

void CObjPickerGump::Redraw()
{
    const PixelView picture = frames[0].view();
    // The whole row is filled again first, which wipes the old pictures and gives the conversion
    // at the end fresh pixels to work on.
    FillPixels(picture, kRow, kRowColour);
    SkipDrawHandler::SetTarget(picture);
    // During a slide the first picture begins left of the row by the offset, and the clipping cuts
    // off what sticks out.
    int x = kRow.left - (scrolling ? scrollOffset : 0);
    for (size_t i = firstEntry; i < menu.entries.size() && x < kRow.right; ++i) {
        const MenuEntry& entry = menu.entries[i];
        if (entry.graphic > kLastDrawnGraphic)
            continue;
        const ItemArt art = PictureOf(entry.graphic);
        if (!art)
            continue;
        // A lower picture is centred: the row is 45 high, so one of 25 starts at 47 + 10 = 57. A
        // taller one starts at the top and is cut below.
        const int y = art.height() < kRow.height() ? kRow.top + (kRow.height() - art.height()) / 2 : kRow.top;
        PixelOp operation = PixelCopy;
        if (entry.hue != 0) {
            SetDrawHue(entry.hue);
            operation = PixelHue;
        }
        SkipDrawHandler::DrawClipped(operation, art, kRow, {x, y});
        x += art.width();
    }
    // Only the row is converted, as only the row was repainted. Converting the rest of the frame
    // on each call would change its pixels again and again.
    if (gUse565) {
        for (int y = kRow.top; y < kRow.bottom; ++y) {
            Pixel* pRow = picture.row(y) + kRow.left;
            PixelTo565(pRow, pRow, kRow.width());
        }
    }
}

void CObjPickerGump::Draw(const Rect& clip)
{
    if (!visible)
        return;
    DrawPixels(frame(0), clip.clipped(screenRect()), PixelCopyTransparent);
    DrawChildren(clip);
}

// Walks the row by the widths that it is drawn with, and stops at the last entry.
int CObjPickerGump::EntryAt(Point at) const
{
    // The walk below does not count the slide's offset, so nothing is hit while the row moves.
    if (scrolling || !kRow.contains(at))
        return -1;
    // With widths 44 and 30, a point 50 pixels into the row leaves 6 after the first entry and -24
    // after the second, so the second is hit. Entries that are not drawn take nothing off and are
    // passed over.
    int d = at.x - kRow.left;
    int last = -1;
    for (size_t i = firstEntry; i < menu.entries.size() && d > 0; ++i) {
        d -= DrawnWidth(i);
        last = static_cast<int>(i);
    }
    // A remainder above 0 means that the entries ended before the point.
    return d < 0 ? last : -1;
}

void CObjPickerGump::ScrollLeft()
{
    if (scrolling || firstEntry == 0)
        return;
    // The entry that comes in becomes the first at once. It starts with all but one pixel hidden
    // on the left, and the offset then falls to 0.
    --firstEntry;
    const int width = DrawnWidth(firstEntry);
    scrolling = true;
    scrollOffset = width > 0 ? width - 1 : kNoArtWidth - 1;
    scrollStep = width > 0 ? -SlideStep(width) : -kNoArtStep;
    Redraw();
}

void CObjPickerGump::ScrollRight()
{
    // The last entry can't be slid out. Adding 1 to firstEntry, rather than taking 1 from the
    // size, also keeps an empty list from wrapping round.
    if (scrolling || firstEntry + 1 >= menu.entries.size())
        return;
    const int width = DrawnWidth(firstEntry);
    scrolling = true;
    scrollOffset = 1;
    scrollStep = width > 0 ? SlideStep(width) : kNoArtStep;
    Redraw();
}

// A picture 44 wide slides out to the right-hand neighbour through the offsets 1, 10, 19, 28 and
// 37, and the fifth update reaches 46 and ends it. Sliding in, it goes 43, 34, 25, 16, 7 and ends
// at -2. An entry without width ends its slide on the first update.
void CObjPickerGump::Update()
{
    if (!scrolling)
        return;
    const int shownWidth = DrawnWidth(firstEntry);
    const bool noArt = shownWidth == 0;
    const int width = noArt ? kNoArtWidth : shownWidth;
    if (scrollStep < 0) {
        scrollOffset += scrollOffset > kSlideMargin ? scrollStep : -kFinalStep;
        if (scrollOffset <= 0 || noArt)
            scrolling = false;
    } else {
        scrollOffset += scrollOffset < width - kSlideMargin ? scrollStep : kFinalStep;
        if (scrollOffset >= width - 1 || noArt) {
            scrolling = false;
            // Unlike ScrollLeft, a slide to the right changes the first entry only here, since the
            // leaving picture has to be drawn until the end.
            ++firstEntry;
        }
    }
    // The last step may overshoot, so the offset is cleared before the row is drawn at rest.
    if (!scrolling)
        scrollOffset = 0;
    Redraw();
}

void CObjPickerGump::HandleLButtonDown(Point at)
{
    GumpClickDown(*this, click, at);
}

void CObjPickerGump::HandleLButtonUp(Point at)
{
    const bool held = click.held;
    if (click.Release() && !held) {
        // PickAt may delete the window, so the capture is released first and nothing may touch the
        // window afterwards.
        MouseManager::ReleaseCapture(this);
        PickAt(at);
        return;
    }
    MouseManager::ReleaseCapture(this);
}

void CObjPickerGump::PickAt(Point at)
{
    const int entry = EntryAt(at);
    if (entry < 0)
        return;
    pickedEntry = entry + 1;
    // Picking closes the window the same way as a right click does; only pickedEntry tells the two
    // apart in the destructor.
    HandleRButtonUp(at);
}

void CObjPickerGump::HandleRButtonUp(Point /*at*/)
{
    MouseManager::ReleaseCapture(this);
    delete this;
}

void CObjPickerGump::HandleMouseMove(Point at)
{
    CGump::HandleMouseMove(at);
    const int entry = EntryAt(at);
    // The name field is redrawn only when the entry changes, not on every move of the mouse.
    if (entry == hoveredEntry)
        return;
    hoveredEntry = entry;
    pNameField->SetText(entry < 0 ? "" : menu.entries[static_cast<size_t>(entry)].name);
    pNameField->Redraw();
}

void CObjPickerGump::HandleMouseDrag(Point at)
{
    if (!click.pressed)
        return;
    click.Drag(at);
    Move(at - grab);
}
