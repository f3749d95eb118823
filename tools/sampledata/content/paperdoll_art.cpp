// The paperdoll window: its two backgrounds, the column of buttons on the player's own, the scrolls and the mailbag,
// and the doll itself: a man's and a woman's body seen from the front, and what people wear drawn to fit them. What
// takes a hue is grey; the bodies have skin of their own, as the figures in the world do.

#include "sampledata/content/town_plan.h"
#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

using namespace town;

// The window's parts have to fit inside these 248 by 312 pixels: the doll's well ends at x 180 and
// y 257, and the title's well starts below it at y 259.
constexpr Size kWindow{248, 312};
constexpr Size kDoll{172, 238}; // drawn at 8, 19 of the window
// Lowered applies this to each finished picture, so painters use coordinates without it. The feet
// end at y 230, and 230 + 8 = 238 is exactly kDoll's height: a larger drop would need a taller
// doll.
constexpr int kDropped = 8;     // the figure stands this far down, clear of the mailbag above it
constexpr Point kDollCorner{8, 19};
// A shirt's picture, for example, has the number 50000 + worn::Shirt. The two bodies stand outside
// this range, under their own small numbers.
constexpr int kPaperdollArt = 50000; // plus the animation of what is worn
constexpr int kManArt = 12;          // the body less 388
constexpr int kWomanArt = 13;

constexpr Colour kGrey = palette::kGrey;
constexpr Colour kShade = Shade(palette::kGrey, 0.78f);
constexpr Colour kDark = Shade(palette::kGrey, 0.55f);
constexpr Colour kOutline = Shade(palette::kGrey, 0.35f);
constexpr Colour kSkin = palette::kSkin;
constexpr Colour kSkinShade = Shade(palette::kSkin, 0.85f);

using Outline = std::vector<Point>;

// The body's landmarks, in the doll's own pixels.
const Outline kTorso{{56, 62}, {116, 62}, {108, 100}, {102, 132}, {70, 132}, {64, 100}};
// Left and right are the viewer's. The limbs mirror each other about x 86, the middle of the 172
// pixels: 30 on this arm answers to 142 on the other, and 30 + 142 = 172. Both arms start at the
// torso's shoulder corners, so moving a shoulder means changing the torso and an arm together, and
// then the clothes cut to fit them.
const Outline kLeftArm{{56, 62}, {44, 68}, {30, 142}, {40, 144}, {58, 86}};
const Outline kRightArm{{116, 62}, {128, 68}, {142, 142}, {132, 144}, {114, 86}};
const Outline kLeftLeg{{70, 128}, {86, 128}, {86, 150}, {82, 222}, {68, 222}, {66, 150}};
const Outline kRightLeg{{86, 128}, {102, 128}, {106, 150}, {104, 222}, {90, 222}, {86, 150}};
constexpr Rect kHead{70, 10, 102, 50};
constexpr Rect kNeck{80, 44, 92, 64};

void Shape(Canvas& doll, const Outline& outline, Colour colour)
{
    doll.Polygon(outline, colour);
}

// The edges of whatever has been painted, so that pieces stand apart from what lies behind them.
Canvas Outlined(Canvas doll)
{
    // The canvas comes in by value, so the rim goes on a copy and the caller's picture stays as it
    // was.
    doll.Outline(kOutline);
    return doll;
}

// Paints from back to front: the limbs in the darker skin first, then the torso over the tops of
// the arms and legs, which hides the joins, and the head over the upper end of the neck.
Canvas Body(bool woman)
{
    Canvas doll(kDoll);
    for (const Outline* pLimb : {&kLeftArm, &kRightArm, &kLeftLeg, &kRightLeg})
        Shape(doll, *pLimb, kSkinShade);
    Shape(doll, kTorso, kSkin);
    // The torso narrows from 44 wide at y 100 to 32 at y 132; this widens the same stretch from 44
    // to 52 for the hips.
    if (woman)
        Shape(doll, {{64, 100}, {108, 100}, {112, 132}, {60, 132}}, kSkin);
    doll.Fill(kNeck, kSkinShade);
    doll.Ellipse(kHead, kSkin);
    doll.Ellipse({26, 138, 42, 154}, kSkin); // hands
    doll.Ellipse({130, 138, 146, 154}, kSkin);
    doll.Fill({68, 222, 84, 230}, kSkinShade); // feet
    doll.Fill({88, 222, 106, 230}, kSkinShade);
    doll.Fill({78, 26, 82, 30}, palette::kInk); // eyes
    doll.Fill({90, 26, 94, 30}, palette::kInk);
    doll.Line({81, 40}, {91, 40}, Shade(palette::kRed, 0.8f));
    Canvas outlined = doll;
    // The rim is a dark skin tone here, not the grey one that Outlined gives the clothes.
    outlined.Outline(Shade(palette::kSkin, 0.45f));
    return outlined;
}

