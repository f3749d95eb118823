/*
 * Draws the rows of the options window and handles clicks on them: check boxes, colour swatches,
 * sliders, font lists and radio choices. Each item loads its saved setting when it is made and
 * then works on its own copy, which clicks and SetToDefault change and Apply writes back. Draw and
 * HandleClick are both given the row's top and work out their places from it, so a change to the
 * layout in one has to be made in the other. Text is measured and drawn under an OptionsTextScope,
 * so that heights match what is drawn.
 */
#include "windows/options/option_item.h"

#include "app/core/report.h"
#include "app/core/strings.h"
#include "render/colour.h"
#include "render/skip_draw.h"
#include "shared/base/hue.h"
#include "shared/base/settings.h"
#include "windows/hues/hue_picker_gump.h"
#include "windows/options/options_gump.h"

#include <algorithm>

namespace {

constexpr int kItemLeft = 70;
constexpr int kLabelLeft = 96; // beside a check box or a swatch
constexpr int kMeasureWidth = 434;
constexpr int kWideLabelWidth = 460;
constexpr int kRowHeight = 25;
constexpr int kTextSpaceWidth = 6;

constexpr GumpArt kCheckOffArt = 210;
constexpr GumpArt kCheckOnArt = 211;
constexpr GumpArt kSwatchArt = 212;
constexpr GumpArt kTrackLeftArt = 213;
constexpr GumpArt kTrackMiddleArt = 214;
constexpr GumpArt kTrackRightArt = 215;
constexpr GumpArt kKnobArt = 216;
constexpr GumpArt kChoiceOffArt = 208;
constexpr GumpArt kChoiceOnArt = 209;
constexpr int kTrackMiddlePieces = 3;
constexpr int kValueGap = 6;
constexpr int kChoiceTextGap = 76; // from the window's edge, past the button's width
constexpr int kSliderRowHeight = 21;
// Three rows of 25 and one pixel. The rows themselves are counted by kUnicodeFontCount, so this
// height has to change with it.
constexpr int kFontRowsHeight = 76;
constexpr Point kHuePickerAt{100, 100};
constexpr GumpArt kHuePickerPictureArt = 120;
constexpr int kHuePickerFirstHue = 3;
constexpr std::string_view kTranslationAutomatic = "TranslationServerAutomatic";

bool Inside(GumpArt art, Point corner, Point at)
{
    return Rect::At(corner, GetGumpArtSize(art)).contains(at);
}

int TrackLength()
{
    return GetGumpArtSize(kTrackLeftArt).width + kTrackMiddlePieces * GetGumpArtSize(kTrackMiddleArt).width +
           GetGumpArtSize(kTrackRightArt).width;
}

// The row of a radio or font list under a point, within 0 to `last`.
int RowAt(int y, int rowsTop, int last)
{
    // With rows starting at 100, a click at 160 gives (160 - 100) / 25 = row 2. A click on the
    // label above gives row 0 and one below the last row gives the last, so the result can index
    // the rows, provided last is not negative.
    return std::clamp((y - rowsTop) / kRowHeight, 0, last);
}

void DrawChoiceRow(PixelView target, Point at, bool chosen, std::u16string_view text, const Rect& clip)
{
    DrawGumpArt(PixelCopyTransparent, chosen ? kChoiceOnArt : kChoiceOffArt, at, target);
    // Measured from the window's edge and not from at.x, and from the unchosen art in both states,
    // so the text does not shift when the choice changes. The caller has to hold an
    // OptionsTextScope and may set the font within it.
    const int textX = GetGumpArtSize(kChoiceOffArt).width + kChoiceTextGap;
    UnicodeDrawString(target, text, {textX, at.y}, OptionsTextScope::kColour, clip);
}

} // namespace

// The old anti-alias setting is read before it is switched off, and the destructor puts it back.
// Scopes may nest: an inner one finds the setting off and leaves it off.
OptionsTextScope::OptionsTextScope() : font_(0, kTextSpaceWidth), antiAlias_(UnicodeGetAntiAlias())
{
    UnicodeSetAntiAlias(false);
}

OptionsTextScope::~OptionsTextScope()
{
    UnicodeSetAntiAlias(antiAlias_);
}

OptionItem::OptionItem(int itemTab, const CUnicodeString& itemLabel, const CUnicodeString& itemKey, OptionsGump& window)
    : tab(itemTab), label(itemLabel), key(itemKey), owner(window)
{}

