/*
 * Builds the options window from the "options" section of the language file and runs it: drawing,
 * tabs, scrolling, presses and applying. Loading turns the section's strings into tab labels and a
 * single list of items in which each item knows its tab; drawing and hit testing both walk that
 * list from the first visible item. The items and the filter and macro controls hold edits of
 * their own, which reach the live settings when Apply runs. Controls that belong to one tab are
 * shown by matching their page number with the window's.
 */
#include "windows/options/options_gump.h"

#include "LanguageSection.h"
#include "app/core/report.h"
#include "app/core/strings.h"
#include "app/filter_lists.h"
#include "app/named_options.h"
#include "render/back_buffer.h"
#include "render/dirty_rects.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_desktop.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "text/language_manager.h"
#include "ui/button_gump.h"
#include "ui/frame_art.h"
#include "ui/opt_scroll_bar.h"
#include "windows/options/option_item.h"

#include <algorithm>

namespace {

constexpr std::string_view kSectionName = "options";
constexpr int kWindowHeight = 480;
constexpr int kExtraWidth = 555;
constexpr GumpArt kWidthArts[] = {202, 203};
constexpr GumpArt kFrameArt = 2600;
constexpr Rect kFrameArea = Rect::At({50, 0}, {550, 450});
constexpr Point kLeftTabs{10, 45};
constexpr int kRightTabsInset = 57;
constexpr int kTabStep = 66;
constexpr int kTabsPerSide = 5;
constexpr int kTitleY = 20;
constexpr Point kDescriptionAt{70, 50};
constexpr int kDescriptionMargin = 150;
constexpr GumpArt kScrollBarArts[] = {255, 256, 257};
constexpr Point kScrollBarAt{565, 45};
constexpr int kScrollBarHeight = 360;

// The shown and the other picture of each tab.
constexpr std::array<std::array<GumpArt, 2>, OptionsGump::kTabCount> kTabArts = {{
    {217, 218},
    {219, 220},
    {221, 222},
    {223, 224},
    {236, 237},
    {225, 226},
    {227, 228},
    {229, 230},
    {231, 232},
    {234, 235},
}};

constexpr ButtonLayout kBottomButtons[] = {
    {.at = {164, 405}, .art = {243, 241, 242}, .action = ForwardButtonPress, .id = OptionsGump::Cancel},
    {.at = {258, 405}, .art = {239, 240, 238}, .action = ForwardButtonPress, .id = OptionsGump::ApplyButton},
    {.at = {356, 405}, .art = {246, 244, 245}, .action = ForwardButtonPress, .id = OptionsGump::DefaultButton},
    {.at = {453, 405}, .art = {249, 248, 247}, .action = ForwardButtonPress, .id = OptionsGump::Okay},
};

// A missing string answers false, so callers can pass a lookup's result without testing it first.
bool IsText(const CUnicodeString* pText, std::string_view wanted)
{
    return pText && EqualsNoCase(Narrow(pText->view()), wanted);
}

// From the fifth character of "#TABn": a digit, or a letter counted on from ten. Outside 0-9 for anything else.
int TabNumberOf(const CUnicodeString& declaration)
{
    // "#TAB3" gives 51 - 48 = 3, and a letter 'A' gives 65 - 55 = 10. The caller checks the range
    // before using the result as an index.
    const char16_t c = *declaration.CharAt(4);
    return c >= u'A' ? c - 55 : c - 48;
}

// A null result has two meanings, told apart by `known`. When the directive is recognised but the
// key isn't an option of that kind, `known` is true and the loader skips the entry. When the
// directive itself is unknown, `known` is false and loading stops. The key is taken from the text
// after '%'.
std::unique_ptr<OptionItem> MakeItem(int tab, const CUnicodeString& label, const CUnicodeString& directive,
                                     OptionsGump& owner, bool& known)
{
    CUnicodeString key;
    directive.GetAfter(u'%', key);
    known = true;
    if (directive.StartsWithAscii("#CHECKBOX")) {
        if (!IsCheckboxConfigOption(key))
            return nullptr;
        return std::make_unique<CheckboxOptionItem>(tab, label, key, owner);
    }
    if (directive.StartsWithAscii("#COLOR") || directive.StartsWithAscii("#HUE")) {
        if (!IsColorConfigOption(key))
            return nullptr;
        // Both directives make the same kind of item; the repeated test only tells it whether it
        // holds a hue number or a colour.
        return std::make_unique<ColorOptionItem>(tab, label, key, owner, directive.StartsWithAscii("#HUE"));
    }
    if (directive.StartsWithAscii("#RADIO"))
        return std::make_unique<RadioOptionItem>(tab, label, key, owner, directive.view());
    if (directive.StartsWithAscii("#UNIFONT"))
        return std::make_unique<UnifontOptionItem>(tab, label, key, owner);
    if (directive.StartsWithAscii("#SLIDER")) {
        const size_t open = directive.view().find(u'[');
        int minimum = 0;
        int maximum = 0;
        // Hands ParseRange the text from the bracket onwards. The string in between supplies the
        // terminator that c_str() promises and a view does not. A directive without a bracket
        // keeps the range 0 to 0.
        if (open != std::u16string_view::npos)
            CUnicodeString(std::u16string(directive.view().substr(open)).c_str()).ParseRange(minimum, maximum);
        return std::make_unique<SliderOptionItem>(tab, label, key, owner, minimum, maximum);
    }
    if (directive.StartsWithAscii("#DUMMY"))
        return std::make_unique<DummyOptionItem>(tab, label, key, owner);
    known = false;
    return nullptr;
}

} // namespace

