// The new-character screens: "prof.txt" with its categories and professions, the pictures of the profession
// chooser and its sliders, the figure of the looks screen with its clothes, hair and beards in grey for the hues to
// colour, and the map of the start cities.

#include "sampledata/content/pregame_creation.h"
#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

// A record's picture is its art number; the next number shows while its button is pressed.
struct Profession {
    // The key by which a category's Children line refers to its professions, as "fighter, archer"
    // does. Renaming a profession means changing that line too.
    const char* pName;
    // Used twice: in quotes as the TrueName in "prof.txt", and as the label in
    // ProfessionSectionTexts.
    const char* pLabel;
    // Does not go into "prof.txt"; it reaches the screen through ProfessionSectionTexts.
    const char* pDescription;
    const char* pSymbol;
    Colour tint;
    // Must end in a line break, since "End" is appended directly after it. Each ready-made
    // profession shares out 65 stat points and 100 skill points: the fighter has 40 + 15 + 10 and
    // 50 + 30 + 20.
    const char* pBody; // the lines between Gump and the record's close
};

// ProfessionFile and AddChooserArt both count from here, two numbers a record, so the nine records
// take 5550 to 5567. The two must keep the same step and order, or the file names the wrong
// pictures.
constexpr int kFirstProfessionArt = 5550;

// Categories first, then their professions. Label k is entry k + 1 of the section; label 0 is the advanced form's.
const Profession kProfessions[] = {
    {"warrior", "Warrior", "Those who live by strength of arm: soldiers, guards and hunters.", "⚔", palette::kRed,
     "TopLevel true\nType Category\nChildren fighter, archer\n"},
    {"crafter", "Crafter", "Makers of the town's goods, from horseshoes to fine cloaks.", "⚒", palette::kWood,
     "TopLevel true\nType Category\nChildren smith, tailor\n"},
    {"scholar", "Scholar", "Readers of old books and menders of the sick.", "✦", palette::kBlue,
     "TopLevel true\nType Category\nChildren mage, healer\n"},
    {"fighter", "Fighter", "Trained with sword and shield. Strong, and hard to bring down.", "⚔", palette::kRed,
     "Type Profession\nStat Str 40\nStat Dex 15\nStat Int 10\n"
     "Skill Swordsmanship 50\nSkill Tactics 30\nSkill Parrying 20\n"},
    {"archer", "Archer", "Quick of eye and hand; strikes from afar with the bow.", "➶", palette::kGreen,
     "Type Profession\nStat Str 20\nStat Dex 35\nStat Int 10\n"
     "Skill Archery 50\nSkill Bowcraft 30\nSkill Tactics 20\n"},
    {"smith", "Blacksmith", "Works iron at the forge of the market square.", "⚒", palette::kIron,
     "Type Profession\nStat Str 35\nStat Dex 20\nStat Int 10\n"
     "Skill Blacksmith 50\nSkill Mining 30\nSkill ArmsLore 20\n"},
    {"tailor", "Tailor", "Cuts and sews the clothes that the town wears.", "✂", palette::kPurple,
     "Type Profession\nStat Str 15\nStat Dex 30\nStat Int 20\n"
     "Skill Tailoring 50\nSkill Tinkering 25\nSkill Cooking 25\n"},
    {"mage", "Mage", "Casts spells from a book, and knows the minds of others.", "✦", palette::kBlue,
     "Type Profession\nStat Str 10\nStat Dex 15\nStat Int 40\n"
     "Skill Magery 50\nSkill EvaluateIntelligence 30\nSkill Meditation 20\n"},
    {"healer", "Healer", "Binds wounds and knows the body well.", "✚", palette::kGreen,
     "Type Profession\nStat Str 15\nStat Dex 20\nStat Int 30\n"
     "Skill Healing 50\nSkill Anatomy 30\nSkill SpiritSpeak 20\n"},
};

// Writes one Begin-to-End block for each record, in table order. The Desc and Gump numbers come
// from the position in the table, so inserting a record renumbers those after it, and the texts
// and pictures follow because they are made from the same table.
std::string ProfessionFile()
{
    std::string text = "; The ready-made professions of a new character.\n";
    int desc = 0;
    int art = kFirstProfessionArt;
    for (const Profession& each : kProfessions) {
        text += "Begin\nName " + std::string(each.pName) + "\nTrueName \"" + each.pLabel + "\"\n";
        // The crafter, second in the table, gets Desc 1 and Gump 5552.
        text += "Desc " + std::to_string(desc++) + "\nGump " + std::to_string(art) + "\n" + each.pBody + "End\n\n";
        // Steps over the pressed picture, which takes the odd offset.
        art += 2;
    }
    return text;
}