// Measures at 434 for all items, though sliders, fonts and radio choices draw their labels 460
// wide. Such a label may take fewer lines than were reserved, but not more.
int OptionItem::LabelHeight() const
{
    const OptionsTextScope text;
    return UnicodeCalcInfoWrap(label.view(), kMeasureWidth).height;
}

// Opens its own scope, so it does not depend on the font the caller has set.
void OptionItem::DrawLabel(PixelView target, Point at, int wrapWidth, const Rect& clip) const
{
    const OptionsTextScope text;
    UnicodeDrawStringWrap(target, wrapWidth, label.view(), at, OptionsTextScope::kColour, clip, false);
}

void OptionItem::Changed()
{
    owner.changed = true;
}

void OptionItem::Redraw() const
{
    owner.DrawPage();
}

// Check box.

CheckboxOptionItem::CheckboxOptionItem(int itemTab, const CUnicodeString& itemLabel, const CUnicodeString& itemKey,
                                       OptionsGump& window)
    : OptionItem(itemTab, itemLabel, itemKey, window), value(GetSavedCheckboxConfigOption(itemKey))
{}

int CheckboxOptionItem::GetHeight() const
{
    return LabelHeight() + 1;
}

void CheckboxOptionItem::Draw(PixelView target, int top, const Rect& clip) const
{
    DrawGumpArt(PixelCopy, value ? kCheckOnArt : kCheckOffArt, {kItemLeft, top}, target);
    DrawLabel(target, {kLabelLeft, top}, kMeasureWidth, clip);
}

bool CheckboxOptionItem::HandleClick(Point at, int top)
{
    // The size of the unchecked art sets the click area in both states; a click on the label does
    // not toggle.
    if (Inside(kCheckOffArt, {kItemLeft, top}, at))
        value = !value;
    Redraw();
    return false;
}

void CheckboxOptionItem::Apply()
{
    ZOReport::message("CheckboxOptionItem::Apply: begin.\n");
    SetSavedCheckboxConfigOption(key, value);
    // This one setting also takes effect at once in two globals. They are set as opposites, so
    // that either automatic translation or translation on a click is on, not both.
    if (EqualsNoCase(Narrow(key.view()), kTranslationAutomatic)) {
        gAutoTranslate = value;
        gClickTranslate = !value;
    }
}

void CheckboxOptionItem::SetToDefault()
{
    if (std::exchange(value, GetDefaultCheckboxConfigOption(key)) != value)
        Changed();
}

// Colour or hue swatch.

ColorOptionItem::ColorOptionItem(int itemTab, const CUnicodeString& itemLabel, const CUnicodeString& itemKey,
                                 OptionsGump& window, bool isHue)
    : OptionItem(itemTab, itemLabel, itemKey, window)
{
    choice.isHue = isHue;
    choice.value = GetSavedColorConfigOption(itemKey);
}

// A picker that is still open for this item loses its item with it; the window closes the picker.
ColorOptionItem::~ColorOptionItem() = default;

int ColorOptionItem::GetHeight() const
{
    return LabelHeight() + 1;
}

void ColorOptionItem::Draw(PixelView target, int top, const Rect& clip) const
{
    const Point corner{kItemLeft, top};
    // Drawn with PixelCopy and not PixelCopyTransparent, so that the zero pixels of the art reach
    // the target too; the loop below finds the area to colour by them.
    DrawGumpArt(PixelCopy, kSwatchArt, corner, target);
    Pixel colour = static_cast<Pixel>(choice.value);
    // For a hue item the value is a number in the hue table and has to be turned into a colour;
    // otherwise it is the colour itself. A hue without an entry counts as 0, which the fill below
    // turns into 1.
    if (choice.isHue) {
        const HueEntry* pEntry = HueEntryOf(static_cast<Hue>(choice.value));
        colour = pEntry ? pEntry->colours[kHueSwatchLevel] : 0;
    }
    // Bit 0 keeps the fill from ever being the transparent 0.
    const Pixel fill = ToScreenFormat(colour & kColourBits) | 1;
    // The loop writes straight into the rows of the target, so the area must be cut to its bounds
    // first.
    const Rect area = Rect::At(corner, GetGumpArtSize(kSwatchArt)).clipped(target.bounds());
    for (int y = area.top; y < area.bottom; ++y) {
        Pixel* pRow = target.row(y);
        for (int x = area.left; x < area.right; ++x) {
            if (pRow[x] == 0)
                pRow[x] = fill;
        }
    }
    DrawLabel(target, {kLabelLeft, top}, kMeasureWidth, clip);
}

