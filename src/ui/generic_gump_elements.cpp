// What each element of a server's window draws, which point it takes, and what a press, a release and a key do to it.

#include "ui/generic_gump.h"

#include "chat/html_box.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "text/unicode_font.h"
#include "ui/frame_art.h"

#include <algorithm>

namespace {

// The outline is written into the scratch picture after the glyphs, so it reaches the frame
// through the same transparent copy as they do.
constexpr Pixel kOutlineColour = 1;
// One pixel is left free at the left and top, so that the outline of the first glyphs has
// somewhere to go.
constexpr Point kTextCorner{1, 1};
constexpr std::u16string_view kEllipsis = u"...";
constexpr std::u16string_view kCaret = u"_";

// The scratch picture's opaque pixels, onto the frame at the element's corner.
void CopyOpaque(const Bitmap& scratch, Point at, GenericGump& gump)
{
    BlitBitmap(PixelCopyTransparent, scratch, at, gump.frames[0].view());
}

// Item art is 5:5:5 whatever the screen uses.
void WidenTo565(Bitmap& scratch)
{
    const PixelView pixels = scratch.view();
    for (int y = 0; y < pixels.height; ++y) {
        Pixel* pRow = pixels.row(y);
        PixelTo565(pRow, pRow, pixels.width);
    }
}

// The text cut so that it and the dots fit the width.
std::u16string Cropped(std::u16string_view text, int width)
{
    // Text exactly as wide as the limit counts as fitting and is returned without dots.
    if (UnicodeStringWidth(text) <= width)
        return std::u16string(text);
    const int dots = UnicodeStringWidth(kEllipsis);
    size_t length = 0;
    // Adds characters while they and the dots stay narrower than the width. With a width of 50,
    // dots of 6 and characters of 8, five give 46 and stay, a sixth would give 54, so five and the
    // dots are returned. When not even one fits, the result is the dots alone.
    while (length < text.size() && UnicodeStringWidthN(static_cast<int>(length + 1), text) + dots < width)
        ++length;
    return std::u16string(text.substr(0, length)) + std::u16string(kEllipsis);
}

// The stored text is left as it is: the cropping and the caret are applied to a copy for this one
// drawing. An entry's `state` means that it has the focus, and that is when the caret is appended.
void DrawText(const GenericGumpElement& element, GenericGump& gump)
{
    std::u16string shown = element.text;
    if (element.type == GenericElementType::CroppedText)
        shown = Cropped(shown, element.area.width() - 2 * kTextCorner.x);
    else if (element.type == GenericElementType::TextEntry && element.state)
        shown += kCaret;
    Bitmap scratch(element.area.size(), "generic text");
    UnicodeDrawString(scratch, shown, kTextCorner, UnicodeHueColor(static_cast<Hue>(element.art1)),
                      scratch.view().bounds());
    OutlineGlyphs(scratch, kOutlineColour);
    CopyOpaque(scratch, element.area.corner(), gump);
}

void DrawTile(const GenericGumpElement& element, GenericGump& gump)
{
    // An art that cannot be found draws nothing, though the frame has already been grown for the
    // element's area.
    const ItemArt art = GetItemArt(element.art1);
    if (!art)
        return;
    Bitmap scratch(element.area.size(), "generic tile");
    SkipDrawHandler::SetTarget(scratch);
    SkipDrawHandler::Draw(PixelCopy, art, {});
    // Must come before the copy to the frame, because the frame's pixels are already in the
    // screen's format.
    if (gUse565)
        WidenTo565(scratch);
    CopyOpaque(scratch, element.area.corner(), gump);
}

void DrawFramed(const GenericGumpElement& element, GenericGump& gump)
{
    Bitmap scratch(element.area.size(), "generic frame piece");
    DrawResizePic(element.art1, scratch, false);
    CopyOpaque(scratch, element.area.corner(), gump);
}

// Goes through the children on each page, shown or not, since a view nested in a hidden group
// would otherwise stay on the screen.
void HideHtml(GenericGumpElement& element)
{
    if (element.type == GenericElementType::Html)
        static_cast<GenericGumpHtmlElement&>(element).Show(false);
    for (const auto& pChild : element.children)
        HideHtml(*pChild);
}

// The siblings of an element: its group's children, or the window's own elements.
std::vector<std::unique_ptr<GenericGumpElement>>& Siblings(GenericGumpElement& element, GenericGump& gump)
{
    return element.pParentGroup ? element.pParentGroup->children : gump.elements;
}

} // namespace

