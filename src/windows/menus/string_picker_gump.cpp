/*
 * Shows a question with a list of answers, each with its own box, and sends the ticked one. The
 * constructor measures all texts to find the window's height, then walks the entries again to
 * paint the names and add the boxes. The graphics and boxes run in step, so one index serves both
 * in Accept. HandleChildChanged keeps the ticks exclusive. The replies are sent by Accept and
 * Cancel, not by the destructor, so deleting the window in another way sends nothing.
 */
#include "windows/menus/string_picker_gump.h"

#include "app/main_window.h"
#include "net/builders_windows.h"
#include "render/back_buffer.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "text/font_manager.h"
#include "ui/button_gump.h"
#include "ui/frame_art.h"
#include "ui/toggle_control_gump.h"
#include "windows/menus/gump_click.h"

namespace {

constexpr TextStyle kStyle{.font = 1, .hue = kInkHue};
constexpr GumpArt kFrameArt = 5100;
constexpr ToggleArt kBoxArt{.off = 5002, .on = 5003};
constexpr Point kTitleAt{20, 16};
constexpr int kTitleMargin = 40; // the title wraps this much narrower than the window
// Names wrap at 400 - 70 = 330 pixels and start at 50, which leaves 20 free at the right edge.
constexpr int kNameMargin = 70;
constexpr int kBoxX = 20;
constexpr int kNameX = 50;
constexpr int kNameDrop = 2;
constexpr int kEntryGap = 6;
constexpr int kFirstEntryBelowTitle = 36;
// This holds the 36 above the first entry and 70 below the last. As the buttons stand 44 above the
// bottom, 26 pixels stay between them and the end of the list.
constexpr int kHeightBeyondTitle = 106;
constexpr int kButtonsAboveBottom = 44;
constexpr char kChooseOne[] = "Must choose one to continue.";

void CancelAction(CGump& window)
{
    static_cast<CStringPickerGump&>(window).Cancel();
}

void AcceptAction(CGump& window)
{
    static_cast<CStringPickerGump&>(window).Accept();
}

int NameHeight(std::string_view name)
{
    // The wrap width must be the one the names are drawn with, or the entries would overlap or
    // drift apart.
    return FontManager::CalcInfoWrap(kStyle.font, name, CStringPickerGump::kWidth - kNameMargin).height;
}

} // namespace

CStringPickerGump::CStringPickerGump(const MenuRequest& menu)
    : CGump("stringpicker gump"), serial(menu.serial), menuId(menu.menuId)
{
    // With a title 20 high and two names 18 high, the height is 20 + 106 + 2 * 24 = 174. The
    // entries then start at 56 and 80, and the buttons at 130.
    const int titleHeight = FontManager::CalcInfoWrap(kStyle.font, menu.title, kWidth - kTitleMargin).height;
    int height = titleHeight + kHeightBeyondTitle;
    for (const MenuEntry& entry : menu.entries)
        height += NameHeight(entry.name) + kEntryGap;
    size = {kWidth, height};
    position = {(gScreenWidth - size.width) / 2, (gScreenHeight - size.height) / 2};

    const Bitmap& frame = CreateFrame(0, size, "stringpicker frame0 pBMP");
    DrawResizePic(kFrameArt, frame.view(), false);
    FontManager::DrawstringBuf(kTitleAt, kStyle, menu.title, {.width = kWidth - kTitleMargin}, frame.view(), bounds());
    int y = titleHeight + kFirstEntryBelowTitle;
    for (const MenuEntry& entry : menu.entries) {
        graphics.push_back(entry.graphic);
        // The box gets an empty label, because the name is painted into the window's own frame
        // beside it.
        boxes.push_back(
            &AddChild<CToggleControlGump>(ToggleLayout{.at = {kBoxX, y}, .art = kBoxArt, .style = kStyle}, "", false));
        FontManager::DrawstringBuf({kNameX, y + kNameDrop}, kStyle, entry.name, {.width = kWidth - kNameMargin},
                                   frame.view(), bounds());
        y += NameHeight(entry.name) + kEntryGap;
    }
    const ButtonLayout buttons[] = {
        {.at = {40, height - kButtonsAboveBottom}, .art = {5200, 5201}, .action = CancelAction},
        {.at = {160, height - kButtonsAboveBottom}, .art = {5042, 5043}, .action = AcceptAction},
    };
    AddButtons(*this, buttons);
}

CStringPickerGump::~CStringPickerGump()
{
    // The modal place is given up only if this window holds it, so another modal window keeps its
    // own.
    if (gModalGump.get() == this)
        gModalGump = nullptr;
}

void CStringPickerGump::Accept()
{
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i]->state)
            continue;
        // Answers count from 1 because 0 stands for a cancel: the box at index 2 is sent as 3.
        SendPacket(BuildMenuChoice(serial, menuId, static_cast<uint16_t>(i + 1), graphics[i], 0));
        delete this;
        // The window is gone here, so the loop must not look at the boxes again.
        return;
    }
    // With nothing ticked no reply is sent, and the menu stays open.
    ShowMessageBox(kChooseOne, "Zorlan Online");
}

void CStringPickerGump::Cancel()
{
    SendPacket(BuildMenuChoice(serial, menuId, 0, 0, 0));
    delete this;
}

void CStringPickerGump::Draw(const Rect& clip)
{
    if (!visible)
        return;
    DrawPixels(frame(0), clip.clipped(screenRect()), PixelCopyTransparent);
    DrawChildren(clip);
}

void CStringPickerGump::HandleLButtonDown(Point at)
{
    GumpClickDown(*this, click, at);
}

// The text menu stays where it is.
void CStringPickerGump::HandleLButtonUp(Point /*at*/)
{
    // The result is dropped, since a double click means nothing to this menu.
    click.Release();
    MouseManager::ReleaseCapture(this);
}

void CStringPickerGump::HandleRButtonUp(Point /*at*/)
{
    MouseManager::ReleaseCapture(this);
    // This deletes the window, so the capture has to be released before it.
    Cancel();
}

// A ticked box stays ticked when it is clicked again; ticking one clears the others.
void CStringPickerGump::HandleChildChanged(CGump& child)
{
    // Other kinds of children are turned away before the cast.
    if (!child.IsToggleControlGump())
        return;
    auto& changed = static_cast<CToggleControlGump&>(child);
    // The box has already switched when this is called, so a cleared state means that the ticked
    // box was clicked, and the tick is put back.
    if (!changed.state) {
        changed.state = true;
        changed.Redraw();
        return;
    }
    // Accept takes the first ticked box it finds, so it relies on the others being cleared here.
    for (CToggleControlGump* pBox : boxes) {
        if (pBox != &changed && pBox->state) {
            pBox->state = false;
            pBox->Redraw();
        }
    }
}
