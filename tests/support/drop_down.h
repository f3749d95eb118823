// Picking from a window's drop-down list as a player does: press on the field, move onto the row that reads the
// text (holding the pointer below a long list until it scrolls there) and let go on it.
#pragma once

#include "app/core/geometry.h"

#include <string_view>

class CGump;
class Scenario;

// The centre of a control, on the screen.
Point CentreOf(const CGump& control);

// Pressed at a point of the field. Fails the test when no list opens or no row reads the text.
void ChooseFromDropDown(Scenario& client, Point pressAt, std::string_view text);
inline void ChooseFromDropDown(Scenario& client, const CGump& field, std::string_view text)
{
    ChooseFromDropDown(client, CentreOf(field), text);
}
