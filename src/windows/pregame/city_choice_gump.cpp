/*
 * Shows the map of start cities and turns the final choice into a request for a new character. The
 * mouse handlers set the hovered and chosen city, Redraw paints the map from those, and
 * ShowCityText swaps the description. A double click or the accept arrow leads to
 * CityChoiceAccept, which gathers the looks, name, slot and start location before it calls
 * CreateCharacter. One city number indexes the labels, the text blocks and the server's start
 * locations, so all three must keep the same order.
 */
#include "windows/pregame/city_choice_gump.h"

#include "LanguageSection.h"
#include "app/core/strings.h"
#include "app/main_window.h"
#include "chat/html_box.h"
#include "net/login_lists.h"
#include "platform/clock.h"
#include "render/skip_draw.h"
#include "shared/base/ProfessionGump.h"
#include "shared/base/config.h"
#include "shared/base/mouse.h"
#include "shared/base/multcli.h"
#include "shared/base/multcli_login.h"
#include "shared/base/settings.h"
#include "text/font_manager.h"
#include "text/language_manager.h"
#include "ui/button_gump.h"
#include "windows/pregame/character_creation.h"
#include "windows/pregame/login_gump.h"

#include <algorithm>

// The label's place comes first, then the marker's. They differ for Saltmarsh alone, whose marker
// stands 60 pixels to the right of its label.
const std::array<StartCityLabel, 9> kStartCityLabels = {{
    {"Harrowgate", {101, 143}, {101, 143}},
    {"Wyndholm", {247, 96}, {247, 96}},
    {"Zorlan", {173, 203}, {173, 203}},
    {"Saltmarsh", {335, 160}, {395, 160}},
    {"Fenwick", {200, 307}, {200, 307}},
    {"Coldbrook", {335, 252}, {335, 252}},
    {"Emberfall", {161, 396}, {161, 396}},
    {"Thornvale", {99, 247}, {99, 247}},
    {"Greyhaven", {277, 133}, {277, 133}},
}};

namespace {

constexpr Size kScreenSize{640, 480};
constexpr Size kHitMargin{200, 150};
constexpr Point kMapAt{57, 49};
constexpr GumpArt kTitleStripArt = 5536;
constexpr GumpArt kMarkerArt = 1209;
constexpr GumpArt kSelectedMarkerArt = 1210;
constexpr int kNameFont = 3;
constexpr Hue kSelectedHue = 1153;
constexpr Hue kHoveredHue = 153;
constexpr Hue kNameHue = 88;
constexpr size_t kChosenNameLength = 64;

constexpr Rect kDescriptionArea = Rect::At({452, 60}, {173, 367});
constexpr int kDescriptionFlags = HTMLBoxFlag::SmallFrame | HTMLBoxFlag::ReadOnly;

// Without the advanced profession only these are offered.
constexpr int kFirstPlainCity = 1;
// With the table above, cities 1 to 4 are Wyndholm, Zorlan, Saltmarsh and Fenwick. The default
// city, 2, lies in this range, so it is on offer with either kind of profession.
constexpr int kLastPlainCity = 4;

constexpr std::string_view kSectionName = "citytext";
constexpr std::string_view kBlockEnd = ".END";

constexpr uint8_t kNoStartLocation = 255;
constexpr Hue kNewSpeechHue = 90;
constexpr Hue kNewEmoteHue = 549;

} // namespace

CQuarMapGump::CQuarMapGump(CGump& creationScreen, GumpArt mapArt)
    : CGump("map gump", {}, kScreenSize), creation(&creationScreen)
{
    // The art must be set before Redraw below, which paints it as the map.
    gumpArt = mapArt;
    chosenName = kStartCityLabels[static_cast<size_t>(chosenCity)].name;
    CreateFrame(0, kScreenSize, "text frame0");
    pAccept = &AddButton(*this, {.at = {610, 445},
                                 .art = {.normal = 5540, .pressed = 5542, .hover = 5541},
                                 .action = CityChoiceAccept,
                                 .helpTextId = kNoHelpText});
    pCancel = &AddButton(*this, {.at = {586, 445},
                                 .art = {.normal = 5537, .pressed = 5539, .hover = 5538},
                                 .action = CityChoiceBack,
                                 .helpTextId = kNoHelpText});
    ShowCityText();
    Redraw();
}

CQuarMapGump::~CQuarMapGump()
{
    // CityChoiceBack has already cleared the global by the time it deletes the screen; this covers
    // the other ways for the screen to go.
    if (gCityChoiceGump == this)
        gCityChoiceGump = nullptr;
}

void CQuarMapGump::Draw(const Rect& clip)
{
    DrawPixels(frame(), clip);
    DrawChildren(clip);
}

bool CQuarMapGump::HitTest(Point at) const
{
    // The screen also takes clicks past its right and bottom edges: at 640 by 480 the last point
    // that counts is (839, 629).
    return at.x >= 0 && at.y >= 0 && at.x < size.width + kHitMargin.width && at.y < size.height + kHitMargin.height;
}

