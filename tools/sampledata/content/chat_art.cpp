// The conference chat's own art: its close and OK buttons, and its minimised icon with the mark that tells of a line
// said while it was minimised. The browser and the messenger windows share its close button, 2708.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr Size kIcon{96, 32}; // wide enough that the mark stays clear of the label

void AddChatArt(DataSet& set)
{
    set.AddButton({.normal = 2708, .pressed = 2709}, {24, 19}, "✕");
    set.AddButton({.normal = 2714, .pressed = 2715}, {48, 19}, "OK");
    set.AddGump(2642, Icon(kIcon, "Chat", palette::kSlate));

    // Over the icon's corner; the rest stays clear, so the icon shows through.
    Canvas alert(kIcon);
    alert.Ellipse({kIcon.width - 19, 3, kIcon.width - 3, 19}, palette::kRed);
    alert.Fill({kIcon.width - 12, 6, kIcon.width - 10, 13}, palette::kWhite);
    alert.Fill({kIcon.width - 12, 15, kIcon.width - 10, 17}, palette::kWhite);
    set.AddGump(2643, alert);
}

const Contribution kChatArt("chat_art", AddChatArt);

} // namespace
} // namespace sample
