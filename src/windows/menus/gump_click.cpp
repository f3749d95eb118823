/*
 * Starts a press on a menu window, watching through a weak reference whether raising it deletes
 * it.
 */
#include "windows/menus/gump_click.h"

bool GumpClickDown(CGump& window, ClickTracker& click, Point at)
{
    const Weak<CGump> self = &window;
    window.BringToFront();
    if (!self)
        return false;
    window.grab = at;
    click.Press(at);
    return true;
}