OptionsGump::OptionsGump() : CGump("OptionsGump")
{
    // The items have to be loaded before the pages are built, because BuildFilterPage takes its
    // captions from the labels of the filter tab's items.
    LoadOptionItems();
    int width = kExtraWidth;
    for (const GumpArt art : kWidthArts)
        width += GetGumpArtSize(art).width;
    size = {width, kWindowHeight};
    position = {(gScreenWidth - width) / 2, (gScreenHeight - kWindowHeight) / 2};
    CreateFrame(0, size, "OptionsGump frame0");
    CreateButtons();
    BuildFilterPage();
    BuildMacroPage();
    // The bar is made only if at least one of its pictures exists, so scrollBar_ can stay null;
    // SelectTab and ScrollLine test it before moving the thumb.
    if (std::any_of(std::begin(kScrollBarArts), std::end(kScrollBarArts),
                    [](GumpArt art) { return GetGumpArtSize(art).width > 0; })) {
        auto& bar = AddChild<OptScrollBar>();
        bar.Resize(kScrollBarAt.x, kScrollBarAt.y, kScrollBarHeight);
        scrollBar_ = &bar;
    }
    SelectTab(0);
    // SelectTab returns early when the tab is already current, so this call makes sure the first
    // picture is painted either way.
    DrawPage();
}

OptionsGump::~OptionsGump()
{
    // An open hue picker answers into the `choice` inside one of this window's items, which is
    // about to be destroyed. The pending pointer is cleared and the picker deleted so that no
    // answer can arrive in freed memory. A picker opened for something else is left open.
    for (const auto& pItem : items_) {
        const auto* pColour = dynamic_cast<const ColorOptionItem*>(pItem.get());
        if (pColour && gPendingColorOptionItem.get() == &pColour->choice) {
            gPendingColorOptionItem = nullptr;
            delete gOptionHuePicker.get();
            gOptionHuePicker = nullptr;
        }
    }
    // Cleared only if it names this window, so another options window that has been registered
    // meanwhile keeps its place.
    if (gOptionsGump.get() == this)
        gOptionsGump = nullptr;
}

