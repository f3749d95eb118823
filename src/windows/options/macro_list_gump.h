// The commands of the macro shown on the options window's macro tab: up to ten lines, each an action picked from a
// drop-down list with, by action, a text or a choice from a second list, and an empty line below them that grows
// the list when an action is picked in it.
#pragma once

#include "ui/button_gump.h"
#include "ui/input_control_gump.h"
#include "ui/list_background_gump.h"
#include "ui/macros.h"

class CMacroListGump;

class CMacroCmdGump : public CGump {
public:
    static constexpr Size kSize{270, 26};
    static constexpr int kRemoveAction = 99; // the "(NONE)" entry

    CMacroCmdGump(Point at, const MacroAction& action);
    ~CMacroCmdGump() override;

    // Makes the argument field that the action needs, showing its first choice.
    void RebuildArgument();
    // The action, its argument and its text as the fields hold them.
    MacroAction action() const;

    bool HitTest(Point at) const override { return visible && bounds().contains(at); }
    void HandleLButtonDown(Point at) override;
    void HandleRButtonUp(Point at) override { ForwardRButtonUp(at); }
    void HandleChildChanged(CGump& child) override;
    void HandleChildDropDown(CGump& child) override;

    bool IsMacroCmdGump() const override { return true; }

    CInputControlGump* pAction = nullptr;
    CInputControlGump* pChoice = nullptr; // the drop-down argument
    CInputControlGump* pText = nullptr;   // the text argument

private:
    CMacroListGump* List() const;
};

class CMacroListGump : public CListBackgroundGump {
public:
    static constexpr int kLineStep = 26;

    CMacroListGump(Point at, Size extent, int maximumLines);
    ~CMacroListGump() override;

    void AddCommand(const MacroAction& action);
    void RemoveCommand(CMacroCmdGump& line);
    void RemoveAllCommands();
    void ScrollUp();
    void ScrollDown();

    // Top first.
    std::vector<CMacroCmdGump*> commandLines() const;

    bool HitTest(Point at) const override { return visible && bounds().contains(at); }
    // From a line, or from a line that went.
    void HandleChildChanged(CGump& child) override;
    void LineRemoved();

private:
    static constexpr int kTopMargin = 8; // a line above this is scrolled away

    bool Fits(int y) const;
    bool HiddenBelow(const CMacroCmdGump& line) const;
    void ShowLines();

    CButtonGump* pUpButton_ = nullptr;
    CButtonGump* pDownButton_ = nullptr;
    int maximumLines_;
};
