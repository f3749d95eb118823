// The art of the character selection: its two buttons, and the password question with its field and buttons.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr Size kSlotButton{62, 26};
constexpr Size kQuestion{300, 230};
constexpr Size kPasswordField{180, 30}; // the caret stands below the line of text
constexpr Size kQuestionButton{64, 22};

Canvas PasswordField(Colour rim)
{
    Canvas field(kPasswordField);
    Well(field, field.bounds());
    field.Frame(field.bounds(), rim);
    return field;
}

void AddCharacterArt(DataSet& set)
{
    set.AddButton({.normal = 5533, .pressed = 5535, .hover = 5534}, kSlotButton, "New");
    set.AddButton({.normal = 5530, .pressed = 5532, .hover = 5531}, kSlotButton, "Delete");

    set.AddGump(1140, Panel(kQuestion));
    set.AddGump(1141, PasswordField(palette::kDarkWood));
    set.AddGump(1142, PasswordField(palette::kGold));
    set.AddGump(1143, PasswordField(palette::kBlue));
    set.AddButton({.normal = 1144, .pressed = 1145, .hover = 1146}, kQuestionButton, "Cancel");
    set.AddButton({.normal = 1147, .pressed = 1148, .hover = 1149}, kQuestionButton, "Okay");
}

const Contribution kCharacterArt("pregame_characters", AddCharacterArt);

} // namespace
} // namespace sample