constexpr Size kPicture{68, 30};

Canvas ProfessionPicture(const Profession& each, bool pressed)
{
    Canvas picture = Icon(kPicture, each.pSymbol, pressed ? Shade(each.tint, 0.7f) : each.tint);
    return picture;
}

Canvas Banner()
{
    Canvas banner({440, 34});
    Grain(banner, banner.bounds(), palette::kDarkWood);
    Bevel(banner, banner.bounds(), Relief::Raised, 2);
    // The lettering is laid out in the part right of x 170; the first 170 pixels show only the
    // wood.
    DrawLabel(banner, {170, 0, 440, 34}, "Choose a profession",
              {.typeface = Typeface::SerifBold, .size = 16, .colour = palette::kGold, .shadow = palette::kInk});
    return banner;
}

// Paints one whole track and cuts the slider's pieces from it, so that their edges meet without a
// seam.
void AddSliderArt(DataSet& set)
{
    constexpr int kTrackHeight = 16;
    Canvas track({101, kTrackHeight});
    track.Fill({0, 5, 101, 11}, palette::kDarkWood);
    track.Fill({1, 6, 100, 10}, palette::kSlate);
    set.AddGump(213, track.Cropped({0, 0, 10, kTrackHeight}));
    // Any stretch between the end caps looks the same in every column, so this piece of 27 pixels
    // can be repeated to make a longer track. The caps are 10 wide each and hold the dark edge at
    // the track's ends.
    set.AddGump(214, track.Cropped({10, 0, 37, kTrackHeight}));
    set.AddGump(215, track.Cropped({91, 0, 101, kTrackHeight}));
    // As tall as the track's pieces, so both can be placed at the same y.
    Canvas thumb({5, kTrackHeight}, palette::kGold);
    thumb.Frame(thumb.bounds(), palette::kDarkWood);
    set.AddGump(216, thumb);
}

void AddChooserArt(DataSet& set)
{
    // Runs in step with ProfessionFile: the normal picture lands on the number written after Gump,
    // the pressed one on the number after it. The crafter's are 5552 and 5553.
    int art = kFirstProfessionArt;
    for (const Profession& each : kProfessions) {
        set.AddGump(art++, ProfessionPicture(each, false));
        set.AddGump(art++, ProfessionPicture(each, true));
    }
    set.AddGump(5504, Icon(kPicture, "★", palette::kGold));
    set.AddGump(5506, Icon(kPicture, "★", Shade(palette::kGold, 0.7f)));
    set.AddGump(5545, Canvas(kPicture)); // the place of the picture that leads back
    set.AddGump(1419, Banner());
    // The back button's own picture (4506) is the quest pointer's arrow that points left; under the pointer and
    // pressed it is a left arrow of the same size.
    for (const auto& [arrowArt, fill] :
         {std::pair{4509, Mix(palette::kGold, palette::kWhite, 0.4f)}, std::pair{4510, Shade(palette::kGold, 0.7f)}}) {
        Canvas arrow({31, 31});
        // The tip is at the left, at 2, 15, and the outline is the same above and below y 15: the
        // head reaches from 4 to 26, the shaft from 11 to 19.
        arrow.Polygon({{2, 15}, {13, 4}, {13, 11}, {28, 11}, {28, 19}, {13, 19}, {13, 26}}, fill);
        arrow.Outline(palette::kInk);
        set.AddGump(arrowArt, arrow);
    }
    AddSliderArt(set);
}

// The figure stands in a picture of this size at the preview's anchor.
constexpr Size kDoll{230, 300};
// The figure, its clothes, hair and beards are all measured from this line, x 115, so that they
// stay symmetric and fit one another when laid at the same corner.
constexpr int kMiddle = kDoll.width / 2;
constexpr Colour kFlesh = Rgb(0xB8B8B8);
constexpr Colour kCloth = Rgb(0xA8A8A8);
// The darkest of the greys: the rim of every piece, and the strip at the shirt's neck.
constexpr Colour kFold = Rgb(0x686868);
constexpr Colour kHair = Rgb(0x989898);

