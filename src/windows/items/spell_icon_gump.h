// A spell's icon, dragged out of a spellbook: a small window of its own that casts the spell on a double click. It
// stays on the screen when all windows are closed, and goes with a right click.
#pragma once

#include "app/core/types.h"
#include "ui/window_gump.h"

class CSpellIconGump : public CWindowGump {
public:
    CSpellIconGump(Point at, int spell);

    bool HitTest(Point at) const override { return HitTestFrame(at); }

    bool IsClosable() const override { return false; }
    bool IsSpellIconGump() const override { return true; }

    int spell() const { return spell_; }

    // Follows the pointer from now on, held at its middle, until the left button comes up.
    void TakeHold();

protected:
    void OnDoubleClick(Point at) override;

private:
    int spell_;
};

// The icon window of that spell, or null.
CSpellIconGump* FindSpellIcon(int spell);

// The text command that casts a spell, from a book or from an icon.
void SendCastFromBook(int spell, Serial book);
void SendCastFromIcon(int spell);
