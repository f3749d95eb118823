// The book window and the spellbook: open books of two parchment pages in a leather cover, their page corners, the
// spellbook's circle tabs and ribbon, its minimised picture, and an icon for each of the 64 spells.

#include "sampledata/content/containers.h"
#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"
#include "sampledata/kit/tile_flags.h"

#include <string>

namespace sample {
namespace {

constexpr int kBookArt = 510; // and its back and forward corners
constexpr Size kBookSize{410, 230};
constexpr int kSpellbookArt = 2220;
constexpr Size kSpellbookSize{380, 210};
constexpr int kLeftRibbonTop = 2221; // then the right one, then the two lower pieces
constexpr int kFirstTab = 2225;
constexpr Size kTabSize{30, 18};
constexpr int kMinimisedArt = 2234;
constexpr int kBackCorner = 2235;
constexpr int kForwardCorner = 2236;
constexpr Size kSpellCornerSize{22, 22};
constexpr int kFirstSpellIcon = 2240;
constexpr Size kSpellIconSize{40, 40};
constexpr int kSpellCount = 64;

constexpr Colour kCover = Rgb(0x6A3A28);
constexpr Colour kPage = palette::kParchment;
constexpr Colour kRibbon = palette::kRed;

// A cover with two pages on it, the gutter between them shaded.
Canvas OpenBook(Size size, Rect leftPage, Rect rightPage)
{
    Canvas book(size);
    const Rect whole = book.bounds();
    Grain(book, whole, kCover);
    Bevel(book, Inset(whole, 1), Relief::Raised, 2);
    book.Frame(whole, palette::kInk);
    for (const Rect& page : {leftPage, rightPage}) {
        Grain(book, page, kPage);
        book.Frame(page, Shade(kPage, 0.7f));
    }
    const int gutter = (leftPage.right + rightPage.left) / 2;
    book.Fill({leftPage.right, leftPage.top, rightPage.left, leftPage.bottom}, Shade(kPage, 0.75f));
    book.Line({gutter, leftPage.top}, {gutter, leftPage.bottom - 1}, Shade(kPage, 0.5f));
    return book;
}

// A page corner folded over, lying at the top left or the top right of a page.
Canvas FoldedCorner(Size size, bool right)
{
    Canvas corner(size);
    const int w = size.width - 1;
    const int h = size.height - 1;
    const std::vector<Point> fold =
        right ? std::vector<Point>{{0, 0}, {w, h}, {0, h}} : std::vector<Point>{{w, 0}, {0, h}, {w, h}};
    corner.Polygon(fold, Shade(kPage, 0.82f));
    corner.Line(fold[0], fold[1], Shade(kPage, 0.45f));
    const std::string arrow = right ? "\u25B6" : "\u25C0";
    TextStyle style{.size = size.height / 2, .colour = palette::kDarkWood};
    DrawLabel(corner,
              right ? Rect{0, size.height / 2, size.width / 2, size.height}
                    : Rect{size.width / 2, size.height / 2, size.width, size.height},
              arrow, style);
    return corner;
}

void AddBook(DataSet& set)
{
    set.AddGump(kBookArt, OpenBook(kBookSize, {30, 20, 203, 220}, {213, 20, 390, 220}));
    set.AddGump(kBookArt + 1, FoldedCorner({32, 32}, false));
    set.AddGump(kBookArt + 2, FoldedCorner({32, 32}, true));
}

// The circles' colours, from the gentle first to the eighth.
constexpr Colour kCircleTints[] = {Rgb(0x3C8C50), Rgb(0x3C7890), Rgb(0x4858B0), Rgb(0x7048A8),
                                   Rgb(0xA04890), Rgb(0xB04848), Rgb(0xB07030), Rgb(0x707070)};

const char* const kSpellNames[kSpellCount] = {
    "Clumsy",
    "Create Food",
    "Feeblemind",
    "Heal",
    "Magic Arrow",
    "Night Sight",
    "Reactive Armor",
    "Weaken",
    "Agility",
    "Cunning",
    "Cure",
    "Harm",
    "Magic Trap",
    "Magic Untrap",
    "Protection",
    "Strength",
    "Bless",
    "Fireball",
    "Magic Lock",
    "Poison",
    "Telekinesis",
    "Teleport",
    "Unlock",
    "Wall of Stone",
    "Arch Cure",
    "Arch Protection",
    "Curse",
    "Fire Field",
    "Greater Heal",
    "Lightning",
    "Mana Drain",
    "Recall",
    "Blade Spirits",
    "Dispel Field",
    "Incognito",
    "Magic Reflection",
    "Mind Blast",
    "Paralyze",
    "Poison Field",
    "Summ. Creature",
    "Dispel",
    "Energy Bolt",
    "Explosion",
    "Invisibility",
    "Mark",
    "Mass Curse",
    "Paralyze Field",
    "Reveal",
    "Chain Lightning",
    "Energy Field",
    "Flame Strike",
    "Gate Travel",
    "Mana Vampire",
    "Mass Dispel",
    "Meteor Swarm",
    "Polymorph",
    "Earthquake",
    "Energy Vortex",
    "Resurrection",
    "Air Elemental",
    "Summon Daemon",
    "Earth Elemental",
    "Fire Elemental",
    "Water Elemental",
};

// The initials of a name of several words, or the first two letters of a single word; the spell's number in a
// corner tells apart two that would look alike.
std::string Initials(std::string_view name)
{
    if (name.find(' ') == std::string_view::npos)
        return std::string(name.substr(0, 2));
    std::string initials;
    for (size_t i = 0; i < name.size(); ++i) {
        if (i == 0 || name[i - 1] == ' ')
            initials += name[i];
    }
    return initials;
}

Canvas SpellIcon(int spell)
{
    Canvas icon = Icon(kSpellIconSize, Initials(kSpellNames[spell]), kCircleTints[spell / 8]);
    const TextStyle number{.typeface = Typeface::Condensed, .size = 9, .colour = palette::kWhite};
    DrawText(icon, {3, kSpellIconSize.height - 3}, std::to_string(spell + 1), number);
    return icon;
}

Canvas Tab(int circle)
{
    Canvas tab(kTabSize);
    const Rect whole = tab.bounds();
    tab.Fill(whole, kCircleTints[circle]);
    Bevel(tab, whole, Relief::Raised);
    tab.Frame(whole, palette::kInk);
    DrawLabel(tab, Inset(whole, 2), std::to_string(circle + 1), kLightLettering);
    return tab;
}

Canvas Ribbon(Size size, bool tail)
{
    Canvas ribbon(size);
    const int w = size.width;
    const int h = size.height;
    if (tail)
        ribbon.Polygon({{0, 0}, {w - 1, 0}, {w - 1, h - 1}, {w / 2, h - 5}, {0, h - 1}}, kRibbon);
    else
        ribbon.Fill(ribbon.bounds(), kRibbon);
    ribbon.Line({0, 0}, {0, h - 1}, Shade(kRibbon, 0.7f));
    return ribbon;
}

// A closed book bound in purple, lying flat.
Canvas SpellbookItem()
{
    Canvas picture({22, 14});
    picture.Polygon({{0, 7}, {11, 1}, {21, 7}, {11, 13}}, palette::kPurple);
    picture.Polygon({{2, 6}, {11, 2}, {19, 6}, {11, 10}}, Shade(palette::kPurple, 1.3f));
    picture.Line({11, 2}, {11, 10}, palette::kGold);
    return picture;
}

// A small heap of a reagent: pearls, bulbs or roots.
Canvas ReagentHeap(Colour colour, bool round)
{
    Canvas picture({18, 12});
    for (const Point at : {Point{2, 5}, Point{8, 3}, Point{11, 6}, Point{5, 7}}) {
        const Rect piece{at.x, at.y, at.x + (round ? 5 : 7), at.y + (round ? 5 : 3)};
        picture.Ellipse(piece, colour);
        picture.Set({piece.left + 1, piece.top + 1}, Shade(colour, 1.6f));
    }
    return picture;
}

void AddReagents(DataSet& set)
{
    struct Reagent {
        const char* pName;
        Colour colour;
        bool round;
    };
    constexpr Reagent kReagents[] = {
        {"black pearl%s%", Rgb(0x303038), true},
        {"garlic", Rgb(0xE8E0D0), true},
        {"ginseng", Rgb(0xC89050), false},
    };
    int graphic = kFirstReagentGraphic;
    for (const Reagent& reagent : kReagents) {
        set.AddItem(graphic++, {.name = reagent.pName, .flags = TileFlag::Stackable, .weight = 0},
                    ReagentHeap(reagent.colour, reagent.round));
    }
}

void AddSpellbook(DataSet& set)
{
    set.AddItem(kSpellbookGraphic,
                {.name = "spellbook%s%", .flags = TileFlag::ArticleA | TileFlag::Container, .weight = 3},
                SpellbookItem());
    // The pages hold their text from 62 to 182 and from 225 to 348, down to 194; the tabs stand at 175.
    Canvas book = OpenBook(kSpellbookSize, {44, 4, 196, 200}, {206, 4, 362, 200});
    set.AddGump(kSpellbookArt, book);
    set.AddGump(kLeftRibbonTop, Ribbon({8, 38}, false));
    set.AddGump(kLeftRibbonTop + 1, Ribbon({8, 37}, false));
    set.AddGump(kLeftRibbonTop + 2, Ribbon({8, 14}, true));
    set.AddGump(kLeftRibbonTop + 3, Ribbon({8, 14}, true));
    for (int circle = 0; circle < 8; ++circle)
        set.AddGump(kFirstTab + circle, Tab(circle));
    set.AddGump(kMinimisedArt, Icon({56, 40}, "Spells", kCover));
    set.AddGump(kBackCorner, FoldedCorner(kSpellCornerSize, false));
    set.AddGump(kForwardCorner, FoldedCorner(kSpellCornerSize, true));
    for (int spell = 0; spell < kSpellCount; ++spell)
        set.AddGump(kFirstSpellIcon + spell, SpellIcon(spell));
    // The separator (2101) is the dotted rule that the skills window writes.
}

const Contribution kBookArtContribution("book_art", [](DataSet& set) {
    AddBook(set);
    AddSpellbook(set);
    AddReagents(set);
});

} // namespace
} // namespace sample
