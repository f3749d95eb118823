/*
 * Holds the entries of a choice list and turns presses on it into picks. A derived class begins a
 * press with StartPress; HandleMouseTick then passes the pressed point to PickAt, and GiveToTarget
 * copies an entry into the target field and tells the owner. Scrolling and highlighting change
 * first_ and highlighted_ and then call Redraw, which the derived class supplies.
 */
#include "ui/choice_list_gump.h"

#include "app/core/strings.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "text/font_manager.h"
#include "ui/input_control_gump.h"

#include <algorithm>

namespace {

constexpr std::string_view kMeasureText = "Aq";
constexpr int kTicksToPick = 2;
constexpr TextStyle kDescriptionStyle{.font = 6, .hue = 0};
constexpr Point kDescriptionAt{28, 88}; // y from the bottom
constexpr int kDescriptionMargin = 40;

// Copies up to the first null character or to the field's last place, which is kept for the
// terminator: a field of 80 takes 79 characters. Without a null in the text, find returns npos and
// the other bound wins.
template <class Character, size_t kSize>
void CopyCut(std::basic_string_view<Character> text, std::array<Character, kSize>& field)
{
    text = text.substr(0, std::min(text.find(Character{}), kSize - 1));
    std::copy(text.begin(), text.end(), field.begin());
    field[text.size()] = Character{};
}

} // namespace

CChoiceListGump::CChoiceListGump(CGump* pOwner, Point at, Size extent, CGump* pTarget, bool unicodeTexts)
    : CGump("scrollchoice gump", at, extent), ownerGump(pOwner), target(pTarget), unicode(unicodeTexts)
{
    CreateFrame(0, size, "scrollchoice frame0 pBMP");
    if (pOwner)
        AddToParent(pOwner);
}

CChoiceListGump::~CChoiceListGump()
{
    if (gModalGump == this)
        gModalGump = nullptr;
    if (ownerGump && target)
        ownerGump->HandleChildClosed();
}

void CChoiceListGump::AddChoice(int id, std::string_view text, Hue value)
{
    if (count >= kMaxChoices)
        return;
    Choice& choice = choices[count++];
    choice.id = id;
    choice.value = value;
    CopyCut(text, choice.text);
    CopyCut(std::u16string_view(Widen(choice.text.data())), choice.wideText);
}

void CChoiceListGump::AddChoice(int id, std::u16string_view text, Hue value)
{
    // At the limit the narrow overload adds nothing, and the copy below would then overwrite the
    // wide text of the last entry.
    if (count >= kMaxChoices)
        return;
    AddChoice(id, std::string_view(Narrow(text.substr(0, kMaxChoiceText))), value);
    CopyCut(text, choices[count - 1].wideText);
}

void CChoiceListGump::ClearChoices()
{
    for (Choice& choice : choices) {
        choice.text[0] = '\0';
        choice.wideText[0] = u'\0';
    }
}

TextMetrics CChoiceListGump::LineMetrics() const
{
    return FontManager::CalcInfo(font_, kMeasureText);
}

// Edges included. A font without height puts every point on the first row shown.
int CChoiceListGump::EntryAt(Point at) const
{
    if (at.x < listArea_.left || at.x > listArea_.right || at.y < listArea_.top || at.y > listArea_.bottom)
        return -1;
    const int lineHeight = LineMetrics().height;
    const int entry = first_ + (lineHeight > 0 ? (at.y - listArea_.top) / lineHeight : 0);
    return entry < count ? entry : -1;
}

void CChoiceListGump::SetFirstShown(int first)
{
    // For an empty list the inner bound gives -1, so the lower bound has to be applied last to
    // bring it back to 0.
    first_ = std::max(std::min(first, count - 1), 0);
    Redraw();
}

void CChoiceListGump::SetHighlighted(int entry)
{
    if (entry == highlighted_)
        return;
    highlighted_ = entry;
    Redraw();
}

void CChoiceListGump::StartPress(Point at)
{
    click_.Press(at);
    // Starting at 1 lets the first tick reach kTicksToPick. After a pick the count starts from 0,
    // so a press that is still held picks again two ticks later.
    tickCounter_ = 1;
    BringToFront();
}

// The pick comes at the first mouse update after the press, while the button is still down.
void CChoiceListGump::HandleMouseTick()
{
    click_.Tick();
    if (!click_.pressed || ++tickCounter_ < kTicksToPick)
        return;
    tickCounter_ = 0;
    PickAt(click_.point);
}

void CChoiceListGump::HandleLButtonUp(Point /*at*/)
{
    click_.Release();
    MouseManager::ReleaseCapture(this);
}

void CChoiceListGump::HandleMouseDrag(Point /*at*/)
{
    MouseManager::SetCursor(CursorType::Pointer);
}

void CChoiceListGump::HandleMouseMoveAway()
{
    SetHighlighted(-1);
}

// An empty list, or a track of no length, shows from its first entry.
void CChoiceListGump::HandleScroll(int offset, int range, CThumbGump& /*thumb*/)
{
    // The product is taken in 64 bits so that it cannot overflow. Offset 50 in a range of 200 with
    // 40 entries gives entry 10; the full offset gives 40, which SetFirstShown cuts to 39.
    SetFirstShown(range > 0 ? static_cast<int>(static_cast<int64_t>(offset) * count / range) : 0);
}

bool CChoiceListGump::GiveToTarget(int entry)
{
    if (!target || entry < 0 || entry >= count)
        return true;
    CGump& field = *target;
    SetInputControlChoice(field, choices[entry].id, choices[entry].text.data());
    RedrawInputControl(field);
    // Watches this list across the owner's call, which may delete it; after that call no member
    // may be touched.
    const Weak<CGump> self = this;
    if (ownerGump)
        ownerGump->HandleChildChanged(field);
    return static_cast<bool>(self);
}

void CChoiceListGump::DrawDescription(PixelView canvas) const
{
    if (description[0] == '\0')
        return;
    const Point at{kDescriptionAt.x, size.height - kDescriptionAt.y};
    FontManager::DrawstringBuf(at, kDescriptionStyle, description.data(), {.width = size.width - kDescriptionMargin},
                               canvas, bounds());
}

void CChoiceListGump::DrawChoiceText(PixelView canvas, int entry, Point at, Hue hue) const
{
    const TextStyle style{.font = font_, .hue = hue};
    if (unicode)
        FontManager::DrawWideStringBufEllips(at, style, choices[entry].wideText.data(), canvas, listArea_);
    else
        FontManager::DrawStringBufEllips(at, style, choices[entry].text.data(), canvas, listArea_);
}
