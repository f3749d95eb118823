// The art of the main menu: the picture behind the pre-game screens, the title strip, the emblem over the account
// form, and the row of pre-game buttons down the left side, each lettered with what it does.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr Size kScreen{640, 480};
constexpr int kHorizon = 300;
constexpr Rect kButtonColumn{6, 136, 120, 466};
constexpr Size kEmblemSize{192, 230};

// Evening sky over a line of hills, darkening toward the bottom, where the account form stands.
Canvas MenuPicture()
{
    Canvas picture(kScreen);
    const Colour sky = Rgb(0x6F8FC0);
    const Colour dusk = Rgb(0xE8B890);
    picture.Fill({0, 0, kScreen.width, kHorizon},
                 [&](Point at) { return Mix(sky, dusk, static_cast<float>(at.y) / kHorizon); });
    const Colour hills = Rgb(0x46603C);
    picture.Fill({0, 0, kScreen.width, kScreen.height}, [&](Point at) {
        const int ridge = kHorizon - 40 + static_cast<int>(24 * SmoothNoise(at.x / 90.0f, 0.5f, 7));
        if (at.y < ridge)
            return picture.at(at);
        return Shade(hills, 1.0f - 0.55f * (at.y - ridge) / (kScreen.height - ridge));
    });
    Well(picture, kButtonColumn, Shade(palette::kSlate, 0.9f));
    return picture;
}

Canvas TitleStrip()
{
    Canvas strip({300, 30});
    Grain(strip, strip.bounds(), palette::kDarkWood);
    Bevel(strip, strip.bounds(), Relief::Raised);
    TextStyle title = kLightLettering;
    title.typeface = Typeface::SerifBold;
    title.size = 18;
    DrawLabel(strip, strip.bounds(), "Zorlan Online", title);
    return strip;
}

// A shield with a tower on it, and the game's name below.
Canvas Emblem()
{
    Canvas emblem(kEmblemSize);
    const int middle = kEmblemSize.width / 2;
    const std::vector<Point> shield = {
        {middle - 70, 10}, {middle + 70, 10}, {middle + 70, 90}, {middle, 170}, {middle - 70, 90}};
    emblem.Polygon(shield, palette::kDarkWood);
    const std::vector<Point> face = {
        {middle - 62, 17}, {middle + 62, 17}, {middle + 62, 87}, {middle, 160}, {middle - 62, 87}};
    emblem.Polygon(face, palette::kBlue);
    emblem.Fill({middle - 18, 50, middle + 18, 120}, palette::kStone);
    for (int x = middle - 18; x < middle + 18; x += 12)
        emblem.Fill({x, 40, x + 7, 50}, palette::kStone);
    emblem.Fill({middle - 6, 96, middle + 6, 120}, palette::kInk);
    TextStyle name = kLightLettering;
    name.typeface = Typeface::SerifBold;
    name.size = 22;
    DrawLabel(emblem, {0, 178, kEmblemSize.width, 228}, "Zorlan Online", name);
    return emblem;
}

struct PreGameButton {
    ButtonArt art;
    Size size;
    std::string_view label;
};

// The large ones stand apart, the small ones in a row above the bottom edge.
constexpr PreGameButton kButtons[] = {
    {{.normal = 5519, .pressed = 5521, .hover = 5520}, {84, 50}, "Account\nweb site"},
    {{.normal = 5522, .pressed = 5524, .hover = 5523}, {84, 50}, "Register"},
    {{.normal = 5516, .pressed = 5518, .hover = 5517}, {84, 50}, "Manage\naccount"},
    {{.normal = 5510, .pressed = 5512, .hover = 5511}, {84, 22}, "Main menu"},
    {{.normal = 5507, .pressed = 5509, .hover = 5508}, {84, 22}, "Credits"},
    {{.normal = 5525, .pressed = 5527, .hover = 5526}, {84, 22}, "Support"},
    {{.normal = 5513, .pressed = 5515, .hover = 5514}, {80, 24}, "Exit"},
};

void AddMenuArt(DataSet& set)
{
    set.AddGump(5500, MenuPicture());
    set.AddGump(5536, TitleStrip());
    set.AddGump(1418, Emblem());
    for (const PreGameButton& button : kButtons)
        set.AddButton(button.art, button.size, button.label);
}

const Contribution kMenuArt("pregame_menu", AddMenuArt);

} // namespace
} // namespace sample