GenericGumpElement::~GenericGumpElement() = default;

// A group is a container and has no picture; DrawGenericElementTree takes care of its children.
// For the other types the frame is grown to the element's area first, before a view of its pixels
// is taken, as a view taken earlier could refer to a frame that is too small.
void GenericGumpElement::Draw(GenericGump& gump)
{
    if (type == GenericElementType::Group)
        return;
    gump.GrowFrame(area);
    switch (type) {
    case GenericElementType::GumpPic:
    case GenericElementType::Button:
    case GenericElementType::CheckBox:
    case GenericElementType::Radio:
        // `state` selects the second picture: a button while it is held down, a checkbox or radio
        // button while it is set.
        DrawGumpArt(PixelCopyTransparent, state ? art2 : art1, area.corner(), gump.frames[0].view());
        break;
    case GenericElementType::TilePic:
        DrawTile(*this, gump);
        break;
    case GenericElementType::ResizePic:
        DrawFramed(*this, gump);
        break;
    case GenericElementType::Text:
    case GenericElementType::TextEntry:
    case GenericElementType::CroppedText:
        DrawText(*this, gump);
        break;
    default:
        break;
    }
}

// The parent is drawn before its children and siblings in list order, so later elements lie on
// top. HTML views are controls that draw themselves; leaving out a hidden branch is not enough,
// they must be told to disappear.
void DrawGenericElementTree(GenericGumpElement& element, GenericGump& gump)
{
    element.Draw(gump);
    for (const auto& pChild : element.children) {
        if (element.ShowsChild(*pChild))
            DrawGenericElementTree(*pChild, gump);
        else
            HideHtml(*pChild);
    }
}

void HideGenericHtml(GenericGumpElement& element)
{
    HideHtml(element);
}

// Groups draw nothing and HTML views draw through their own control, so neither adds to the
// extent, but their shown children are still visited. An extent of 100 by 90 and an element ending
// at 120, 80 give 120 by 90.
void GrowToCover(const GenericGumpElement& element, Size& extent)
{
    if (element.type != GenericElementType::Group && element.type != GenericElementType::Html)
        extent = {std::max(extent.width, element.area.right), std::max(extent.height, element.area.bottom)};
    for (const auto& pChild : element.children) {
        if (element.ShowsChild(*pChild))
            GrowToCover(*pChild, extent);
    }
}

GenericGumpElement* GenericGumpElement::HitTest(Point at)
{
    // The search goes on after a hit, so the last child containing the point wins, which is the
    // one drawn on top. Children come before the element itself, and a group is not returned for
    // its own area.
    GenericGumpElement* pHit = nullptr;
    for (const auto& pChild : children) {
        if (!ShowsChild(*pChild))
            continue;
        if (GenericGumpElement* pChildHit = pChild->HitTest(at))
            pHit = pChildHit;
    }
    if (pHit)
        return pHit;
    return type != GenericElementType::Group && area.contains(at) ? this : nullptr;
}

// A button shows its pressed picture at once, while a checkbox or radio button is merely
// remembered and changes on release. The result is 1 because a press leaves the gump alive.
int GenericGumpElement::OnButtonDown(Point /*at*/, GenericGump& gump)
{
    switch (type) {
    case GenericElementType::Button:
        gump.pPressedElement = this;
        state = true;
        gump.Redraw();
        break;
    case GenericElementType::CheckBox:
    case GenericElementType::Radio:
        gump.pPressedElement = this;
        break;
    case GenericElementType::TextEntry:
        // The old focus is given up before this entry is recorded, so that what its holder does on
        // losing it cannot undo the new entry's `state` or `pFocusedEntry`.
        CGumpManager::KillFocus();
        CGumpManager::SetFocus(&gump);
        gump.pFocusedEntry = this;
        state = true;
        gump.Redraw();
        break;
    default:
        break;
    }
    return 1;
}