// Both figures share the head, the hips and the legs; only the shoulders differ, and the arms and
// hands hang from them. The torso tapers from the shoulders to 28 on either side of the middle.
Canvas Body(bool female)
{
    Canvas body(kDoll);
    const int shoulder = female ? 30 : 36;
    body.Ellipse({kMiddle - 20, 20, kMiddle + 20, 68}, kFlesh);
    body.Fill({kMiddle - 7, 64, kMiddle + 7, 82}, kFlesh);
    body.Polygon({{kMiddle - shoulder, 80}, {kMiddle + shoulder, 80}, {kMiddle + 28, 172}, {kMiddle - 28, 172}},
                 kFlesh);
    for (const int side : {-1, 1}) {
        // The arm starts 4 pixels inside the shoulder so that it overlaps the torso, and slants
        // outward. The man's on the right runs from x 147 to x 163, and the hand is centred on
        // that lower end.
        body.Line({kMiddle + side * (shoulder - 4), 86}, {kMiddle + side * (shoulder + 12), 168}, kFlesh, 14);
        body.Ellipse({kMiddle + side * (shoulder + 12) - 8, 164, kMiddle + side * (shoulder + 12) + 8, 184}, kFlesh);
        // On the left side the products are negative and swap the order of the two edges, so min
        // and max put the smaller first: the legs are 89 to 111 and 119 to 141.
        body.Fill({std::min(kMiddle + side * 4, kMiddle + side * 26), 170,
                   std::max(kMiddle + side * 4, kMiddle + side * 26), 280},
                  kFlesh);
    }
    // Comes after all the shapes, so the rim runs around the whole figure and not around each
    // limb.
    body.Outline(kFold);
    return body;
}

// Holds what has its own colours instead of grey: the eyes, the mouth and, despite the name, the
// feet. None of these depends on the shoulders, so one picture fits both figures.
Canvas Face()
{
    Canvas face(kDoll);
    face.Fill({kMiddle - 10, 38, kMiddle - 5, 42}, palette::kInk);
    face.Fill({kMiddle + 5, 38, kMiddle + 10, 42}, palette::kInk);
    face.Line({kMiddle - 6, 55}, {kMiddle + 6, 55}, palette::kBrick, 2);
    // The feet start at y 278, 2 pixels above the end of the legs, so that no gap shows between
    // them.
    for (const int side : {-1, 1})
        face.Fill({std::min(kMiddle + side * 4, kMiddle + side * 30), 278,
                   std::max(kMiddle + side * 4, kMiddle + side * 30), 290},
                  palette::kLeather);
    return face;
}

// A flared skirt for the woman, which ends at y 258 and leaves the shins bare, and trousers for
// the man. Both start at y 160, above the shirt's hem at 168, so the two garments overlap at the
// waist.
Canvas Legs(bool female)
{
    Canvas legs(kDoll);
    if (female) {
        legs.Polygon({{kMiddle - 28, 160}, {kMiddle + 28, 160}, {kMiddle + 46, 258}, {kMiddle - 46, 258}}, kCloth);
    } else {
        legs.Fill({kMiddle - 30, 160, kMiddle - 2, 276}, kCloth);
        legs.Fill({kMiddle + 2, 160, kMiddle + 30, 276}, kCloth);
        // Closes the 4-pixel gap between the trouser legs from the waist down to y 180.
        legs.Fill({kMiddle - 30, 160, kMiddle + 30, 180}, kCloth);
    }
    legs.Outline(kFold);
    return legs;
}

Canvas Shirt(bool female)
{
    Canvas shirt(kDoll);
    // 2 more than the body's shoulders, 30 and 36, so that the cloth covers them. A change to
    // either figure's width in Body has to be repeated here.
    const int shoulder = female ? 32 : 38;
    shirt.Polygon({{kMiddle - shoulder, 78}, {kMiddle + shoulder, 78}, {kMiddle + 30, 168}, {kMiddle - 30, 168}},
                  kCloth);
    for (const int side : {-1, 1})
        shirt.Line({kMiddle + side * (shoulder - 4), 84}, {kMiddle + side * (shoulder + 8), 134}, kCloth, 18);
    shirt.Fill({kMiddle - 4, 80, kMiddle + 4, 96}, kFold);
    shirt.Outline(kFold);
    return shirt;
}

