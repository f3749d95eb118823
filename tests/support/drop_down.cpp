/*
 * Works a drop-down list through pointer events alone: a press opens it, moves find the row, and
 * the release chooses it.
 */
#include "support/drop_down.h"

#include "shared/base/gumps_manager.h"
#include "support/scenario.h"
#include "ui/list_box_control_gump.h"

#include <gtest/gtest.h>

Point CentreOf(const CGump& control)
{
    return control.GumpToScreenCoords({control.size.width / 2, control.size.height / 2});
}

void ChooseFromDropDown(Scenario& client, Point pressAt, std::string_view text)
{
    client.LeftDown(pressAt);
    // The press should have brought the list to the front; any other gump there fails the cast.
    auto* pList = dynamic_cast<CListBoxControlGump*>(static_cast<CGump*>(gFrontGump));
    ASSERT_NE(pList, nullptr) << "no list opened for " << text;
    int row = 0;
    while (row < pList->count() && pList->itemText(row) != text)
        ++row;
    ASSERT_LT(row, pList->count()) << text;
    const Point corner = pList->screenPosition();
    Point at = corner;
    // Held below the list, the pointer scrolls it a row a tick.
    for (int tries = 0; tries < 50 && pList->hoveredRow() != row; ++tries) {
        // Sweeps the visible rows two pixels at a time. If the row is not among them, the pointer
        // goes five pixels below the list for 100 ms to scroll it, and the sweep starts again, at
        // most 50 times.
        for (int y = 0; y < pList->size.height && pList->hoveredRow() != row; y += 2) {
            at = corner + Point{20, y};
            client.MoveMouse(at);
        }
        if (pList->hoveredRow() != row) {
            client.MoveMouse(corner + Point{20, pList->size.height + 5});
            client.Run(100);
        }
    }
    ASSERT_EQ(pList->hoveredRow(), row);
    client.LeftUp(at);
}
