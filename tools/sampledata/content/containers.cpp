// The pictures that container windows show their contents on, the backpack's icon, a pouch and a game board to keep
// in the backpack with their pieces, and the window that asks how many of a stack to take.

#include "sampledata/content/containers.h"
#include "sampledata/kit/contribution.h"
#include "sampledata/kit/iso.h"
#include "sampledata/kit/painters.h"
#include "sampledata/kit/text.h"

namespace sample {
namespace {

constexpr int kMargin = 14; // of a picture round the area that items lie in

struct Opening {
    int art;
    Rect items; // the area that items lie in, as the client knows it
    Colour body;
    const char* pName;
};

// Every picture that a container window can show, each a little larger than its item area.
constexpr Opening kOpenings[] = {
    {7, {30, 30, 270, 170}, palette::kWood, "cupboard"},      {9, {20, 85, 124, 196}, palette::kLeather, "bag"},
    {61, {29, 34, 137, 128}, Rgb(0x9C6A3C), "pouch"},         {62, {33, 36, 142, 148}, palette::kWood, "box"},
    {63, {19, 47, 182, 123}, palette::kStone, "chest"},       {64, {16, 38, 152, 125}, palette::kDarkWood, "crate"},
    {65, {35, 38, 145, 116}, palette::kIron, "strongbox"},    {66, {18, 105, 162, 178}, palette::kWood, "barrel"},
    {67, {16, 51, 184, 124}, palette::kDarkWood, "trunk"},    {68, {20, 10, 170, 100}, palette::kWood, "drawer"},
    {71, {16, 10, 148, 138}, palette::kStone, "shelf"},       {72, {16, 10, 154, 94}, palette::kWood, "bookcase"},
    {73, {18, 105, 162, 178}, palette::kWood, "keg"},         {74, {18, 105, 162, 178}, palette::kDarkWood, "cask"},
    {75, {16, 51, 184, 124}, palette::kWood, "coffer"},       {76, {46, 74, 196, 184}, palette::kIron, "safe"},
    {77, {76, 12, 140, 68}, palette::kStone, "basket"},       {78, {24, 96, 196, 152}, palette::kWood, "armoire"},
    {79, {24, 96, 196, 152}, palette::kDarkWood, "wardrobe"}, {81, {16, 10, 154, 94}, palette::kWood, "cabinet"},
    {82, {0, 0, 110, 62}, palette::kParchment, "tray"},
};

constexpr Colour kInside = Rgb(0x54402C);

// A body with a bevelled rim, the opening where the items lie, and the container's name above it.
Canvas ContainerPicture(const Opening& opening)
{
    const Rect& items = opening.items;
    Canvas picture({items.right + kMargin, items.bottom + kMargin}, palette::kClear);
    const Rect body{std::max(items.left - kMargin, 0), std::max(items.top - kMargin - 12, 0), picture.width(),
                    picture.height()};
    Grain(picture, body, opening.body);
    Bevel(picture, body, Relief::Raised, 2);
    picture.Frame(body, palette::kInk);
    Grain(picture, items, kInside);
    Bevel(picture, items, Relief::Sunken);
    if (items.top - body.top >= 14)
        DrawLabel(picture, {body.left, body.top + 2, body.right, items.top - 1}, opening.pName, kLightLettering);
    return picture;
}

// The backpack: a rounded sack with a flap, its opening, and the button that folds it away.
Canvas BackpackPicture()
{
    constexpr Rect kItems = kBackpackItems;
    Canvas picture(kBackpackSize, palette::kClear);
    picture.Ellipse({8, 20, kBackpackSize.width - 4, kBackpackSize.height}, Shade(palette::kLeather, 0.7f));
    picture.Ellipse({10, 22, kBackpackSize.width - 6, kBackpackSize.height - 2}, palette::kLeather);
    picture.Fill({30, 4, 176, 56}, Shade(palette::kLeather, 1.15f)); // the flap
    picture.Frame({30, 4, 176, 56}, palette::kDarkWood);
    DrawLabel(picture, {30, 8, 176, 30}, "Backpack", kLightLettering);
    picture.Fill({96, 44, 110, 62}, palette::kGold); // the buckle
    picture.Fill(kItems, kInside);
    Bevel(picture, kItems, Relief::Sunken, 2);
    const Rect button{kMinimiseButton.left, kMinimiseButton.top, kMinimiseButton.right + 1, kMinimiseButton.bottom + 1};
    picture.Draw(Button(button.size(), "–"), button.corner());
    return picture;
}

Canvas BackpackIcon()
{
    Canvas icon({40, 40}, palette::kClear);
    icon.Ellipse({2, 8, 38, 40}, Shade(palette::kLeather, 0.7f));
    icon.Ellipse({4, 10, 36, 38}, palette::kLeather);
    icon.Fill({10, 2, 30, 16}, Shade(palette::kLeather, 1.15f));
    icon.Frame({10, 2, 30, 16}, palette::kDarkWood);
    icon.Fill({18, 12, 22, 18}, palette::kGold);
    return icon;
}

// Two eyes in the bag's dark, open and shut by turns.
Canvas Eyes(bool open)
{
    Canvas eyes({24, 10}, palette::kClear);
    for (const int x : {2, 14}) {
        if (open)
            eyes.Ellipse({x, 1, x + 8, 9}, palette::kFlame);
        else
            eyes.Fill({x, 4, x + 8, 6}, Shade(palette::kFlame, 0.6f));
    }
    return eyes;
}

// A board of squares, and one of plain wood; the window of the first is taller by a strip above the picture.
Canvas BoardPicture(Size size, bool squares)
{
    Canvas picture(size, palette::kDarkWood);
    Bevel(picture, picture.bounds(), Relief::Raised, 3);
    const int side = (std::min(size.width, size.height) - 24) / 8;
    const Point corner{(size.width - side * 8) / 2, (size.height - side * 8) / 2};
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const bool dark = squares && (row + column) % 2 != 0;
            picture.Fill(Rect::At(corner + Point{column * side, row * side}, {side, side}),
                         dark ? Shade(palette::kWood, 0.6f) : palette::kParchment);
        }
    }
    return picture;
}

