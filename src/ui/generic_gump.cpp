/*
 * Turns a server's layout commands and texts into a tree of elements, shows those of the current
 * page, and sends the player's choices back. The constructor parses the layout and builds the
 * tree, and Redraw then sizes and paints the frame from it. Mouse and key events go to the
 * elements, which keep their own state until SendReply gathers it from the whole tree. Closing
 * with the right button or from the server replies first and then deletes the gump, so nothing may
 * touch it afterwards.
 */
#include "ui/generic_gump.h"

#include "chat/html_box.h"
#include "net/builders_windows.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "text/language_manager.h"
#include "text/unicode_font.h"
#include "text/unicode_string.h"

#include <algorithm>
#include <optional>

namespace {

constexpr size_t kMaxHtmlMessage = 1023;
constexpr int kHtmlFlags = HTMLBoxFlag::SmallFrame | HTMLBoxFlag::ReadOnly;
constexpr int kHtmlColour = 1;
constexpr int kHtmlColourOnParchment = 31710; // for a view without a background of its own
constexpr int kTextMargin = 2;                // each way, around a text's measured size

// The index comes from the layout and may be out of range: with two texts, -1 and 2 both give the
// empty text. That one is static, so the returned reference stays valid.
const std::u16string& TextAt(const std::vector<std::u16string>& texts, int index)
{
    static const std::u16string kNone;
    return index >= 0 && static_cast<size_t>(index) < texts.size() ? texts[static_cast<size_t>(index)] : kNone;
}

// Searches depth first, in layout order, so of two groups with the same id the earlier one is
// found.
GenericGumpElement* FindGroup(const std::vector<std::unique_ptr<GenericGumpElement>>& list, int id)
{
    for (const auto& pElement : list) {
        if (pElement->type == GenericElementType::Group && pElement->groupId == id)
            return pElement.get();
        if (GenericGumpElement* pFound = FindGroup(pElement->children, id))
            return pFound;
    }
    return nullptr;
}

// Children before the element, as the server expects them.
void CollectReply(const GenericGumpElement& element, GenericGumpReply& reply)
{
    for (const auto& pChild : element.children)
        CollectReply(*pChild, reply);
    const bool isSwitch = element.type == GenericElementType::CheckBox || element.type == GenericElementType::Radio;
    // A switch is reported only while it is on, whereas a text entry is reported even when empty.
    if (isSwitch && element.state)
        reply.switchesOn.push_back(static_cast<uint32_t>(element.value));
    if (element.type == GenericElementType::TextEntry) {
        reply.textEntries.push_back(
            {.id = static_cast<uint16_t>(element.value), .text = element.text.substr(0, kMaxGenericEntryLength)});
    }
}

// Nothing for a negative size or one that reaches past the largest extent; a negative corner is clipped.
std::optional<Rect> Placed(Point at, int64_t width, int64_t height)
{
    // The sums are made in 64 bits, so a huge size from the layout is refused instead of
    // overflowing past the test.
    if (width < 0 || height < 0 || at.x + width > kMaxGenericExtent || at.y + height > kMaxGenericExtent)
        return std::nullopt;
    return Rect::At(at, {static_cast<int>(width), static_cast<int>(height)});
}

std::optional<Rect> Placed(Point at, Size size)
{
    return Placed(at, size.width, size.height);
}

} // namespace

GenericGump::GenericGump(Point at, std::string_view layout, std::vector<std::u16string> texts, uint32_t sender,
                         uint32_t id)
    : CGump("generic gump", at, {1, 1}), serial(sender), gumpId(id)
{
    // Redraw assigns to the first frame, so one must exist before it runs.
    CreateFrame(0, size, "generic frame");
    Build(ParseGenericLayout(layout), texts);
    Redraw();
    AddToParent(nullptr);
}

GenericGump::~GenericGump()
{
    if (gFocusGump.get() == this)
        gFocusGump = nullptr;
    // Both pointers refer to elements of the tree, so they are cleared before the elements are
    // freed.
    pPressedElement = pFocusedEntry = nullptr;
    elements.clear();
}