// Each style is a few shapes around the head, whose top is at y 20 and whose sides are 20 from the middle.
enum class Cut { Short, Long, PonyTail, Mohawk, Pageboy, Topknot, Curly, Receding, TwoTails, Buns };

// Draws one style for either figure, as the head is the same on both. The cases cover every Cut; a
// new one without a case would come out as an empty picture.
Canvas Hair(Cut cut)
{
    Canvas hair(kDoll);
    // Reaches 2 pixels past the head on each side and 6 above it. The styles with a full head of
    // hair start from this cap and add to it.
    const Rect crown{kMiddle - 22, 14, kMiddle + 22, 40};
    switch (cut) {
    case Cut::Short:
        hair.Ellipse(crown, kHair);
        break;
    case Cut::Long:
        hair.Ellipse(crown, kHair);
        hair.Fill({kMiddle - 24, 26, kMiddle - 16, 110}, kHair);
        hair.Fill({kMiddle + 16, 26, kMiddle + 24, 110}, kHair);
        break;
    case Cut::PonyTail:
        hair.Ellipse(crown, kHair);
        hair.Line({kMiddle + 18, 30}, {kMiddle + 34, 96}, kHair, 9);
        break;
    case Cut::Mohawk:
        hair.Fill({kMiddle - 5, 6, kMiddle + 5, 40}, kHair);
        break;
    case Cut::Pageboy:
        hair.Ellipse(crown, kHair);
        hair.Fill({kMiddle - 24, 26, kMiddle - 16, 66}, kHair);
        hair.Fill({kMiddle + 16, 26, kMiddle + 24, 66}, kHair);
        break;
    case Cut::Topknot:
        hair.Ellipse({kMiddle - 20, 18, kMiddle + 20, 34}, kHair);
        hair.Ellipse({kMiddle - 9, 0, kMiddle + 9, 20}, kHair);
        break;
    case Cut::Curly:
        // Five overlapping curls, which sink toward the sides to follow the head. With
        // whole-number division x * x / 60 gives 6, 1, 0, 1, 6, so their tops lie at y 16, 11, 10,
        // 11 and 16.
        for (int x = -20; x <= 20; x += 10)
            hair.Ellipse({kMiddle + x - 8, 10 + (x * x) / 60, kMiddle + x + 8, 28 + (x * x) / 60}, kHair);
        break;
    // No cap: only a strip on each side of the head, and the top stays bare.
    case Cut::Receding:
        hair.Fill({kMiddle - 22, 30, kMiddle - 16, 50}, kHair);
        hair.Fill({kMiddle + 16, 30, kMiddle + 22, 50}, kHair);
        break;
    case Cut::TwoTails:
        hair.Ellipse(crown, kHair);
        hair.Line({kMiddle - 20, 34}, {kMiddle - 36, 100}, kHair, 8);
        hair.Line({kMiddle + 20, 34}, {kMiddle + 36, 100}, kHair, 8);
        break;
    case Cut::Buns:
        hair.Ellipse(crown, kHair);
        hair.Ellipse({kMiddle - 34, 14, kMiddle - 16, 32}, kHair);
        hair.Ellipse({kMiddle + 16, 14, kMiddle + 34, 32}, kHair);
        break;
    }
    hair.Outline(kFold);
    return hair;
}

enum class Beard { Goatee, Long, Short, Moustache, ShortAndMoustache, LongAndMoustache, Vandyke };

// Builds a beard from parts: an optional moustache and at most one shape for the chin. Each test
// below names the styles that have its part, so a new style must be added to every test that
// applies. The Vandyke, for instance, passes two and gets the moustache and the goatee.
Canvas FacialHair(Beard beard)
{
    Canvas picture(kDoll);
    const bool moustache = beard == Beard::Moustache || beard == Beard::ShortAndMoustache ||
                           beard == Beard::LongAndMoustache || beard == Beard::Vandyke;
    // Lies just above the mouth, which Face draws at y 55; the goatee starts just below it, at y
    // 58.
    if (moustache)
        picture.Fill({kMiddle - 9, 49, kMiddle + 9, 53}, kHair);
    if (beard == Beard::Goatee || beard == Beard::Vandyke)
        picture.Polygon({{kMiddle - 6, 58}, {kMiddle + 6, 58}, {kMiddle, 74}}, kHair);
    if (beard == Beard::Short || beard == Beard::ShortAndMoustache)
        picture.Polygon({{kMiddle - 19, 46}, {kMiddle + 19, 46}, {kMiddle + 12, 70}, {kMiddle - 12, 70}}, kHair);
    if (beard == Beard::Long || beard == Beard::LongAndMoustache)
        picture.Polygon({{kMiddle - 19, 46}, {kMiddle + 19, 46}, {kMiddle + 8, 100}, {kMiddle - 8, 100}}, kHair);
    picture.Outline(kFold);
    return picture;
}