bool CQuarMapGump::Offered(int city)
{
    // The range is checked first, so kNoCity and other numbers outside the table are simply not
    // offered.
    if (city < 0 || city >= static_cast<int>(kStartCityLabels.size()))
        return false;
    return gAdvancedProfession || (city >= kFirstPlainCity && city <= kLastPlainCity);
}

// Finds a city by the box around its name, not by its marker. The box reaches one text height
// above and below the label's point: a name 12 high at y 307 answers from 295 to 319. Where boxes
// overlap, the lower city number wins.
int CQuarMapGump::CityAt(Point at) const
{
    for (int city = 0; city < static_cast<int>(kStartCityLabels.size()); ++city) {
        if (!Offered(city))
            continue;
        const StartCityLabel& label = kStartCityLabels[static_cast<size_t>(city)];
        const TextMetrics name = FontManager::CalcInfo(kNameFont, label.name);
        if (at.x >= label.label.x && at.x <= label.label.x + name.width && at.y >= label.label.y - name.height &&
            at.y <= label.label.y + name.height)
            return city;
    }
    return kNoCity;
}

void CQuarMapGump::ChooseCityAt(Point at)
{
    const int city = CityAt(at);
    // A click on empty map or on the current city keeps the choice and avoids rebuilding the
    // description.
    if (city == kNoCity || city == chosenCity)
        return;
    chosenName = std::string(kStartCityLabels[static_cast<size_t>(city)].name.substr(0, kChosenNameLength));
    // The two move together: Redraw highlights selectedCity, while the description and the request
    // use chosenCity.
    selectedCity = chosenCity = city;
    ShowCityText();
}

void CQuarMapGump::Redraw()
{
    Bitmap& canvas = frames[0];
    canvas.Clear(0);
    DrawGumpArt(PixelCopy, gumpArt, kMapAt, canvas);
    DrawGumpArt(PixelCopyTransparent, kTitleStripArt, {0, 4}, canvas);
    for (int city = 0; city < static_cast<int>(kStartCityLabels.size()); ++city) {
        if (!Offered(city))
            continue;
        const StartCityLabel& label = kStartCityLabels[static_cast<size_t>(city)];
        const bool selected = city == selectedCity;
        DrawGumpArt(PixelCopyTransparent, selected ? kSelectedMarkerArt : kMarkerArt, label.marker, canvas);
        // Selection wins over hovering, so the chosen city keeps its colour under the pointer.
        const Hue hue = selected ? kSelectedHue : city == hoveredCity ? kHoveredHue : kNameHue;
        FontManager::DrawStringBufEllips(label.label, {kNameFont, hue}, label.name, canvas, nameClip_);
    }
}

void CQuarMapGump::ShowCityText()
{
    std::u16string text;
    // If there is no text, the previous description stays up.
    if (chosenCity == kNoCity || !LoadCityText(chosenCity, text))
        return;
    // Each text gets a new box. On the first call the pointer is null, and deleting null does
    // nothing.
    delete pDescription;
    pDescription = &AddChild<HTMLBox>(this, 0, kDescriptionFlags, false, false);
    pDescription->SetRect(kDescriptionArea);
    pDescription->SetText(text);
}

// Chooses the city under the press and counts the press towards a double click. The second press
// chooses too, so a double click on a name accepts that very city.
void CQuarMapGump::HandleLButtonDown(Point at)
{
    ChooseCityAt(at);
    Redraw();
    pressPoint_ = at;
    pressed_ = true;
    // Starting at 1 makes the first tick reach 2, an even count, so the repeat in HandleMouseTick
    // runs at once and then on every other tick.
    tickCounter_ = 1;
    BringToFront();
    if (doubleClick_ == DoubleClick::FirstPending) {
        doubleClick_ = DoubleClick::Double;
    } else {
        doubleClick_ = DoubleClick::FirstPending;
        firstClickTime_ = platform::TickCount();
    }
}

void CQuarMapGump::HandleMouseTick()
{
    // Once the time is up, the first press no longer counts towards a double click. If the button
    // is still down, heldTooLong_ makes the coming release end the gesture too.
    if (doubleClick_ == DoubleClick::FirstPending &&
        platform::TickCount() - firstClickTime_ > platform::kDoubleClickTime) {
        doubleClick_ = DoubleClick::None;
        if (pressed_)
            heldTooLong_ = true;
    }
    if (!pressed_)
        return;
    if (++tickCounter_ % 2 == 0) {
        ChooseCityAt(pressPoint_);
        Redraw();
    }
}

// A double click anywhere creates the character with the city chosen, wherever the second click fell.
void CQuarMapGump::HandleLButtonUp(Point /*at*/)
{
    pressed_ = false;
    MouseManager::ReleaseCapture(this);
    // After a quick first click neither branch runs, and the state stays FirstPending for the next
    // press.
    if (heldTooLong_) {
        heldTooLong_ = false;
        doubleClick_ = DoubleClick::None;
    } else if (doubleClick_ == DoubleClick::Double) {
        // The state is reset before the call, so if the screen stays up, the next click counts as
        // a first one.
        doubleClick_ = DoubleClick::None;
        CityChoiceAccept(*this);
    }
}