bool ColorOptionItem::HandleClick(Point at, int top)
{
    // One picker serves all colour items, so while it is open a click on any swatch does nothing.
    if (gOptionHuePicker || !Inside(kSwatchArt, {kItemLeft, top}, at))
        return false;
    auto& picker = OpenTopLevel<CHuePickerGump>(kHuePickerAt, kHuePickerPictureArt, false, "", kHuePickerFirstHue);
    picker.notifyOptionItem = true;
    gOptionHuePicker = &picker;
    // The picker is given the address of this item's choice, not a copy, so the item must neither
    // move nor go while the picker can still write to it.
    gPendingColorOptionItem = &choice;
    return false;
}

void ColorOptionItem::Apply()
{
    ZOReport::message("ColorOptionItem::Apply: begin.\n");
    SetSavedColorConfigOption(key, choice.value);
}

// For the speech and emote hues the default is a new random hue each time.
void ColorOptionItem::SetToDefault()
{
    if (std::exchange(choice.value, GetDefaultColorConfigOption(key)) != choice.value)
        Changed();
}

// Slider.

SliderOptionItem::SliderOptionItem(int itemTab, const CUnicodeString& itemLabel, const CUnicodeString& itemKey,
                                   OptionsGump& window, int low, int high)
    : OptionItem(itemTab, itemLabel, itemKey, window), value(GetSavedSliderConfigOption(itemKey)), minimum(low),
      maximum(high)
{}

int SliderOptionItem::GetHeight() const
{
    return LabelHeight() + kSliderRowHeight;
}

void SliderOptionItem::Draw(PixelView target, int top, const Rect& clip) const
{
    DrawLabel(target, {kItemLeft, top}, kWideLabelWidth, clip);
    const int row = top + LabelHeight();
    int x = kItemLeft;
    // The pieces must add up to TrackLength(), which the knob and the click handling use: one
    // left, kTrackMiddlePieces middle ones and one right.
    const GumpArt pieces[] = {kTrackLeftArt, kTrackMiddleArt, kTrackMiddleArt, kTrackMiddleArt, kTrackRightArt};
    for (const GumpArt piece : pieces) {
        DrawGumpArt(PixelCopyTransparent, piece, {x, row}, target);
        x += GetGumpArtSize(piece).width;
    }
    {
        const OptionsTextScope text;
        // After the loop x is the right end of the track, so the number stands just past it.
        UnicodeDrawString(target, UnicodeItoa(value), {x + kValueGap, row}, OptionsTextScope::kColour, clip);
    }
    int knobX = kItemLeft;
    // The knob's own width is taken off the track, so that at the maximum it ends flush with it.
    // With a track of 200, a knob of 20 and a range of 0 to 100, the value 25 gives 25 * 180 / 100
    // = 45, so x is 115. Multiplying before dividing keeps the precision; the test above avoids a
    // division by zero.
    if (maximum != minimum)
        knobX += (value - minimum) * (TrackLength() - GetGumpArtSize(kKnobArt).width) / (maximum - minimum);
    DrawGumpArt(PixelCopyTransparent, kKnobArt, {knobX, row}, target);
}

// Uses just the horizontal place, so a click on the label above the track counts too. Left of the
// track gives the minimum and right of it the maximum. With a track of 200 and a range of 0 to
// 100, a click at 120 gives 100 * 50 / 200 = 25.
bool SliderOptionItem::HandleClick(Point at, int)
{
    const int length = TrackLength();
    int wanted = minimum;
    if (at.x >= kItemLeft + length && maximum != minimum)
        wanted = maximum;
    else if (at.x > kItemLeft && length > 0)
        wanted = minimum + (maximum - minimum) * (at.x - kItemLeft) / length;
    // The page is drawn again only if the value differs, which spares the work when the pointer
    // stays within one step.
    if (std::exchange(value, wanted) != wanted)
        Redraw();
    return true;
}

void SliderOptionItem::Apply()
{
    ZOReport::message("SliderOptionItem::Apply: begin.\n");
    SetSavedSliderConfigOption(key, value);
}

void SliderOptionItem::SetToDefault()
{
    if (std::exchange(value, GetDefaultSliderConfigOption(key)) != value)
        Changed();
}

// Unicode font.

UnifontOptionItem::UnifontOptionItem(int itemTab, const CUnicodeString& itemLabel, const CUnicodeString& itemKey,
                                     OptionsGump& window)
    : OptionItem(itemTab, itemLabel, itemKey, window), font(GetSavedUnifontConfigOption(itemKey))
{}

int UnifontOptionItem::GetHeight() const
{
    return LabelHeight() + kFontRowsHeight;
}

