// The art of the account form and of the arrows that move between the pre-game screens: the panel behind the
// fields, the check box, and the arrows on to the next screen and back.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr Size kArrow{30, 35};
constexpr Size kBackArrow{24, 35};
constexpr Size kCheckBox{16, 16};

Canvas Arrow(Size size, bool forward, ButtonState state, Colour face)
{
    return Button(size, forward ? "▶" : "◀", state, face);
}

Canvas CheckBox(bool ticked)
{
    Canvas box(kCheckBox);
    Well(box, box.bounds(), palette::kPlaster);
    box.Frame(box.bounds(), palette::kInk);
    if (ticked) {
        box.Line({3, 8}, {6, 12}, palette::kGreen, 2);
        box.Line({6, 12}, {12, 3}, palette::kGreen, 2);
    }
    return box;
}

void AddArrows(DataSet& set)
{
    constexpr struct {
        int first;
        Size size;
        bool forward;
        Colour face;
    } kArrows[] = {
        {5540, kArrow, true, palette::kGreen},
        {5537, kBackArrow, false, palette::kRed},
    };
    constexpr ButtonState kStates[] = {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed};
    for (const auto& arrow : kArrows) {
        for (int state = 0; state < 3; ++state)
            set.AddGump(arrow.first + state, Arrow(arrow.size, arrow.forward, kStates[state], arrow.face));
    }
}

void AddLoginArt(DataSet& set)
{
    int art = 5054;
    for (const Canvas& piece : NinePieces(Panel({120, 120}, Shade(palette::kParchment, 0.98f)), {12, 12}))
        set.AddGump(art++, piece);
    set.AddGump(210, CheckBox(false));
    set.AddGump(211, CheckBox(true));
    AddArrows(set);
}

const Contribution kLoginArt("pregame_login", AddLoginArt);

} // namespace
} // namespace sample