int GenericGumpElement::OnButtonUp(Point at, GenericGump& gump)
{
    // Cleared first, since the release ends the press whatever follows and the gump may be gone
    // further down.
    gump.pPressedElement = nullptr;
    const bool inside = area.contains(at);
    switch (type) {
    case GenericElementType::Button:
        // The gump owns its elements, so deleting it destroys this button too. Nothing of either
        // may be touched afterwards, and the 0 tells the caller the same. A button with both flags
        // replies and does not switch the page.
        if (inside && buttonFlags & GenericButtonFlag::Reply) {
            gump.SendReply(static_cast<uint32_t>(value));
            delete &gump;
            return 0;
        }
        // `initial` holds the page to show. Inside a group it changes that group's page alone; at
        // the top level it changes the window's page. A release outside the button skips this and
        // just draws it up again.
        if (inside && buttonFlags & GenericButtonFlag::SwitchPage)
            (pParentGroup ? pParentGroup->groupPage : gump.currentPage) = initial;
        state = false;
        gump.Redraw();
        break;
    case GenericElementType::CheckBox:
        if (inside) {
            state = !state;
            gump.Redraw();
        }
        break;
    case GenericElementType::Radio:
        // A set radio button cannot be cleared by pressing it. Setting one clears the radio
        // buttons in the same group, or among the window's own elements, including those on pages
        // that are not shown.
        if (inside && !state) {
            for (const auto& pSibling : Siblings(*this, gump)) {
                if (pSibling->type == GenericElementType::Radio)
                    pSibling->state = false;
            }
            state = true;
            gump.Redraw();
        }
        break;
    default:
        break;
    }
    return 1;
}

void GenericGumpElement::HandleKey(int code, GenericGump& gump)
{
    if (type != GenericElementType::TextEntry)
        return;
    switch (code) {
    case GumpKey::Backspace:
    case GumpKey::Delete:
        // There is no caret position inside the entry: typing appends, and both Backspace and
        // Delete take the last character.
        if (!text.empty()) {
            text.pop_back();
            gump.Redraw();
        }
        return;
    case GumpKey::Enter:
    case GumpKey::Escape:
        CGumpManager::KillFocus();
        return;
    default:
        break;
    }
    // Tab, the arrows, Home, End and every other key that is no character.
    if (code == GumpKey::Tab || code >= GumpKey::Special || code < ' ')
        return;
    const auto character = static_cast<char16_t>(code);
    // A space is accepted without asking the font for a glyph; another character needs one. At the
    // length limit further characters are ignored.
    if ((character == u' ' || UnicodeHasGlyph(character)) && text.size() < kMaxGenericEntryLength) {
        text.push_back(character);
        gump.Redraw();
    }
}

// The control may already have been destroyed on its own; the weak pointer is then null, and
// deleting null does nothing.
GenericGumpHtmlElement::~GenericGumpHtmlElement()
{
    delete control.get();
}

void GenericGumpHtmlElement::Show(bool shown)
{
    if (control)
        control->visible = shown;
}

// Once the control is gone the area no longer takes the pointer.
GenericGumpElement* GenericGumpHtmlElement::HitTest(Point at)
{
    return control && area.contains(at) ? this : nullptr;
}

void GenericGumpHtmlElement::OnMouseMove(Point at)
{
    // The control works in coordinates from its own corner, so the area's corner is subtracted: a
    // pointer at 130, 75 over an area starting at 100, 50 arrives as 30, 25.
    if (control)
        control->HandleMouseMove(at - area.corner());
}

int GenericGumpHtmlElement::OnButtonDown(Point at, GenericGump& /*gump*/)
{
    if (control)
        control->HandleLButtonDown(at - area.corner());
    return 1;
}

int GenericGumpHtmlElement::OnButtonUp(Point at, GenericGump& gump)
{
    gump.pPressedElement = nullptr;
    if (control)
        control->HandleLButtonUp(at - area.corner());
    return 1;
}