void UnifontOptionItem::Draw(PixelView target, int top, const Rect& clip) const
{
    DrawLabel(target, {kItemLeft, top}, kWideLabelWidth, clip);
    const int rowsTop = top + LabelHeight();
    const OptionsTextScope text;
    for (int i = 0; i < kUnicodeFontCount; ++i) {
        // Each row is written in the font it offers, so the font is switched inside the one scope.
        UnicodeSetFont(i);
        DrawChoiceRow(target, {kItemLeft, rowsTop + kRowHeight * i}, i == font, u"This Font", clip);
    }
}

bool UnifontOptionItem::HandleClick(Point at, int top)
{
    const int row = RowAt(at.y, top + LabelHeight(), kUnicodeFontCount - 1);
    if (std::exchange(font, row) != row)
        Redraw();
    return true;
}

void UnifontOptionItem::Apply()
{
    ZOReport::message("UnifontOptionItem::Apply: begin.\n");
    SetSavedUnifontConfigOption(key, font);
}

void UnifontOptionItem::SetToDefault()
{
    if (std::exchange(font, GetDefaultUnifontConfigOption(key)) != font)
        Changed();
}

// Radio choice.

namespace {

// Reads the choices from between the brackets: "[Low|High]" gives "Low" and "High". Without an
// opening bracket there are none, and without a closing one the list runs to the end. Empty parts
// are kept, so "[]" gives one empty choice, and whatever follows the first kMaxChoices is dropped.
std::vector<std::string> ChoicesOf(std::u16string_view directive)
{
    std::vector<std::string> choices;
    const size_t open = directive.find(u'[');
    if (open == std::u16string_view::npos)
        return choices;
    const size_t close = directive.find(u']', open);
    std::u16string_view list =
        directive.substr(open + 1, close == std::u16string_view::npos ? close : close - open - 1);
    while (choices.size() < RadioOptionItem::kMaxChoices) {
        const size_t bar = list.find(u'|');
        choices.push_back(Narrow(list.substr(0, bar)));
        if (bar == std::u16string_view::npos)
            break;
        list.remove_prefix(bar + 1);
    }
    return choices;
}

} // namespace

RadioOptionItem::RadioOptionItem(int itemTab, const CUnicodeString& itemLabel, const CUnicodeString& itemKey,
                                 OptionsGump& window, std::u16string_view directive)
    : OptionItem(itemTab, itemLabel, itemKey, window), value(GetSavedRadioConfigOption(itemKey)),
      choices(ChoicesOf(directive))
{
    // A saved value that is not among the choices is replaced by the first, so that one row shows
    // as chosen. Case is ignored, and a known value keeps its saved spelling.
    const bool known = std::any_of(choices.begin(), choices.end(),
                                   [this](const std::string& choice) { return EqualsNoCase(choice, value); });
    if (!known)
        value = choices.empty() ? std::string() : choices.front();
}

int RadioOptionItem::GetHeight() const
{
    return LabelHeight() + kRowHeight * static_cast<int>(choices.size()) + 1;
}

void RadioOptionItem::Draw(PixelView target, int top, const Rect& clip) const
{
    DrawLabel(target, {kItemLeft, top}, kWideLabelWidth, clip);
    const int rowsTop = top + LabelHeight();
    const OptionsTextScope text;
    for (size_t i = 0; i < choices.size(); ++i) {
        const int y = rowsTop + kRowHeight * static_cast<int>(i);
        const std::u16string shown = AsciiToUnicode(choices[i]);
        DrawChoiceRow(target, {kItemLeft, y}, EqualsNoCase(choices[i], value), shown, clip);
    }
}

bool RadioOptionItem::HandleClick(Point at, int top)
{
    // Without choices the last row would be -1, which is no valid upper limit for the clamp in
    // RowAt and no index.
    if (choices.empty())
        return true;
    const int row = RowAt(at.y, top + LabelHeight(), static_cast<int>(choices.size()) - 1);
    // A click on the chosen row keeps the value's spelling even if its case differs from the
    // choice's.
    if (!EqualsNoCase(choices[row], value)) {
        value = choices[row];
        Redraw();
    }
    return true;
}

void RadioOptionItem::Apply()
{
    ZOReport::message("RadioOptionItem::Apply: begin.\n");
    SetSavedRadioConfigOption(key, value);
}

void RadioOptionItem::SetToDefault()
{
    // Fetched once, so that the comparison and the assignment work with the same default. A
    // difference in case alone does not count as a change.
    const std::string wanted = GetDefaultRadioConfigOption(key);
    if (!EqualsNoCase(wanted, value)) {
        value = wanted;
        Changed();
    }
}