// String 0 is the restart notice. After it come blocks of two kinds: a tab takes four strings
// ("##", "#TABn", label, description) and an item takes two (label, directive). With a tab at 1 to
// 4, its first item is at 5 and 6 and the next at 7. Reading ends at "#END", at a missing string
// or at the first block that doesn't fit, and whatever was loaded by then is kept.
void OptionsGump::LoadOptionItems()
{
    const LanguageSection* pSection = LanguageManager::loadSection(kSectionName);
    if (!pSection)
        return;
    auto text = [pSection](int i) { return pSection->getStr(i, true); };
    if (const CUnicodeString* pNotice = text(0))
        notice_ = *pNotice;
    // Stays negative until a tab is declared, so an item that comes before any tab ends the
    // loading.
    int tab = -1;
    for (int i = 1;;) {
        const CUnicodeString* pEntry = text(i);
        if (!pEntry || IsText(pEntry, "#END"))
            return;
        if (IsText(pEntry, "##")) {
            const CUnicodeString* pDeclaration = text(i + 1);
            if (!pDeclaration || !pDeclaration->StartsWithAscii("#TAB"))
                return;
            tab = TabNumberOf(*pDeclaration);
            const CUnicodeString* pLabel = text(i + 2);
            const CUnicodeString* pDescription = text(i + 3);
            // The number comes from the text and is about to index both arrays, so it's checked
            // here first.
            if (tab < 0 || tab >= kTabCount || !pLabel || !pDescription)
                return;
            tabLabels_[tab] = *pLabel;
            tabDescriptions_[tab] = *pDescription;
            i += 4;
            continue;
        }
        const CUnicodeString* pDirective = text(i + 1);
        if (tab < 0 || !pDirective)
            return;
        bool known = false;
        if (auto pItem = MakeItem(tab, *pEntry, *pDirective, *this, known))
            AddItem(std::move(pItem));
        if (!known)
            return;
        i += 2;
    }
}

void OptionsGump::AddItem(std::unique_ptr<OptionItem> pItem)
{
    items_.push_back(std::move(pItem));
}

void OptionsGump::CreateButtons()
{
    AddButtons(*this, kBottomButtons);
}

Rect OptionsGump::TabRect(int tab) const
{
    // Tabs 0 to 4 run down the left side and the rest down the right. Tab 7 is row 2 on the right,
    // at y = 45 + 66 * 2 = 177. The size comes from the picture now in use, so it can change with
    // the selection.
    const int row = tab % kTabsPerSide;
    const int x = tab < kTabsPerSide ? kLeftTabs.x : size.width - kRightTabsInset;
    return Rect::At({x, kLeftTabs.y + kTabStep * row}, GetGumpArtSize(TabArt(tab)));
}

GumpArt OptionsGump::TabArt(int tab) const
{
    return kTabArts[tab][tab == currentTab_ ? 0 : 1];
}

int OptionsGump::TabAt(Point at) const
{
    for (int tab = 0; tab < kTabCount; ++tab) {
        const Rect area = TabRect(tab);
        // A zero pixel of the picture doesn't count as part of the tab, so a press on its cut-away
        // corner falls through to the items or starts a move of the window.
        if (area.contains(at) && GetGumpArtPixel(TabArt(tab), at - area.corner()) != 0)
            return tab;
    }
    return -1;
}

int OptionsGump::ItemsOnTab(int tab) const
{
    return static_cast<int>(
        std::count_if(items_.begin(), items_.end(), [tab](const auto& pItem) { return pItem->tab == tab; }));
}

// Has to walk the items exactly as DrawPage does, with the same start, skipping and stopping, or
// presses would land on a different item than the one drawn there. An item that doesn't fit whole
// is neither drawn nor pressable. `top` is the item's own top only when an item is returned.
OptionItem* OptionsGump::ItemAt(int y, int& top) const
{
    int skipped = 0;
    top = kItemsTop;
    for (const auto& pItem : items_) {
        if (pItem->tab != currentTab_ || skipped++ < firstVisibleItem_)
            continue;
        const int height = pItem->GetHeight();
        if (top + height > kItemsBottom)
            return nullptr;
        if (y >= top && y < top + height)
            return pItem.get();
        top += height;
    }
    return nullptr;
}

void OptionsGump::DrawPage()
{
    if (frames.empty())
        return;
    frames[0].Clear();
    const PixelView target = frame();
    DrawResizePicRect(kFrameArea, kFrameArt, target, false);
    for (int tab = 0; tab < kTabCount; ++tab)
        DrawGumpArt(PixelCopy, TabArt(tab), TabRect(tab).corner(), target);
    // With no tab selected only the frame and the tabs are drawn; the label and description arrays
    // must not be indexed with a negative tab.
    if (currentTab_ < 0)
        return;

    // Lives to the end of the function, so the title, the description and the items are all drawn
    // with the same text settings.
    const OptionsTextScope text;
    const Rect clip = target.bounds();
    const std::u16string_view title = tabLabels_[currentTab_].view();
    UnicodeDrawString(target, title, {(size.width - UnicodeStringWidth(title)) / 2, kTitleY}, OptionsTextScope::kColour,
                      clip);
    UnicodeDrawStringWrap(target, size.width - kDescriptionMargin, tabDescriptions_[currentTab_].view(), kDescriptionAt,
                          OptionsTextScope::kColour, clip, false);
    int skipped = 0;
    int top = kItemsTop;
    for (const auto& pItem : items_) {
        // The counter moves only for items of the current tab, because the test before it
        // short-circuits. With firstVisibleItem_ at 2, the tab's first two items are passed over
        // and the third is drawn at the top.
        if (pItem->tab != currentTab_ || skipped++ < firstVisibleItem_)
            continue;
        const int height = pItem->GetHeight();
        if (top + height > kItemsBottom)
            break;
        pItem->Draw(target, top, clip);
        top += height;
    }
}

