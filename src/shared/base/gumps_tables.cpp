// What the window manager looks up: the pictures of containers, and help texts.
#include "shared/base/gumps_manager.h"

#include "LanguageSection.h"
#include "text/language_manager.h"

#include <array>
#include <optional>

namespace {

// Art 9 has its own row in kItemAreas, so a container with an unlisted graphic still gets a fitted
// item area. kDefaultItemRect serves only arts that have no row there.
constexpr GumpArt kDefaultContainerArt = 9;
constexpr Rect kDefaultItemRect{0, 0, 200, 200};

struct ContainerGraphics {
    GumpArt art;
    Graphic first;
    // A row with a single graphic covers just that one: {60, 2480} ends at 2480, while {62, 3703,
    // 3704} covers both.
    Graphic last = first;
};

// clang-format off
constexpr ContainerGraphics kContainerGraphics[] = {
    {60, 2480}, {60, 2482}, {60, 3701}, {60, 3705},
    {61, 3702},
    {62, 3703, 3704}, {62, 3707}, {62, 3711}, {62, 3715}, {62, 4011}, {62, 4014}, {62, 4104}, {62, 5453}, {62, 6464},
    {62, 6870, 6871},
    {63, 3706},
    {65, 2448}, {65, 2476}, {65, 2481},
    {66, 3648, 3649},
    {67, 2474}, {67, 3709},
    {68, 2473}, {68, 3644, 3647}, {68, 3710},
    {71, 11000},
    {72, 2608, 2611}, {72, 2616, 2619},
    {73, 3650, 3651},
    {74, 2475}, {74, 3708},
    {75, 2472}, {75, 3712},
    {76, 15973}, {76, 16019}, {76, 16046}, {76, 16057},
    {77, 2711, 2718},
    {78, 2636, 2637}, {78, 2640, 2641},
    {79, 2638, 2639}, {79, 2642, 2643},
    {81, 2604, 2607}, {81, 2612, 2615}, {81, 2620, 2635},
    {82, 7774},
    {2330, 4006},
    {2350, 3612}, {2350, 4013},
};
// clang-format on

struct ItemArea {
    GumpArt art;
    Rect area;
};

constexpr ItemArea kItemAreas[] = {
    {7, {30, 30, 270, 170}},   {9, {20, 85, 124, 196}},   {60, {44, 65, 186, 159}},  {61, {29, 34, 137, 128}},
    {62, {33, 36, 142, 148}},  {63, {19, 47, 182, 123}},  {64, {16, 38, 152, 125}},  {65, {35, 38, 145, 116}},
    {66, {18, 105, 162, 178}}, {67, {16, 51, 184, 124}},  {68, {20, 10, 170, 100}},  {71, {16, 10, 148, 138}},
    {72, {16, 10, 154, 94}},   {73, {18, 105, 162, 178}}, {74, {18, 105, 162, 178}}, {75, {16, 51, 184, 124}},
    {76, {46, 74, 196, 184}},  {77, {76, 12, 140, 68}},   {78, {24, 96, 196, 152}},  {79, {24, 96, 196, 152}},
    {81, {16, 10, 154, 94}},   {82, {0, 0, 110, 62}},     {2330, {0, 0, 282, 230}},  {2350, {0, 0, 282, 210}},
};

struct HelpSection {
    const char* pName;
    int firstId;
};

// An id is tried against these in turn.
constexpr HelpSection kHelpSections[] = {
    {"gt_5400", 5400}, {"gt_5000", 5000}, {"gt_4000", 4000}, {"gt_2400", 2400},          {"gt_2310", 2310},
    {"gt_2000", 2000}, {"gt_1010", 1010}, {"gt_0000", 0},    {"tooltips", ToolTipId(0)},
};

using LoadedHelpSections = std::array<const LanguageSection*, std::size(kHelpSections)>;

LoadedHelpSections LoadHelpSections()
{
    // An entry may be null, which GetHelpText takes as a section to pass over.
    LoadedHelpSections sections;
    for (size_t i = 0; i < sections.size(); ++i)
        sections[i] = LanguageManager::loadSection(kHelpSections[i].pName);
    return sections;
}

} // namespace

GumpArt GetContainerGumpArt(Graphic itemGraphic)
{
    // Both ends of a range count, and the first row that fits wins. Graphic 2609 falls in 2608 to
    // 2611 and gives art 72, for which GetContainerItemRect answers {16, 10, 154, 94}.
    for (const ContainerGraphics& row : kContainerGraphics) {
        if (itemGraphic >= row.first && itemGraphic <= row.last)
            return row.art;
    }
    return kDefaultContainerArt;
}

Rect GetContainerItemRect(GumpArt art)
{
    for (const ItemArea& row : kItemAreas) {
        if (row.art == art)
            return row.area;
    }
    return kDefaultItemRect;
}

std::u16string_view CGumpManager::GetHelpText(int id)
{
    if (id < 0)
        return {};
    // Loaded on first use, and again once the language manager has let go of what was loaded.
    static LoadedHelpSections sections{};
    // Empty until the first call, so it differs from every generation number and the first call
    // always loads.
    static std::optional<unsigned> loadedIn;
    if (loadedIn != LanguageManager::sectionGeneration()) {
        sections = LoadHelpSections();
        loadedIn = LanguageManager::sectionGeneration();
    }
    // The order of kHelpSections matters, because a low first id would also accept higher ids if
    // its section were long enough. Id 5001 gives -399 against 5400 and is passed over, then gives
    // entry 1 against 5000. If that section is absent or too short, the search goes on to 4000
    // with entry 1001.
    for (size_t i = 0; i < sections.size(); ++i) {
        const int entry = id - kHelpSections[i].firstId;
        if (!sections[i] || entry < 0 || entry >= sections[i]->getCount())
            continue;
        const CUnicodeString* pText = sections[i]->getStr(entry);
        // The first section that has the entry settles the answer, even when its text is null. The
        // caller gets a view and not a copy, so it must not be kept longer than the string it
        // points into.
        return pText ? pText->view() : std::u16string_view();
    }
    return {};
}