// Cut 4 pixels wider than the torso at each shoulder (52 against 56) and 4 longer at the hem, so
// that no skin shows around it. The sleeves end near y 110 and leave the forearms bare.
Canvas Shirt()
{
    Canvas doll(kDoll);
    Shape(doll, {{52, 60}, {120, 60}, {112, 100}, {106, 136}, {66, 136}, {60, 100}}, kGrey);
    Shape(doll, {{52, 60}, {40, 68}, {34, 108}, {46, 110}, {58, 84}}, kShade);
    Shape(doll, {{120, 60}, {132, 68}, {138, 108}, {126, 110}, {114, 84}}, kShade);
    doll.Line({86, 62}, {86, 134}, kDark);
    return Outlined(doll);
}

Canvas Trousers()
{
    Canvas doll(kDoll);
    // One outline makes both legs: the point at 86, 152 is the top of the gap between them, which
    // is 4 pixels wide at the hem.
    Shape(doll, {{66, 126}, {106, 126}, {110, 150}, {108, 220}, {88, 220}, {86, 152}, {84, 220}, {64, 220}, {62, 150}},
          kShade);
    return Outlined(doll);
}

Canvas Skirt()
{
    Canvas doll(kDoll);
    Shape(doll, {{64, 124}, {108, 124}, {124, 190}, {48, 190}}, kGrey);
    // Each fold leans outward to the left by 6 pixels on its way down, from x + 6 at the waist to
    // x at the hem.
    for (const int x : {66, 80, 92, 106})
        doll.Line({x + 6, 132}, {x, 188}, kShade);
    return Outlined(doll);
}

// The shoes start at y 214, above the trousers' hem at 220, so the two overlap and no ankle shows
// between them.
Canvas Shoes()
{
    Canvas doll(kDoll);
    doll.Fill({64, 214, 86, 230}, kDark);
    doll.Fill({86, 214, 110, 230}, kDark);
    return Outlined(doll);
}

Canvas Hat()
{
    Canvas doll(kDoll);
    doll.Ellipse({56, 8, 116, 22}, kShade);
    Shape(doll, {{72, 14}, {76, -2}, {96, -2}, {100, 14}}, kGrey);
    return Outlined(doll);
}

// The cap and the two locks at the temples are common to both lengths. The locks stop at x 74 and
// start again at x 98, clear of the eyes, which lie between 78 and 94. Long hair adds a strand on
// each side, down to just past the shoulders at y 62.
Canvas Hair(bool longHair)
{
    Canvas doll(kDoll);
    doll.Ellipse({68, 6, 104, 24}, kGrey);
    Shape(doll, {{68, 16}, {74, 14}, {73, 28}, {69, 26}}, kGrey);
    Shape(doll, {{104, 16}, {98, 14}, {99, 28}, {103, 26}}, kGrey);
    if (longHair) {
        Shape(doll, {{68, 16}, {74, 18}, {74, 64}, {62, 66}}, kGrey);
        Shape(doll, {{104, 16}, {98, 18}, {98, 64}, {110, 66}}, kGrey);
    }
    return Outlined(doll);
}

Canvas Beard()
{
    Canvas doll(kDoll);
    Shape(doll, {{72, 32}, {100, 32}, {96, 52}, {86, 58}, {76, 52}}, kGrey);
    return Outlined(doll);
}

Canvas HoodedRobe()
{
    Canvas doll(kDoll);
    Shape(doll, {{50, 58}, {122, 58}, {134, 226}, {38, 226}}, kGrey);
    Shape(doll, {{50, 58}, {36, 70}, {26, 140}, {44, 144}, {60, 90}}, kShade);
    Shape(doll, {{122, 58}, {136, 70}, {146, 140}, {128, 144}, {112, 90}}, kShade);
    // The hood is larger than the head on every side and goes on before the dark oval, which would
    // otherwise be painted over.
    doll.Ellipse({62, 2, 110, 60}, kShade);
    doll.Ellipse({72, 14, 100, 50}, kDark); // the face in the shadow of the hood
    doll.Line({86, 62}, {86, 224}, kShade);
    return Outlined(doll);
}

