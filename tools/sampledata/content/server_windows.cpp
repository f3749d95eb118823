// The art of the windows that the server opens: the picture menu, the text menu with its check boxes and buttons,
// and the pieces that the town's window of the server's own layout is made of (its page buttons, radio buttons and
// crest).

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr Size kPictureMenu{296, 130};
constexpr Rect kPictureRow{38, 45, 260, 94}; // a rim around the row that the client paints
constexpr Rect kNameField{37, 101, 259, 121};
constexpr Rect kLeftArrow{22, 61, 36, 80};
constexpr Rect kRightArrow{261, 61, 275, 80};
constexpr Size kSmallBox{16, 16};
constexpr Size kMenuButton{64, 22};

Canvas ArrowMark(Rect area, bool right)
{
    Canvas arrow(area.size());
    Grain(arrow, arrow.bounds(), palette::kWood);
    Bevel(arrow, arrow.bounds(), Relief::Raised);
    const int w = arrow.width() - 1;
    const int h = arrow.height() - 1;
    const std::vector<Point> corners = right ? std::vector<Point>{{3, 3}, {w - 3, h / 2}, {3, h - 3}}
                                             : std::vector<Point>{{w - 3, 3}, {3, h / 2}, {w - 3, h - 3}};
    arrow.Polygon(corners, palette::kInk);
    return arrow;
}

Canvas PictureMenu()
{
    Canvas menu = Panel(kPictureMenu);
    Well(menu, kPictureRow, palette::kSlate);
    Well(menu, kNameField);
    menu.Draw(ArrowMark(kLeftArrow, false), kLeftArrow.corner());
    menu.Draw(ArrowMark(kRightArrow, true), kRightArrow.corner());
    return menu;
}

Canvas CheckBox(bool ticked)
{
    Canvas box(kSmallBox);
    Well(box, box.bounds(), palette::kPlaster);
    box.Frame(box.bounds(), palette::kInk);
    if (ticked) {
        box.Line({3, 8}, {6, 12}, palette::kGreen, 2);
        box.Line({6, 12}, {12, 3}, palette::kGreen, 2);
    }
    return box;
}

Canvas RadioButton(bool on)
{
    Canvas radio(kSmallBox);
    radio.Ellipse(radio.bounds(), palette::kInk);
    radio.Ellipse(Inset(radio.bounds(), 1), palette::kPlaster);
    if (on)
        radio.Ellipse(Inset(radio.bounds(), 4), palette::kBlue);
    return radio;
}

void AddMenus(DataSet& set)
{
    set.AddGump(2320, PictureMenu());
    // The menus' frame (5100 to 5108) is the skill group window's.
    set.AddGump(5002, CheckBox(false));
    set.AddGump(5003, CheckBox(true));
    set.AddButton({.normal = 5200, .pressed = 5201}, kMenuButton, "Cancel");
    set.AddButton({.normal = 5042, .pressed = 5043}, kMenuButton, "Accept");
}

void AddLayoutPieces(DataSet& set)
{
    set.AddButton({.normal = 5220, .pressed = 5221}, kMenuButton, "Next ▶");
    set.AddButton({.normal = 5222, .pressed = 5223}, kMenuButton, "◀ Back");
    set.AddButton({.normal = 5224, .pressed = 5225}, kMenuButton, "Okay");
    set.AddButton({.normal = 5226, .pressed = 5227}, kMenuButton, "More…");
    set.AddGump(5230, RadioButton(false));
    set.AddGump(5231, RadioButton(true));
    set.AddGump(5240, Icon({40, 40}, "♜", palette::kGold));
}

void AddServerWindows(DataSet& set)
{
    AddMenus(set);
    AddLayoutPieces(set);
}

const Contribution kServerWindows("server_windows", AddServerWindows);

} // namespace
} // namespace sample