bool OptionsGump::HitTest(Point at) const
{
    return HitTestFramePixels(at);
}

void OptionsGump::Draw(const Rect& clip)
{
    if (!visible)
        return;
    SkipDrawHandler::SetTarget(gBackBuffer);
    DrawPixels(frame(), clip.clipped(screenRect()));
    // A minimised window shows its frame picture but none of its controls.
    if (minimised)
        return;
    for (CGump* pChild : childrenBackToFront()) {
        // Page 0 is on show whatever the window's page is; other children appear only while their
        // page matches. Changing `page` is thus enough to swap the gate, filter, password and
        // macro controls.
        if (pChild->page == 0 || pChild->page == page)
            pChild->Draw(clip);
    }
}

void OptionsGump::SelectTab(int tab)
{
    if (tab == currentTab_)
        return;
    // Has to look at the old tab before it's replaced. Going back to page 0 hides the controls of
    // the macro or filter tab being left, whichever of its pages was open.
    if (currentTab_ == kMacroTab || currentTab_ == kFilterTab)
        page = 0;
    currentTab_ = tab;
    firstVisibleItem_ = 0;
    // The last item can be scrolled to the top, so eight items give positions 0 to 7. An empty tab
    // would give -1 and is held at 0. The macro and filter tabs don't scroll.
    itemRange_ = (tab == kMacroTab || tab == kFilterTab) ? 0 : std::max(ItemsOnTab(tab) - 1, 0);
    if (scrollBar_)
        scrollBar_->SetThumbPos(0, itemRange_);
    DrawPage();
    if (tab == kMacroTab)
        page = kMacroTab;
    else if (tab == kFilterTab)
        page = filter_.unlocked ? kFilterTab : kGatePage;
}

void OptionsGump::SetScrollPos(int offset, int trackLength)
{
    if (trackLength <= 0)
        return;
    // Multiplying before dividing keeps the precision: with a range of 7, an offset of 180 on a
    // track of 360 gives 1260 / 360 = 3. The test above keeps a track of zero length from being
    // divided by.
    const int wanted = itemRange_ * offset / trackLength;
    if (wanted == firstVisibleItem_)
        return;
    firstVisibleItem_ = wanted;
    DrawPage();
}

void OptionsGump::ScrollLine(bool down)
{
    if (down ? firstVisibleItem_ >= itemRange_ : firstVisibleItem_ <= 0)
        return;
    firstVisibleItem_ += down ? 1 : -1;
    if (scrollBar_)
        scrollBar_->SetThumbPos(firstVisibleItem_, itemRange_);
    DrawPage();
}

void OptionsGump::HandleLButtonDown(Point at)
{
    pressed_ = true;
    pressAt_ = at;
    BringToFront();
    // Tabs are tried before items. Nothing is captured by a press on a tab, so dragging on from it
    // moves the window.
    if (const int tab = TabAt(at); tab >= 0) {
        SelectTab(tab);
        return;
    }
    int top = 0;
    OptionItem* pItem = ItemAt(at.y, top);
    pCapturedItem_ = nullptr;
    // An item that answers true gets every drag until the button is released, with the top it had
    // at the press. A slider can so be dragged with the pointer outside its row.
    if (pItem && pItem->HandleClick(at, top)) {
        pCapturedItem_ = pItem;
        capturedTop_ = top;
    }
}

void OptionsGump::HandleMouseDrag(Point at)
{
    if (!pressed_)
        return;
    if (pCapturedItem_)
        pCapturedItem_->HandleClick(at, capturedTop_);
    else
        Move(at - pressAt_);
}

void OptionsGump::HandleLButtonUp(Point at)
{
    pressed_ = false;
    pCapturedItem_ = nullptr;
    CGump::HandleLButtonUp(at);
}

