/*
 * Looks an option up by name in the table for its kind and reads, resets or stores it through the
 * row's pointer. Plain options change at once, running the row's callback if it has one; restart
 * options only note a pending choice, which the save writes out. Three colour names bypass the
 * tables and go straight to the live hues. Setters here do not save by themselves, though a switch
 * of the display does. The hue picker's answer passes through OnOptionHuePicked to the item that
 * waits for it.
 */
#include "app/named_options.h"

#include "app/core/report.h"
#include "app/core/strings.h"
#include "app/main_window.h"
#include "app/option_tables.h"
#include "render/full_screen.h"
#include "shared/base/hue.h"
#include "shared/base/multcli.h"
#include "windows/options/options_gump.h"

#include <utility>

bool gRestartNoticeNeeded = false;
Weak<ColorChoice> gPendingColorOptionItem;
Weak<CGump> gOptionHuePicker;

namespace {

constexpr size_t kMaxTextLength = 511;
constexpr int kRandomHueCount = 1000;

template <class Row>
Row* Find(std::span<Row> table, const CUnicodeString& name)
{
    // The first fitting row wins, so table order matters: "PopupHelp" finds PopupHelpEnabled among
    // the checkboxes, not the rows behind it.
    for (Row& row : table) {
        if (name.IsPrefixOfAscii(row.name))
            return &row;
    }
    return nullptr;
}

RestartOption* FindRestartOption(const CUnicodeString& name)
{
    // The "$" is taken off a copy: "PageFlip$" is looked up as "PageFlip", while "PageFlip"
    // without it finds no restart option.
    CUnicodeString bare = name;
    return bare.RemoveTrailing(u'$') ? Find(gRestartCheckboxConfigOptions, bare) : nullptr;
}

template <class Row>
auto ValueOf(const Row* pRow)
{
    // No row gives the value type's empty value: false, 0 or an empty string.
    return pRow ? *pRow->pValue : std::remove_cvref_t<decltype(*pRow->pValue)>{};
}

template <class Row>
auto DefaultOf(const Row* pRow)
{
    return pRow ? pRow->byDefault : decltype(pRow->byDefault){};
}

template <class Row, class T>
void Store(const Row* pRow, T value)
{
    if (!pRow)
        return;
    // During the callback *pValue still holds the old value. Whatever the callback writes there is
    // then overwritten.
    if (pRow->onSet)
        pRow->onSet(value);
    *pRow->pValue = value;
}

// The setting behind one of the three colour names that are in no table.
Hue* FindLiveHue(const CUnicodeString& name)
{
    // These names must match in full, unlike those looked up by Find.
    const std::string narrow = Narrow(name.view());
    if (narrow == kSpeechHueOption)
        return &gSpeechHue;
    if (narrow == kEmoteHueOption)
        return &gEmoteHue;
    return narrow == kPartyHueOption ? &gPartyMessageHue : nullptr;
}

} // namespace

bool IsCheckboxConfigOption(const CUnicodeString& name)
{
    return Find(gCheckboxConfigOptions, name) || FindRestartOption(name);
}

bool GetSavedCheckboxConfigOption(const CUnicodeString& name)
{
    const RestartOption* pRestart = FindRestartOption(name);
    return pRestart ? pRestart->chosen() : ValueOf(Find(gCheckboxConfigOptions, name));
}

bool GetDefaultCheckboxConfigOption(const CUnicodeString& name)
{
    const RestartOption* pRestart = FindRestartOption(name);
    return pRestart ? pRestart->byDefault : DefaultOf(Find(gCheckboxConfigOptions, name));
}

void SetSavedCheckboxConfigOption(const CUnicodeString& name, bool value)
{
    if (RestartOption* pRestart = FindRestartOption(name)) {
        // The comparison is with the last choice, not the running value. If PageFlip runs as true,
        // choosing false raises the notice, and choosing true again afterwards raises it too. The
        // |= keeps a notice that an earlier change has raised.
        gRestartNoticeNeeded |= value != pRestart->chosen();
        pRestart->pending = value;
        return;
    }
    const Option<bool>* pOption = Find(gCheckboxConfigOptions, name);
    // For FullScreen this runs SetFullScreen and then writes the asked value, so the true state
    // has to be put back afterwards.
    Store(pOption, value);
    // The display may have refused.
    if (pOption && pOption->pValue == &gFullScreenOption)
        gFullScreenOption = gFullScreenActive;
}

bool IsColorConfigOption(const CUnicodeString& name)
{
    return Find(gColorConfigOptions, name) || FindLiveHue(name);
}

int GetSavedColorConfigOption(const CUnicodeString& name)
{
    const Hue* pLive = FindLiveHue(name);
    return pLive ? *pLive : ValueOf(Find(gColorConfigOptions, name));
}

