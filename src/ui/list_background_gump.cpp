#include "ui/list_background_gump.h"

void CListBackgroundGump::HandleLButtonDown(Point at)
{
    if (RaiseParent())
        click.Press(at);
}

void CListBackgroundGump::HandleLButtonUp(Point at)
{
    click.Release();
    CGump::HandleLButtonUp(at);
}

// Once the press has become a drag, every move takes the window along by the distance from the press.
void CListBackgroundGump::HandleMouseDrag(Point at)
{
    if (!click.pressed)
        return;
    click.Drag(at);
    if (click.held && parent())
        parent()->Move(at - click.point);
}
