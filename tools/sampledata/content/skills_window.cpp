// The skills window: a parchment scroll that stacks to any height with its title and rules, the marks that open and
// close a group, the dots that lead from a group's name, the use button, the new-group button and the minimised
// picture; and the small window that renames or deletes a group.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr int kWidth = 344;
constexpr int kEndPiece = 48;
constexpr int kMiddlePiece = 32;

void AddSkillsBackground(DataSet& set)
{
    const Canvas whole = Panel({kWidth, 2 * kEndPiece + 2 * kMiddlePiece});
    const int bottom = whole.bounds().bottom;
    set.AddGump(8000, whole.Cropped({0, 0, kWidth, kEndPiece}));
    set.AddGump(8001, whole.Cropped({0, kEndPiece, kWidth, kEndPiece + kMiddlePiece}));
    set.AddGump(8002, whole.Cropped({0, kEndPiece + kMiddlePiece, kWidth, kEndPiece + 2 * kMiddlePiece}));
    set.AddGump(8003, whole.Cropped({0, bottom - kEndPiece, kWidth, bottom}));
}

Canvas Words(Size size, std::string_view text, const TextStyle& style)
{
    Canvas words(size);
    DrawLabel(words, words.bounds(), text, style);
    return words;
}

// A triangle that points down while the group is open and right while it is closed.
Canvas GroupMark(bool open)
{
    Canvas mark({14, 16});
    const std::vector<Point> corners =
        open ? std::vector<Point>{{3, 6}, {13, 6}, {8, 12}} : std::vector<Point>{{5, 3}, {11, 9}, {5, 15}};
    mark.Polygon(corners, palette::kDarkWood);
    return mark;
}

void AddSkillsParts(DataSet& set)
{
    set.AddGump(2100, Words({100, 20}, "Skills", kHeading));
    // The window writes the total 30 pixels below this picture's top and 204 pixels right of its left edge.
    Canvas total({204, 46});
    DrawLabel(total, {146, 28, 202, 44}, "Total:", {.colour = palette::kDarkWood});
    set.AddGump(2102, total);
    set.AddGump(2086, GroupMark(true));
    set.AddGump(2087, GroupMark(false));
    // The dots also rule off the message window's headers from its body.
    Canvas dot({4, 3});
    dot.Fill({0, 1, 2, 3}, palette::kWood);
    set.AddGump(2101, dot);
    set.AddButton({.normal = 2103, .hover = 2104}, {12, 12}, "▸");
    set.AddButton({.normal = 2106}, {80, 18}, "New Group");
    set.AddGump(2105, Icon({72, 28}, "Skills", palette::kWood));
}

// The group window's words stand above its buttons, so the buttons carry only a sign.
void AddGroupWindow(DataSet& set)
{
    int art = 5100;
    for (const Canvas& piece : NinePieces(Panel({120, 120}), {16, 16}))
        set.AddGump(art++, piece);
    set.AddButton({.normal = 5050, .pressed = 5051}, {44, 20}, "✓");
    set.AddButton({.normal = 5052, .pressed = 5053}, {44, 20}, "✕");
    // The name field is a bar of three pieces, plain and under the pointer.
    for (const auto& [base, face] : {std::pair{5210, Shade(palette::kParchment, 1.08f)},
                                     std::pair{5213, Mix(palette::kParchment, palette::kWhite, 0.5f)}}) {
        Canvas field({24, 20});
        Well(field, field.bounds(), face);
        set.AddGump(base, field.Cropped({0, 0, 4, 20}));
        set.AddGump(base + 1, field.Cropped({8, 0, 16, 20}));
        set.AddGump(base + 2, field.Cropped({20, 0, 24, 20}));
    }
}

void AddSkillsWindow(DataSet& set)
{
    AddSkillsBackground(set);
    AddSkillsParts(set);
    AddGroupWindow(set);
}

const Contribution kSkillsWindow("skills_window", AddSkillsWindow);

} // namespace
} // namespace sample