Canvas Piece(Colour colour, bool crowned)
{
    Canvas piece({22, 22}, palette::kClear);
    piece.Ellipse({1, 3, 21, 21}, Shade(colour, 0.6f));
    piece.Ellipse({1, 1, 21, 19}, colour);
    if (crowned)
        piece.Polygon({{6, 12}, {6, 6}, {9, 9}, {11, 5}, {13, 9}, {16, 6}, {16, 12}}, palette::kGold);
    return piece;
}

Canvas StackWindow()
{
    Canvas window = Panel(kStackWindowSize);
    Well(window, {24, 37, 96, 61}); // the amount, and the caret under its base line, clear of the frame
    const int track = kSliderTop + 8;
    window.Fill({kSliderLeft, track - 2, kSliderEnd, track + 2}, palette::kDarkWood);
    Bevel(window, {kSliderLeft, track - 2, kSliderEnd, track + 2}, Relief::Sunken);
    return window;
}

// The pouch lies on the ground or in a bag as a small drawstring sack.
Canvas PouchItem()
{
    Canvas picture = ItemPicture(12);
    const Point foot = Project(picture, {0.5f, 0.5f, 0});
    picture.Ellipse({foot.x - 6, foot.y - 10, foot.x + 7, foot.y + 2}, Rgb(0x9C6A3C));
    picture.Line(foot + Point{-3, -9}, foot + Point{3, -9}, palette::kGold);
    return picture;
}

Canvas BoardItem()
{
    Canvas picture = ItemPicture(6);
    IsoBox(picture, {0.2f, 0.2f, 0}, {0.8f, 0.8f, 1}, palette::kWood);
    for (const Spot square : {Spot{0.3f, 0.3f, 1}, Spot{0.5f, 0.5f, 1}, Spot{0.3f, 0.6f, 1}, Spot{0.6f, 0.3f, 1}})
        IsoBox(picture, square, {square.x + 0.1f, square.y + 0.1f, 1.1f}, palette::kParchment);
    return picture;
}

void AddContainers(DataSet& set)
{
    for (const Opening& opening : kOpenings)
        set.AddGump(opening.art, ContainerPicture(opening));
    set.AddGump(kBackpackArt, BackpackPicture());
    set.AddGump(kBackpackIconArt, BackpackIcon());
    set.AddGump(kBagEyesArt, Eyes(true));
    set.AddGump(kBagEyesArt + 1, Eyes(false));
    set.AddGump(kCheckersArt, BoardPicture({282, 210}, true));
    set.AddGump(kPlainBoardArt, BoardPicture({282, 210}, false));
    for (int piece = 0; piece < kPieceKinds; ++piece) {
        const Colour colour = piece % 2 == 0 ? palette::kWhite : palette::kRed;
        set.AddGump(kFirstPieceArt + piece, Piece(colour, piece >= 2));
    }

    set.AddGump(kStackWindowArt, StackWindow());
    set.AddButton({.normal = kStackOkayArt, .pressed = kStackOkayArt + 1}, {44, 22}, "OK");

    constexpr uint32_t kThing = TileFlag::ArticleA;
    set.AddItem(kPouchGraphic, {.name = "pouch%es%", .flags = kThing | TileFlag::Container, .weight = 1}, PouchItem());
    set.AddItem(kCheckersGraphic, {.name = "game board%s%", .flags = kThing | TileFlag::Container, .weight = 2},
                BoardItem());
    for (int piece = 0; piece < kPieceKinds; ++piece) {
        Canvas lying = ItemPicture(4);
        lying.Draw(Piece(piece % 2 == 0 ? palette::kWhite : palette::kRed, piece >= 2).Cropped({0, 0, 22, 22}),
                   Project(lying, {0.5f, 0.5f, 0}) - Point{11, 16});
        set.AddItem(kFirstPieceGraphic + piece, {.name = "game piece%s%", .flags = kThing, .weight = 1}, lying);
    }
}

const Contribution kContainers("containers", AddContainers);

} // namespace
} // namespace sample