Canvas Cloak()
{
    Canvas doll(kDoll);
    Shape(doll, {{50, 56}, {122, 56}, {142, 200}, {30, 200}}, kShade);
    return Outlined(doll);
}

// Painted in steel and iron rather than grey. The man's and the woman's breastplate in kPieces
// both use this picture.
Canvas Breastplate()
{
    Canvas doll(kDoll);
    constexpr Colour kSteel = Mix(palette::kSteel, palette::kIron, 0.3f);
    Shape(doll, {{54, 60}, {118, 60}, {110, 100}, {104, 134}, {68, 134}, {62, 100}}, kSteel);
    doll.Ellipse({48, 56, 68, 76}, kSteel);
    doll.Ellipse({104, 56, 124, 76}, kSteel);
    doll.Line({86, 64}, {86, 130}, palette::kSteel, 2);
    doll.Line({66, 104}, {106, 104}, palette::kIron);
    return Outlined(doll);
}

// Placed around the hand at 130 to 146: the guard lies just above the middle of it, and the grip
// runs down through it.
Canvas Sword()
{
    Canvas doll(kDoll);
    Shape(doll, {{135, 60}, {141, 60}, {141, 136}, {135, 136}}, palette::kSteel);
    doll.Fill({128, 136, 148, 140}, palette::kGold);
    doll.Fill({136, 140, 140, 156}, palette::kLeather);
    return Outlined(doll);
}

// Covers the hand on the viewer's left. The torch and the great axe are held on that side too,
// each with its shaft through the hand's middle at about x 34.
Canvas Shield()
{
    Canvas doll(kDoll);
    Shape(doll, {{8, 110}, {44, 110}, {44, 150}, {26, 172}, {8, 150}}, palette::kBlue);
    Shape(doll, {{14, 116}, {38, 116}, {38, 148}, {26, 162}, {14, 148}}, palette::kSteel);
    doll.Fill({24, 118, 28, 158}, palette::kBlue);
    return Outlined(doll);
}

Canvas Torch()
{
    Canvas doll(kDoll);
    doll.Fill({31, 112, 37, 150}, palette::kWood);
    doll.Ellipse({26, 96, 42, 116}, palette::kFlame);
    doll.Ellipse({30, 102, 38, 114}, palette::kGold);
    return Outlined(doll);
}

Canvas GreatAxe()
{
    Canvas doll(kDoll);
    doll.Fill({32, 50, 37, 168}, palette::kWood);
    Shape(doll, {{36, 54}, {60, 44}, {60, 84}, {36, 74}}, palette::kSteel);
    return Outlined(doll);
}

Canvas Backpack()
{
    Canvas doll(kDoll);
    doll.Line({116, 64}, {148, 126}, palette::kDarkWood, 3); // the strap
    doll.Fill({140, 118, 168, 156}, palette::kLeather);
    doll.Fill({140, 118, 168, 126}, Shade(palette::kLeather, 0.8f));
    doll.Fill({152, 128, 156, 134}, palette::kGold);
    return Outlined(doll);
}

// Copies a finished piece onto a fresh canvas of the same size, 8 pixels further down. The lowest
// 8 rows of the piece have no room there, so painters must end by y 230. Bodies and clothes all
// pass through here; a piece that did not would sit 8 pixels too high on the body.
Canvas Lowered(const Canvas& piece)
{
    Canvas lowered(kDoll);
    lowered.Draw(piece, {0, kDropped});
    return lowered;
}