// Page and group commands set a running state that applies to the elements after them until the
// next such command. The commands that only set a flag of the gump make no element.
void GenericGump::Build(const std::vector<GenericLayoutCommand>& commands, const std::vector<std::u16string>& texts)
{
    int currentLayoutPage = 0;
    int currentGroup = 0;
    for (const GenericLayoutCommand& command : commands) {
        const auto& a = command.arguments;
        switch (command.command) {
        case GenericCommand::Page:
            currentLayoutPage = a[0];
            continue;
        case GenericCommand::NoDispose:
            disposable = false;
            continue;
        case GenericCommand::NoMove:
            movable = false;
            continue;
        case GenericCommand::NoClose:
            closable = false;
            continue;
        default:
            break;
        }
        std::unique_ptr<GenericGumpElement> element = MakeElement(command, texts);
        // An element with an unusable area is dropped alone; the rest of the layout is still
        // built.
        if (!element)
            continue;
        element->page = currentLayoutPage;
        element->groupId = currentGroup;
        // A group is itself placed in the group before it, hence the holder is remembered before
        // the change. After group 5, group 7 becomes a child of 5 and takes the elements that
        // follow; group 0 brings later ones back to the top level.
        const int holder = currentGroup;
        if (command.command == GenericCommand::Group)
            currentGroup = element->groupId = a[0];
        AddElement(std::move(element), holder);
    }
}

// Into the group that was current when it was made; when that group is not there, nowhere.
void GenericGump::AddElement(std::unique_ptr<GenericGumpElement> element, int currentGroup)
{
    if (currentGroup == 0) {
        elements.push_back(std::move(element));
        return;
    }
    GenericGumpElement* pGroup = FindGroup(elements, currentGroup);
    if (!pGroup)
        return;
    element->pParentGroup = pGroup;
    pGroup->children.push_back(std::move(element));
}

// Gives null for a command that makes no element and for an area that Placed refuses. The first
// two arguments are read as the corner; the meaning of the others depends on the command.
std::unique_ptr<GenericGumpElement> GenericGump::MakeElement(const GenericLayoutCommand& command,
                                                             const std::vector<std::u16string>& texts)
{
    const auto& a = command.arguments;
    const Point at{a[0], a[1]};
    if (command.command == GenericCommand::HtmlGump || command.command == GenericCommand::XmfHtmlGump) {
        std::u16string text = TextAt(texts, a[4]);
        // Here the fifth argument is a cliloc number, not an index into the texts, so the text
        // looked up above is replaced. Only this kind is cut to the longest message.
        if (command.command == GenericCommand::XmfHtmlGump) {
            CUnicodeString message;
            LanguageManager::getClilocText(message, a[4]);
            text = std::u16string(message.view().substr(0, kMaxHtmlMessage));
        }
        return MakeHtml(command, std::move(text));
    }
    auto element = std::make_unique<GenericGumpElement>();
    GenericGumpElement& e = *element;
    // Starts as an empty rectangle rather than as nothing, so that a group, which sets no area,
    // passes the check at the end.
    std::optional<Rect> area = Rect{};
    switch (command.command) {
    case GenericCommand::Group:
        e.type = GenericElementType::Group;
        break;
    case GenericCommand::GumpPic:
        e.type = GenericElementType::GumpPic;
        e.art1 = a[2];
        area = Placed(at, GetGumpArtSize(a[2]));
        break;
    case GenericCommand::TilePic:
        e.type = GenericElementType::TilePic;
        e.art1 = a[2];
        area = Placed(at, GetItemArt(a[2]).size());
        break;
    case GenericCommand::ResizePic:
        e.type = GenericElementType::ResizePic;
        e.art1 = a[2];
        area = Placed(at, a[3], a[4]);
        break;
    case GenericCommand::Text:
        e.type = GenericElementType::Text;
        e.art1 = a[2];
        e.text = TextAt(texts, a[3]);
        {
            const Size measured = UnicodeCalcInfo(e.text);
            area = Placed(at, measured.width + kTextMargin, measured.height + kTextMargin);
        }
        break;
    case GenericCommand::CroppedText:
    case GenericCommand::TextEntry: {
        const bool entry = command.command == GenericCommand::TextEntry;
        e.type = entry ? GenericElementType::TextEntry : GenericElementType::CroppedText;
        e.art1 = a[4];
        e.value = entry ? a[5] : 0;
        // An entry has one more argument than cropped text, its id, so its text index lies one
        // place later. Only an entry's text is shortened.
        e.text = TextAt(texts, entry ? a[6] : a[5]).substr(0, entry ? kMaxGenericEntryLength : std::u16string::npos);
        // The sign is tested before the margin is added, because a width of -1 would become 1 and
        // be accepted. The widening to 64 bits keeps the addition from overflowing.
        area =
            a[2] < 0 || a[3] < 0 ? std::nullopt : Placed(at, int64_t{a[2]} + kTextMargin, int64_t{a[3]} + kTextMargin);
        break;
    }
    case GenericCommand::Button:
        e.type = GenericElementType::Button;
        e.art1 = a[2];
        e.art2 = a[3];
        // The two flags are independent, so one button can both reply and turn the page. A target
        // page of 0 sets no page flag.
        e.buttonFlags = (a[4] != 0 ? GenericButtonFlag::Reply : 0) | (a[5] != 0 ? GenericButtonFlag::SwitchPage : 0);
        e.initial = a[5];
        e.value = a[6];
        // Only the first art is measured, so the second does not change the area.
        area = Placed(at, GetGumpArtSize(a[2]));
        break;
    case GenericCommand::CheckBox:
    case GenericCommand::Radio:
        e.type = command.command == GenericCommand::Radio ? GenericElementType::Radio : GenericElementType::CheckBox;
        e.art1 = a[2];
        e.art2 = a[3];
        e.initial = a[4];
        // The initial value only starts the state; the reply goes by the state.
        e.state = a[4] != 0;
        e.value = a[5];
        area = Placed(at, GetGumpArtSize(a[2]));
        break;
    default:
        return nullptr;
    }
    if (!area)
        return nullptr;
    e.area = *area;
    return element;
}