struct Styled {
    // The numbers do not follow the order of Cut, so each pairing is written out.
    int art;
    Cut cut;
};
constexpr Styled kFemaleHair[] = {
    {1847, Cut::Short},   {1842, Cut::Long},  {1845, Cut::PonyTail}, {1843, Cut::Mohawk},   {1844, Cut::Pageboy},
    {1840, Cut::Topknot}, {1839, Cut::Curly}, {1846, Cut::Receding}, {1836, Cut::TwoTails}, {1841, Cut::Buns}};
// The same pictures as the women's under other numbers, except that there are no buns here.
constexpr Styled kMaleHair[] = {{1875, Cut::Short},  {1876, Cut::Long},     {1879, Cut::PonyTail},
                                {1877, Cut::Mohawk}, {1871, Cut::Pageboy},  {1874, Cut::Topknot},
                                {1873, Cut::Curly},  {1880, Cut::Receding}, {1870, Cut::TwoTails}};
constexpr std::pair<int, Beard> kBeards[] = {{1881, Beard::Goatee},
                                             {1883, Beard::Long},
                                             {1885, Beard::Short},
                                             {1884, Beard::Moustache},
                                             {1886, Beard::ShortAndMoustache},
                                             {1882, Beard::LongAndMoustache},
                                             {1887, Beard::Vandyke}};

// The name is typed over a light strip, from a little above its top edge.
Canvas NameBar(int width)
{
    Canvas bar({width, 24});
    Well(bar, bar.bounds(), Shade(palette::kParchment, 1.1f));
    bar.Frame(bar.bounds(), palette::kDarkWood);
    return bar;
}

// Adds the looks screen's frame, backdrop, name bar and buttons, then the figure's layers. Those
// layers and the backdrop all have the size kDoll, so they line up when drawn at one corner.
void AddLooksArt(DataSet& set)
{
    // The middle piece is the hue pickers' background, which the hue art provides.
    constexpr int kSharedMiddle = 3604;
    int art = 3600;
    // The left panel's captions are light and the right panel's dark, on the same art: a mid-tone stone reads for both.
    for (const Canvas& piece : NinePieces(Panel({151, 310}, Shade(palette::kStone, 0.88f)), {20, 20})) {
        if (art != kSharedMiddle)
            set.AddGump(art, piece);
        // Counts the skipped middle piece as well, so that the pieces after it keep their numbers,
        // from 3605 on.
        ++art;
    }
    Canvas backdrop(kDoll);
    Well(backdrop, backdrop.bounds(), Shade(palette::kParchment, 0.9f));
    set.AddGump(1800, backdrop);
    Canvas ornament({150, 6});
    ornament.Fill({0, 2, 150, 4}, palette::kGold);
    ornament.Ellipse({69, 0, 81, 6}, palette::kGold);
    set.AddGump(1801, ornament);
    const Canvas bar = NameBar(230);
    // The bar is cut into ends of 7 pixels and a middle of 216, which add up to the full 230. The
    // ends carry the frame's sides; the middle has only its top and bottom.
    set.AddGump(1802, bar.Cropped({0, 0, 7, bar.height()}));
    set.AddGump(1803, bar.Cropped({7, 0, 223, bar.height()}));
    set.AddGump(1804, bar.Cropped({223, 0, 230, bar.height()}));
    set.AddButton({.normal = 1808, .pressed = 1810, .hover = 1809}, {80, 24}, "Male ⇄");
    set.AddButton({.normal = 1805, .pressed = 1807, .hover = 1806}, {80, 24}, "Female ⇄");

    set.AddGump(1889, Body(false));
    set.AddGump(1888, Body(true));
    // The same picture under two numbers, one for each figure.
    set.AddGump(1890, Face());
    set.AddGump(1891, Face());
    set.AddGump(1848, Legs(false));
    set.AddGump(1892, Legs(true));
    set.AddGump(1849, Shirt(false));
    set.AddGump(1812, Shirt(true));
    for (const Styled& style : kFemaleHair)
        set.AddGump(style.art, Hair(style.cut));
    for (const Styled& style : kMaleHair)
        set.AddGump(style.art, Hair(style.cut));
    for (const auto& [number, beard] : kBeards)
        set.AddGump(number, FacialHair(beard));
}