struct DollPiece {
    int animation;
    // A plain function pointer without arguments. Hair needs an argument, so its entries wrap the
    // call in lambdas that capture nothing, since only those convert to such a pointer.
    Canvas (*pPaint)();
};
// The order is no layer order: each entry becomes a picture of its own. A new garment needs a
// painter and an entry here.
const DollPiece kPieces[] = {
    {worn::Shirt, Shirt},
    {worn::Trousers, Trousers},
    {worn::Shoes, Shoes},
    {worn::Hat, Hat},
    {worn::ShortHair, [] { return Hair(false); }},
    {worn::LongHair, [] { return Hair(true); }},
    {worn::Beard, Beard},
    {worn::HoodedRobe, HoodedRobe},
    {worn::Cloak, Cloak},
    {worn::Sword, Sword},
    {worn::Shield, Shield},
    {worn::Torch, Torch},
    {worn::Skirt, Skirt},
    {worn::Breastplate, Breastplate},
    {worn::WomansBreastplate, Breastplate},
    {worn::GreatAxe, GreatAxe},
    {worn::Backpack, Backpack},
};

struct DollButton {
    // The normal face; AddWindow puts the pressed one at the next number and the hovered one after
    // that. Entries therefore lie at least 3 apart: Help takes 2031 to 2033, just past the
    // window's icon at 2030.
    int art;
    Point at;
    const char* pLabel;
};
constexpr Size kButton{58, 24};
constexpr DollButton kButtons[] = {
    {2031, {185, 44}, "Help"},     {2006, {185, 71}, "Options"}, {2009, {185, 98}, "Log Out"},
    {2012, {185, 124}, "Journal"}, {2015, {185, 151}, "Skills"}, {2018, {185, 179}, "Chat"},
    {2021, {185, 205}, "Peace"},   {2024, {185, 205}, "War"},    {2027, {185, 233}, "Status"},
};

Canvas Background(bool own)
{
    Canvas window = Panel(kWindow);
    Well(window, {kDollCorner.x, kDollCorner.y, kDollCorner.x + kDoll.width, kDollCorner.y + kDoll.height});
    // On the player's own window the title ends at 220 to leave room for the minimise button,
    // which runs from 223 to 245.
    Well(window, {34, 259, own ? 220 : 240, 294}); // the title
    if (own) {
        Canvas minimise = Button({22, 22}, "–", ButtonState::Normal, palette::kWood);
        window.Draw(minimise, {223, 258});
    }
    return window;
}

void AddWindow(DataSet& set)
{
    set.AddGump(2000, Background(true));
    set.AddGump(2001, Background(false));
    // Their width places the paperdoll at the right edge of the screen.
    for (const int edge : {10, 11})
        set.AddGump(edge, Panel({kWindow.width, 8}));
    set.AddGump(2030, Icon({72, 28}, "Paperdoll", palette::kWood));
    for (const DollButton& button : kButtons)
        set.AddButton({.normal = button.art, .pressed = button.art + 1, .hover = button.art + 2}, kButton,
                      button.pLabel);

    Canvas scroll({16, 20});
    scroll.Fill({2, 2, 14, 18}, palette::kParchment);
    // The wooden rods go over the parchment's ends and stand out 2 pixels on each side of it.
    scroll.Fill({0, 0, 16, 4}, palette::kWood);
    scroll.Fill({0, 16, 16, 20}, palette::kWood);
    scroll.Line({4, 8}, {11, 8}, palette::kInk);
    scroll.Line({4, 12}, {11, 12}, palette::kInk);
    set.AddGump(2002, scroll);

    for (const bool unread : {false, true}) {
        Canvas bag({22, 18});
        bag.Ellipse({0, 2, 22, 18}, palette::kLeather);
        bag.Fill({6, 0, 16, 5}, Shade(palette::kLeather, 0.8f));
        if (unread)
            bag.Ellipse({14, 0, 22, 8}, palette::kRed);
        set.AddGump(unread ? 4000 : 4001, Outlined(bag));
    }
}

// Every picture here has the doll's full size and the same drop, so drawing them at one shared
// corner lines them up without an offset for each.
void AddDoll(DataSet& set)
{
    set.AddGump(kManArt, Lowered(Body(false)));
    set.AddGump(kWomanArt, Lowered(Body(true)));
    for (const DollPiece& piece : kPieces)
        set.AddGump(kPaperdollArt + piece.animation, Lowered(piece.pPaint()));
}

void AddPaperdollArt(DataSet& set)
{
    AddWindow(set);
    AddDoll(set);
}

// Stands last because the body's outlines are vectors built at start-up, in the order they are
// defined: by the time this object is built, all that AddPaperdollArt reads exists.
const Contribution kPaperdoll("paperdoll_art", AddPaperdollArt);

} // namespace
} // namespace sample