std::unique_ptr<GenericGumpElement> GenericGump::MakeHtml(const GenericLayoutCommand& command, std::u16string text)
{
    const auto& a = command.arguments;
    // The area is checked before the box is made, so a refused element leaves no child behind.
    const std::optional<Rect> area = Placed({a[0], a[1]}, a[2], a[3]);
    if (!area)
        return nullptr;
    auto element = std::make_unique<GenericGumpHtmlElement>();
    element->type = GenericElementType::Html;
    element->area = *area;
    const bool background = a[5] != 0;
    const bool scrollBar = a[6] != 0;
    const int flags = kHtmlFlags | (background ? 0 : HTMLBoxFlag::NoFrame) | (scrollBar ? 0 : HTMLBoxFlag::NoScrollBar);
    // The box is a child of the gump and is drawn with its children, not into the frame. The
    // element points to it.
    HTMLBox& box = AddChild<HTMLBox>(this, 0, flags, false, false);
    box.SetRect(*area);
    // The parchment colour is used only with a scroll bar and no background; the other three
    // combinations take the ordinary one.
    box.SetText(text, scrollBar && !background ? kHtmlColourOnParchment : kHtmlColour);
    element->control = &box;
    return element;
}

// Only ever enlarges, keeping what is already painted: a frame of 100 by 50 and an area ending at
// 80, 70 give 100 by 70.
void GenericGump::GrowFrame(const Rect& area)
{
    const Size wanted{std::max(size.width, area.right), std::max(size.height, area.bottom)};
    if (wanted == size)
        return;
    Bitmap grown(wanted, "generic frame");
    BlitBitmap(PixelCopy, frames[0].view(), {}, grown.view());
    frames[0] = std::move(grown);
    size = wanted;
}

// The frame is made as large as the shown elements need at once, so that a layout of many elements, each a little
// farther out, does not copy the frame over and over.
void GenericGump::Redraw()
{
    // Starting from one pixel keeps the frame from being empty when the page shows nothing.
    Size extent{1, 1};
    for (const auto& pElement : elements) {
        if (ShowsElement(*pElement))
            GrowToCover(*pElement, extent);
    }
    // The new bitmap replaces the old picture entirely, so the gump also shrinks when a page needs
    // less room.
    frames[0] = Bitmap(extent, "generic frame");
    size = extent;
    for (const auto& pElement : elements) {
        if (ShowsElement(*pElement))
            DrawGenericElementTree(*pElement, *this);
        else
            HideGenericHtml(*pElement);
    }
}

// Only shown elements are hit; the empty parts of the frame between them do not belong to the gump
// for the mouse.
bool GenericGump::HitTest(Point at) const
{
    return std::any_of(elements.begin(), elements.end(),
                       [&](const auto& pElement) { return ShowsElement(*pElement) && pElement->HitTest(at); });
}