// Water fills the whole picture first, then the land and a darker patch within it; the frame and
// the sunken edge come last so that nothing paints over them.
Canvas WorldMap()
{
    Canvas map({380, 400});
    Grain(map, map.bounds(), palette::kWater);
    map.Polygon({{30, 40}, {200, 20}, {350, 70}, {360, 220}, {300, 360}, {140, 380}, {30, 300}, {60, 180}},
                palette::kGrass);
    map.Polygon({{210, 230}, {280, 240}, {260, 300}, {200, 290}}, Shade(palette::kGrass, 0.8f));
    map.Frame(map.bounds(), palette::kDarkWood);
    Bevel(map, map.bounds(), Relief::Sunken, 2);
    return map;
}

void AddMapArt(DataSet& set)
{
    set.AddGump(5528, WorldMap());
    Canvas marker({9, 9});
    marker.Ellipse(marker.bounds(), palette::kInk);
    // An inset of 2 on each side leaves 5 of the 9 pixels for the centre, with a dark ring around
    // it. The selected marker differs only in its centre, so swapping the two does not shift the
    // spot on the map.
    marker.Ellipse(Inset(marker.bounds(), 2), palette::kStone);
    set.AddGump(1209, marker);
    Canvas selected({9, 9});
    selected.Ellipse(selected.bounds(), palette::kInk);
    selected.Ellipse(Inset(selected.bounds(), 2), palette::kGold);
    set.AddGump(1210, selected);
}

void AddCreationArt(DataSet& set)
{
    // The Gump numbers in this file refer to the pictures that AddChooserArt adds next; changing
    // the table changes both.
    set.AddFile("prof.txt", ProfessionFile());
    AddChooserArt(set);
    AddLooksArt(set);
    AddMapArt(set);
}

const Contribution kCreationArt("pregame_creation", AddCreationArt);

} // namespace

// The order is fixed, as texts are found by position: "Advanced" at 0, the nine labels at 1 to 9,
// the end entry at 10, two explanations at 11 and 12, and the descriptions at 13 to 21. The
// crafter, record 1, has its label at 2 and its description at 14. Another profession moves
// everything after the labels.
std::vector<std::string> ProfessionSectionTexts()
{
    std::vector<std::string> texts = {"Advanced"};
    for (const Profession& each : kProfessions)
        texts.emplace_back(each.pLabel);
    texts.emplace_back(""); // the labels end here
    texts.emplace_back("Choose what your character has learnt before coming to town. A category leads to its "
                       "professions; the advanced form lets you set everything yourself.");
    texts.emplace_back("Set the three stats and pick three different skills, each with its share.");
    // Goes through the table in the same order as the labels, categories included, so that record
    // k has its description at k + 13.
    for (const Profession& each : kProfessions)
        texts.emplace_back(each.pDescription);
    return texts;
}

// A question, then three entries for each city: the ".END" mark, the name and the description.
// City k, counted from 0, has its name at 3k + 2, so Zorlan, city 2, is at 8. The mark stands
// before each city and not after the last one.
std::vector<std::string> CitySectionTexts()
{
    return {
        "Where will you begin?",
        ".END",
        "Harrowgate",
        "A walled town of the western moors, at the end of the old road.",
        ".END",
        "Wyndholm",
        "A windy harbour in the north, where the fishing boats come in.",
        ".END",
        "Zorlan",
        "The market town by the water, where most travellers begin.",
        ".END",
        "Saltmarsh",
        "Salt pans and reed houses on the eastern shore.",
        ".END",
        "Fenwick",
        "A village of farmers on the edge of the southern fens.",
        ".END",
        "Coldbrook",
        "A mill town on a cold, quick stream.",
        ".END",
        "Emberfall",
        "A mining camp under the smoking hills of the far south.",
        ".END",
        "Thornvale",
        "A quiet valley of hedges and orchards.",
        ".END",
        "Greyhaven",
        "An old keep over a grey bay, home of scholars.",
    };
}

} // namespace sample
