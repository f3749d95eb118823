// The options window: ten tabs of settings read from the language section "options", edited in copies of their own
// and stored only when the player applies them.
#pragma once

#include "app/core/types.h"
#include "shared/base/gumps.h"
#include "text/unicode_string.h"
#include "ui/macros.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

class CButtonGump;
class CEditListGump;
class CGump;
class CInputControlGump;
class CMacroListGump;
class CToggleControlGump;
class CUnicodeEditListGump;
class OptionItem;
class OptScrollBar;

class OptionsGump : public CGump {
public:
    static constexpr int kTabCount = 10;
    static constexpr int kMacroTab = 4;
    static constexpr int kFilterTab = 9;
    static constexpr int kItemsTop = 104;
    static constexpr int kItemsBottom = 400;

    // The pages of the filter tab besides its own, and the page of what is hidden.
    static constexpr uint8_t kPasswordPage = 50;
    static constexpr uint8_t kGatePage = 60;
    static constexpr uint8_t kHiddenPage = 99;

    // The ids of the buttons.
    enum ButtonId {
        GateOkay = 1,
        WordListPanel = 2,
        ChangePassword = 3,
        PasswordCancel = 4,
        PasswordOkay = 5,
        NewMacro = 10,
        DeleteMacro = 11,
        PreviousMacro = 12,
        NextMacro = 13,
        Cancel = 20,
        Okay = 21,
        ApplyButton = 22,
        DefaultButton = 23,
    };

    OptionsGump();
    ~OptionsGump() override;

    bool HitTest(Point at) const override;
    void Draw(const Rect& clip) override;
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleButtonPress(int buttonId) override;
    void HandleChildChanged(CGump& child) override;
    const CGump* GetKeyCaptureControl() const override;

    bool IsOptionsGump() const override { return true; }

    void DrawPage();
    void SelectTab(int tab);
    void SetScrollPos(int offset, int trackLength);
    void ScrollLine(bool down);
    void ResetTabToDefaults();
    void Apply();
    void AddItem(std::unique_ptr<OptionItem> pItem);

    int currentTab() const { return currentTab_; }
    int firstVisibleItem() const { return firstVisibleItem_; }
    int itemRange() const { return itemRange_; }
    const std::vector<std::unique_ptr<OptionItem>>& items() const { return items_; }
    const CUnicodeString& tabLabel(int tab) const { return tabLabels_[tab]; }

    bool changed = false; // set by an item whose default differed from its value

    // The controls of the filter tab.
    struct FilterPage {
        CInputControlGump* pGateEntry = nullptr;
        CInputControlGump* pNewPasswords[2] = {};
        CButtonGump* pWordListPanel = nullptr;
        CGump* pPanelText = nullptr;
        CEditListGump* pIgnoreList = nullptr;
        CToggleControlGump* pObscenityBox = nullptr;
        CToggleControlGump* pPasswordBox = nullptr;
        CUnicodeEditListGump* pWordList = nullptr;
        bool unlocked = false; // the password has been given, or none is asked
    };
    const FilterPage& filterPage() const { return filter_; }

    // The controls of the macro tab, and the window's own copy of the macros.
    struct MacroPage {
        CInputControlGump* pKeyField = nullptr;
        CToggleControlGump* pShift = nullptr;
        CToggleControlGump* pAlt = nullptr;
        CToggleControlGump* pCtrl = nullptr;
        CMacroListGump* pCommands = nullptr;
        std::vector<Macro> macros;
        int current = -1; // none
    };
    const MacroPage& macroPage() const { return macro_; }
    void RefreshMacroPage();

private:
    void LoadOptionItems();
    void CreateButtons();
    void BuildFilterPage();
    // The labels of the first items of a fixed page's tab, as pictures at those places.
    void AddLabelPictures(int tab, std::span<const Point> places, uint8_t onPage);
    void AddLabelPicture(Point at, std::u16string_view label, uint8_t onPage);
    void HandleFilterButton(int buttonId);
    void ResetFilterPage();
    void ApplyFilters();
    void BuildMacroPage();
    void HandleMacroButton(int buttonId);
    Macro* CurrentMacro();
    // The rectangle of a tab's picture, and the picture it shows now.
    Rect TabRect(int tab) const;
    GumpArt TabArt(int tab) const;
    int TabAt(Point at) const;
    // The current tab's item under a height, with its top; null when there is none.
    OptionItem* ItemAt(int y, int& top) const;
    int ItemsOnTab(int tab) const;

    std::vector<std::unique_ptr<OptionItem>> items_;
    std::array<CUnicodeString, kTabCount> tabLabels_;
    std::array<CUnicodeString, kTabCount> tabDescriptions_;
    CUnicodeString notice_;
    int currentTab_ = -1;
    int firstVisibleItem_ = 0;
    int itemRange_ = 0;
    bool pressed_ = false;
    Point pressAt_;
    OptionItem* pCapturedItem_ = nullptr;
    int capturedTop_ = 0;
    Weak<OptScrollBar> scrollBar_;
    FilterPage filter_;
    MacroPage macro_;
};

// Not yet linked to a parent.
CGump* NewOptionsGump();

// What its scroll bar reports.
void ScrollOptionsLine(CGump& options, bool down, CGump& scrollBar);

void SetOptionsScrollPos(CGump& options, int offset, int range, CGump& scrollBar);

// Draws the page of the open options window anew.
void RedrawOptionsPage();

// Gives a hue to the first (0) or second (1) colour item of the open options window, in section order, as a pick
// for that item would.
void StoreOptionsColourField(int field, Hue hue);
