// The one-line text field.
#pragma once

#include "app/core/geometry.h"
#include "app/core/types.h"

#include <cstdint>
#include <string_view>

class CGump;

// For a gump that is an input control or a Unicode input control.
void RedrawInputControl(CGump& control);

// A drop-down field holds the value of the entry that was picked for it, beside its text.
void SetInputControlChoice(CGump& control, int value, std::string_view text);
int InputControlValue(const CGump& control);

// A field that only shows its text, such as a label beside a row of buttons.
CGump* AddReadOnlyInputControl(CGump& parent, const Rect& area, int maxLength, int font, Hue hue,
                               std::string_view text);
