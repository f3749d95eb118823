// The art that many windows share: the message box, the tool tip, the scroll bar, the thin borders, the line of an
// edit list, and the small buttons that minimise, resize and scroll windows.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr int kScrollBarWidth = 19;

void AddMessageBox(DataSet& set)
{
    int art = 2600;
    for (const Canvas& piece : NinePieces(Panel({216, 216}), {44, 44}))
        set.AddGump(art++, piece);
    set.AddButton({.normal = 1150, .pressed = 1152, .hover = 1151}, {64, 20}, "Cancel");
    set.AddButton({.normal = 1153, .pressed = 1155, .hover = 1154}, {64, 20}, "Okay");
}

// Also the background of framed text fields. The client insists on these sizes.
void AddToolTipFrame(DataSet& set)
{
    Canvas whole({260, 260});
    Grain(whole, whole.bounds(), Mix(palette::kParchment, palette::kStone, 0.45f));
    whole.Frame(whole.bounds(), palette::kInk);
    whole.Frame(Inset(whole.bounds(), 1), palette::kGold);
    whole.Frame(Inset(whole.bounds(), 2), palette::kDarkWood);

    constexpr Rect kPieces[] = {
        {0, 0, 4, 4},       {4, 0, 249, 4},   {256, 0, 260, 4},   {0, 4, 4, 248},       {4, 4, 244, 244},
        {256, 4, 260, 248}, {0, 256, 4, 260}, {4, 256, 249, 260}, {256, 256, 260, 260},
    };
    int art = 3000;
    for (const Rect& piece : kPieces)
        set.AddGump(art++, whole.Cropped(piece));
}

void AddScrollBar(DataSet& set)
{
    constexpr Size kArrow{kScrollBarWidth, 19};
    set.AddButton({.normal = 250, .pressed = 251}, kArrow, "▲");
    set.AddButton({.normal = 252, .pressed = 253}, kArrow, "▼");
    set.AddGump(254, Button({kScrollBarWidth, 22}, "≡", ButtonState::Normal, palette::kWood));

    Canvas track({kScrollBarWidth, 72});
    Well(track, track.bounds(), palette::kSlate);
    set.AddGump(257, track.Cropped({0, 0, kScrollBarWidth, 20}));
    set.AddGump(256, track.Cropped({0, 20, kScrollBarWidth, 52}));
    set.AddGump(255, track.Cropped({0, 52, kScrollBarWidth, 72}));
}

void AddThinBorders(DataSet& set)
{
    constexpr Colour kAcross[] = {palette::kInk, Shade(palette::kWood, 1.25f), palette::kWood, palette::kDarkWood};
    Canvas horizontal({64, 4});
    horizontal.Fill(horizontal.bounds(), [&](Point at) { return kAcross[at.y]; });
    set.AddGump(2700, horizontal);

    Canvas vertical({4, 64});
    vertical.Fill(vertical.bounds(), [&](Point at) { return kAcross[at.x]; });
    set.AddGump(2701, vertical);
}

// A line of the list of text fields; the next line starts one pixel below it.
void AddEditListLine(DataSet& set)
{
    Canvas line({240, 16});
    Well(line, line.bounds());
    set.AddGump(5031, line);
}

// The buttons that the journal, the text windows and the chat windows have in common.
void AddWindowHandles(DataSet& set)
{
    constexpr Size kArrow{16, 16};
    constexpr Size kHandle{24, 16};
    set.AddButton({.normal = 2084}, kArrow, "▲");
    set.AddButton({.normal = 2085}, kArrow, "▼");
    set.AddGump(2092, Button(kArrow, "❚❚", ButtonState::Pressed)); // the hold toggle shows only while it holds
    set.AddButton({.normal = 2093}, kHandle, "–");
    set.AddButton({.normal = 2094, .hover = 2095}, kHandle, "↕");
    set.AddGump(2703, Button({16, 16}, "◢", ButtonState::Normal, palette::kWood));
    // As high as the chat windows' title row and their close button, 2708, beside it.
    set.AddButton({.normal = 2710, .pressed = 2711}, {24, 19}, "–");
}

void AddWindowFrames(DataSet& set)
{
    AddMessageBox(set);
    AddEditListLine(set);
    AddWindowHandles(set);
    AddToolTipFrame(set);
    AddScrollBar(set);
    AddThinBorders(set);
}

const Contribution kWindowFrames("window_frames", AddWindowFrames);

} // namespace
} // namespace sample