void GenericGump::Draw(const Rect& clip)
{
    if (!visible)
        return;
    DrawPixels(frame(0), clip.clipped(screenRect()), PixelCopyTransparent);
    DrawChildren(clip);
}

void GenericGump::HandleLButtonDown(Point at)
{
    // The weak reference tells whether the gump outlived being brought to the front; no member may
    // be used before that check.
    const Weak<GenericGump> self = this;
    BringToFront();
    if (!self)
        return;
    pressed = true;
    pressPoint = at;
    for (size_t i = 0; i < elements.size(); ++i) {
        GenericGumpElement& element = *elements[i];
        if (!ShowsElement(element))
            continue;
        // An element that returns false ends the handler at once; one that returns true lets the
        // later elements under the same point have the press too.
        if (GenericGumpElement* pHit = element.HitTest(at); pHit && !pHit->OnButtonDown(at, *this))
            return;
    }
}

// Which elements take the release is settled by the page that was shown when it came, so that a button that turns
// the page does not also press the next page's button at the same spot.
void GenericGump::HandleLButtonUp(Point at)
{
    pressed = false;
    const int shownPage = currentPage;
    std::vector<GenericGumpElement*> shown;
    for (const auto& pElement : elements) {
        if (pElement->page == 0 || pElement->page == shownPage)
            shown.push_back(pElement.get());
    }
    for (GenericGumpElement* pElement : shown) {
        // The hit is tested where the button went down, so the pressed element gets the release
        // even when the pointer has left it. The release point is passed on for the element to
        // judge. On false the handler leaves without touching the gump again.
        if (GenericGumpElement* pHit = pElement->HitTest(pressPoint); pHit && !pHit->OnButtonUp(at, *this))
            return;
    }
    MouseManager::ReleaseCapture(this);
}

void GenericGump::HandleMouseMove(Point at)
{
    CGump::HandleMouseMove(at);
    for (const auto& pElement : elements) {
        if (!ShowsElement(*pElement))
            continue;
        if (GenericGumpElement* pHit = pElement->HitTest(at))
            pHit->OnMouseMove(at);
    }
}

void GenericGump::HandleMouseDrag(Point at)
{
    // A drag that began on a pressed element does not move the gump. Otherwise it moves by the
    // distance from the press point: from 10, 10 to 15, 12 is a move of 5, 2.
    if (movable && pressed && !pPressedElement)
        Move(at - pressPoint);
}

void GenericGump::HandleRButtonUp(Point /*at*/)
{
    // The capture is given up even when the gump may not be closed.
    MouseManager::ReleaseCapture(this);
    if (!closable)
        return;
    // Button 0 stands for closing without a button. The reply must go first, as it reads the
    // elements that the deletion frees.
    SendReply(0);
    delete this;
}

void GenericGump::HandleKeyPress(int code)
{
    if (pFocusedEntry)
        pFocusedEntry->HandleKey(code, *this);
}

void GenericGump::HandleKillFocus()
{
    // The pointer is cleared before the redraw, so the gump no longer has a focused entry while it
    // is repainted.
    GenericGumpElement* pEntry = std::exchange(pFocusedEntry, nullptr);
    if (pEntry && pEntry->type == GenericElementType::TextEntry) {
        pEntry->state = false;
        Redraw();
    }
}

void GenericGump::SendReply(uint32_t buttonId)
{
    // Without a sender or a connection nothing is sent, yet the callers that close the gump still
    // delete it.
    if (serial == 0 || !gClientSock)
        return;
    GenericGumpReply reply{.serial = serial, .gumpId = gumpId, .buttonId = buttonId};
    // Every page is collected, not just the one shown, so choices made on earlier pages are part
    // of the reply.
    for (const auto& pElement : elements)
        CollectReply(*pElement, reply);
    gClientSock->SendPacket(BuildGenericGumpReply(reply));
}

// Another gump's id leaves this one alone. A matching one closes it even when the layout forbids
// the player to do so.
void GenericGump::CloseFromServer(uint32_t id, uint32_t buttonId)
{
    if (id != gumpId)
        return;
    SendReply(buttonId);
    delete this;
}

// The type test makes the cast valid. The window may be gone on return, so the caller must not use
// it again without checking.
void CloseGenericGumpWithId(CGump& window, uint32_t gumpId, uint32_t buttonId)
{
    if (window.IsGenericGump())
        static_cast<GenericGump&>(window).CloseFromServer(gumpId, buttonId);
}