void CQuarMapGump::HandleMouseMove(Point at)
{
    ResetCursor(0);
    hoveredCity = CityAt(at);
    Redraw();
}

// Walks the section and counts the end marks. For city 2 it skips entries until the third mark,
// collects up to the fourth, and stops. Entries before the first mark belong to no city.
bool LoadCityText(int city, std::u16string& text)
{
    const LanguageSection* pSection = LanguageManager::loadSection(kSectionName);
    if (!pSection || city < 0)
        return false;
    int block = 0;
    bool found = false;
    text.clear();
    for (int i = 0; i < pSection->getCount(); ++i) {
        const CUnicodeString* pEntry = pSection->getStr(i, true);
        const std::u16string_view entry = pEntry ? pEntry->view() : std::u16string_view();
        if (EqualsNoCase(Narrow(entry), kBlockEnd)) {
            if (block == city + 1)
                break;
            ++block;
            continue;
        }
        if (block != city + 1)
            continue;
        // A blank line goes between entries, but not before the first.
        if (found)
            text += u"\n\n";
        text += entry;
        found = true;
    }
    // The last block needs no closing mark. With just two marks in the section, city 2 ends at
    // block 2 instead of 3, so the result is false and the text is empty.
    return block == city + 1;
}

// Tries the slots in order against the first count entries of slotServerIndex: with 0, 1 and 3 in
// use it gives 2. It also gives 0 when there is no selection or when every slot is in use, so 0
// alone does not prove a free slot.
int FirstFreeCharacterSlot()
{
    const auto* pSelection = static_cast<const CLoginGump*>(gLoginGump.get());
    if (!pSelection)
        return 0;
    for (int slot = 0; slot < CLoginGump::kSlots; ++slot) {
        const auto* pFirst = pSelection->slotServerIndex.begin();
        if (std::find(pFirst, pFirst + pSelection->count, slot) == pFirst + pSelection->count)
            return slot;
    }
    return 0;
}

namespace {

void CopyLooks(const CCharCreationGump& creation)
{
    CharacterSettings& settings = NewCharSettings;
    settings.female = creation.female != 0;
    // The screen counts hues from 0 and the settings from 1, so a pick of 0 is stored as 1. The
    // same holds for the other hues below.
    settings.skinHue = static_cast<Hue>(creation.skinHue + 1);
    settings.hairItem = static_cast<Graphic>(creation.hairItem);
    settings.hairHue = static_cast<Hue>(creation.hairHue + 1);
    // The screen may still hold a style picked while the figure was male, so a female is given 0
    // here.
    settings.facialHairItem = static_cast<Graphic>(creation.female ? 0 : creation.facialHairItem);
    settings.facialHairHue = static_cast<Hue>(creation.facialHairHue + 1);
    settings.shirtHue = static_cast<Hue>(creation.shirtHue + 1);
    settings.pantsHue = static_cast<Hue>(creation.pantsHue + 1);
}

// A city past the locations that the server sent has none to stand for.
uint8_t StartLocationOf(int city)
{
    // A negative city, such as kNoCity, is treated as city 0 before the conversion, which would
    // otherwise make it a huge index.
    const size_t index = static_cast<size_t>(std::max(city, 0));
    return index < gStartCities.size() ? gStartCities[index].id : kNoStartLocation;
}

} // namespace

void CityChoiceAccept(CGump& window)
{
    auto& screen = static_cast<CQuarMapGump&>(window);
    // The link is weak: if the creation screen is gone, the looks already in NewCharSettings stay
    // as they are.
    if (const auto* pCreation = static_cast<const CCharCreationGump*>(screen.creation.get()))
        CopyLooks(*pCreation);
    NewCharSettings.shard = static_cast<uint8_t>(gSelectedServer & 0xFF);
    NewCharSettings.startLocation = StartLocationOf(screen.chosenCity);

    gDefaultChar = FirstFreeCharacterSlot();
    // The name was put in CApp::name by CharCreationAccept. It goes into the list under the new
    // slot, so the slot has to be found first.
    gCharacterListNames[static_cast<size_t>(gDefaultChar)] = CApp::name;
    gSpeechHue = kNewSpeechHue;
    gEmoteHue = kNewEmoteHue;
    saveConfigDirective(ConfigKey::PlayerName, CApp::name);
    saveConfigDirective(ConfigKey::DefaultChar, Format("%d", gDefaultChar));
    // The request comes last, once the settings, slot and name are all in place.
    CreateCharacter();
}

// Returns to the looks screen and destroys the map, so the caller must not use the reference
// afterwards. With the global empty, the next CharCreationAccept builds a new map, which starts
// again from the default city.
void CityChoiceBack(CGump& screen)
{
    if (CGump* pCreation = gCharCreationGump)
        pCreation->visible = true;
    screen.visible = false;
    gCityChoiceGump = nullptr;
    delete &screen;
}
