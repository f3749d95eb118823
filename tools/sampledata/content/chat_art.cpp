// The conference chat's own art: its close and OK buttons, and its minimised icon with the mark that tells of a
// line said while it was minimised.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr Size kIcon{64, 40};

void AddChatArt(DataSet& set)
{
    set.AddButton({.normal = 2708, .pressed = 2709}, {24, 19}, "✕");
    set.AddButton({.normal = 2714, .pressed = 2715}, {48, 19}, "OK");
    set.AddGump(2642, Icon(kIcon, "Chat", palette::kSlate));

    // Over the icon's corner; the rest stays clear, so the icon shows through.
    Canvas alert(kIcon);
    alert.Ellipse({kIcon.width - 18, 1, kIcon.width - 2, 17}, palette::kRed);
    alert.Fill({kIcon.width - 11, 4, kIcon.width - 9, 11}, palette::kWhite);
    alert.Fill({kIcon.width - 11, 13, kIcon.width - 9, 15}, palette::kWhite);
    set.AddGump(2643, alert);
}

const Contribution kChatArt("chat_art", AddChatArt);

} // namespace
} // namespace sample