void OptionsGump::HandleRButtonUp(Point at)
{
    CGump::HandleRButtonUp(at);
    // A right click closes the window without applying. The base handler must run first, as
    // nothing may touch the window after this line.
    delete this;
}

void OptionsGump::HandleButtonPress(int buttonId)
{
    ZOReport::message("OptionsGump::HandleButtonPress: begin. param=%d\n", buttonId);
    switch (buttonId) {
    case Cancel:
        delete this;
        return;
    case ApplyButton:
        Apply();
        return;
    case DefaultButton:
        ResetTabToDefaults();
        return;
    case Okay:
        // Applying has to finish before the window is deleted, since the items and controls that
        // hold the edits go with it.
        Apply();
        delete this;
        return;
    case NewMacro:
    case DeleteMacro:
    case PreviousMacro:
    case NextMacro:
        HandleMacroButton(buttonId);
        return;
    default:
        HandleFilterButton(buttonId);
        return;
    }
}

void OptionsGump::ResetTabToDefaults()
{
    // Keeps a locked filter tab from being reset from behind its gate.
    if (currentTab_ == kFilterTab && !filter_.unlocked)
        return;
    // Cleared first, because the items raise it while taking their defaults; the page is redrawn
    // only if one of them really changed. Only the current tab is reset, and the live options wait
    // for Apply.
    changed = false;
    for (const auto& pItem : items_) {
        if (pItem->tab == currentTab_)
            pItem->SetToDefault();
    }
    if (changed)
        DrawPage();
    if (currentTab_ == kFilterTab)
        ResetFilterPage();
}

void OptionsGump::Apply()
{
    ZOReport::message("OptionsGump::Apply: begin.\n");
    ZOReport::message("OptionsGump::Apply: handle generic items.\n");
    // Lowered before the items apply, so that at the end it tells only of this round, and the
    // notice opens once however many options asked for it.
    gRestartNoticeNeeded = false;
    for (const auto& pItem : items_)
        pItem->Apply();
    ZOReport::message("OptionsGump::Apply: handle macros.\n");
    CApp::ReplaceMacros(macro_.macros);
    ZOReport::message("OptionsGump::Apply: save macros.\n");
    CApp::SaveMacros();
    // Fills the live filter lists from the controls, so it must run before the two SaveFilterList
    // calls that write them out.
    ApplyFilters();
    ZOReport::message("OptionsGump::Apply: save filters.\n");
    CApp::SaveFilterList(FilterList::ObsceneWords);
    CApp::SaveFilterList(FilterList::Ignored);
    ZOReport::message("OptionsGump::Apply: save config options.\n");
    CGumpManager::SaveDesktop();
    DirtyWholeScreen();
    if (gRestartNoticeNeeded)
        CGumpManager::OpenWaitingGump(notice_.view(), {.large = true});
}

CGump* NewOptionsGump()
{
    return new OptionsGump();
}

void ScrollOptionsLine(CGump& options, bool down, CGump&)
{
    // The type is checked before the cast, so a call for another kind of window does nothing.
    if (options.IsOptionsGump())
        static_cast<OptionsGump&>(options).ScrollLine(down);
}

void SetOptionsScrollPos(CGump& options, int offset, int range, CGump&)
{
    if (options.IsOptionsGump())
        static_cast<OptionsGump&>(options).SetScrollPos(offset, range);
}

void RedrawOptionsPage()
{
    if (CGump* pWindow = gOptionsGump.get(); pWindow && pWindow->IsOptionsGump())
        static_cast<OptionsGump*>(pWindow)->DrawPage();
}

void StoreOptionsColourField(int field, Hue hue)
{
    CGump* pWindow = gOptionsGump.get();
    if (!pWindow || !pWindow->IsOptionsGump())
        return;
    int seen = 0;
    for (const auto& pItem : static_cast<OptionsGump*>(pWindow)->items()) {
        // Counts colour and hue items only, across all tabs in loading order, because the counter
        // moves only when the cast succeeds. Field 2 is therefore the third such item, whatever
        // stands between them. A field past the last one changes nothing.
        if (auto* pColour = dynamic_cast<ColorOptionItem*>(pItem.get()); pColour && seen++ == field) {
            GiveOptionHue(pColour->choice, hue);
            return;
        }
    }
}