int GetDefaultColorConfigOption(const CUnicodeString& name)
{
    const Hue* pLive = FindLiveHue(name);
    // Drawn anew at each call, so two calls in a row can differ.
    if (pLive == &gSpeechHue || pLive == &gEmoteHue)
        return Random(kRandomHueCount) + 1;
    return DefaultOf(Find(gColorConfigOptions, name));
}

void SetSavedColorConfigOption(const CUnicodeString& name, int value)
{
    Hue* pLive = FindLiveHue(name);
    if (!pLive) {
        Store(Find(gColorConfigOptions, name), value);
        return;
    }
    *pLive = static_cast<Hue>(value);
    // A live hue needs its stored twin changed as well: one value for the party hue, a slot per
    // character for speech and emotes. With no valid slot, only the live hue changes.
    if (pLive == &gPartyMessageHue)
        gSavedPartyMessageHue = value;
    else if (gDefaultChar >= 0 && gDefaultChar < kCharacterSlots)
        (pLive == &gSpeechHue ? gCharSpeechHues : gCharEmoteHues)[gDefaultChar] = *pLive;
}

int GetSavedSliderConfigOption(const CUnicodeString& name)
{
    return ValueOf(Find(gSliderConfigOptions, name));
}
int GetDefaultSliderConfigOption(const CUnicodeString& name)
{
    return DefaultOf(Find(gSliderConfigOptions, name));
}
void SetSavedSliderConfigOption(const CUnicodeString& name, int value)
{
    Store(Find(gSliderConfigOptions, name), value);
}
int GetSavedUnifontConfigOption(const CUnicodeString& name)
{
    return ValueOf(Find(gUnifontConfigOptions, name));
}
int GetDefaultUnifontConfigOption(const CUnicodeString& name)
{
    return DefaultOf(Find(gUnifontConfigOptions, name));
}
void SetSavedUnifontConfigOption(const CUnicodeString& name, int value)
{
    Store(Find(gUnifontConfigOptions, name), value);
}
std::string GetSavedRadioConfigOption(const CUnicodeString& name)
{
    return ValueOf(Find(gRadioConfigOptions, name));
}
std::string GetDefaultRadioConfigOption(const CUnicodeString& name)
{
    return std::string(DefaultOf(Find(gRadioConfigOptions, name)));
}

void SetSavedRadioConfigOption(const CUnicodeString& name, std::string_view value)
{
    const TextOption* pOption = Find(gRadioConfigOptions, name);
    if (!pOption)
        return;
    // Judged before the store and without regard to case: "english" over "English" is stored, but
    // does not count as a change.
    const bool changed = !EqualsNoCase(value, *pOption->pValue);
    *pOption->pValue = value.substr(0, kMaxTextLength);

    if (changed && pOption->pValue == &gGamePlayWindowSize)
        gRestartNoticeNeeded = true;
    if (changed && pOption->pValue == &gFullScreenRes && gFullScreenActive) {
        // SetFullScreen ignores a request for the state it is already in, so the display must
        // leave full screen before it can enter with the new resolution.
        SetFullScreen(false);
        SetFullScreen(true);
    }
    // Checked after any text option is set, so it catches the pair whichever half came last. The
    // call below goes one level deep: it stores 800x600 first, and this test then fails.
    if (EqualsNoCase(gFullScreenRes, "640x480") && EqualsNoCase(gGamePlayWindowSize, "800x600")) {
        ZOReport::warning("SetSavedRadioConfigOption: cannot set 'GamePlayWindowSize' to '800x600' unless "
                          "'FullScreenRes' is at least '800x600'. Setting 'FullScreenRes=800x600'\n");
        SetSavedRadioConfigOption(u"FullScreenRes", "800x600");
    }
}

void OnOptionHuePicked(int hue)
{
    // Both are cleared on a cancel too, so a later answer cannot reach this item.
    ColorChoice* pItem = std::exchange(gPendingColorOptionItem, nullptr);
    gOptionHuePicker = nullptr;
    if (pItem && hue != -1)
        GiveOptionHue(*pItem, static_cast<Hue>(hue));
}

void GiveOptionHue(ColorChoice& item, Hue hue)
{
    const HueEntry* pEntry = HueEntryOf(hue);
    // A hue item needs only the number. A colour item takes its colour from the entry, so without
    // one it stays as it is.
    if (!item.isHue && !pEntry)
        return;
    const int value = item.isHue ? hue : pEntry->colours[kHueSwatchLevel] & kColourBits;
    if (std::exchange(item.value, value) != value)
        RedrawOptionsPage();
}
