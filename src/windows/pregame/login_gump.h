// The choice of one of the account's characters on the game server: five rows of names, a new and a delete button,
// and the arrows that play the chosen character or go back to the login server.
#pragma once

#include "shared/base/gumps.h"

#include <array>
#include <string_view>

class CFramedInputControlGump;

class CLoginGump : public CGump {
public:
    static constexpr int kSlots = 5;

    CLoginGump();
    ~CLoginGump() override;

    bool HitTest(Point at) const override { return HitTestFrame(at); }
    void HandleMouseMove(Point at) override;
    void HandleKeyPress(int code) override;
    void HandleEnter() override;
    void HandleEscape() override;
    void HandleChildClick(CGump& child) override;
    void HandleChildDoubleClick(CGump& child) override;
    bool IsGameAreaRelative() const override { return true; }
    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return false; }

    void AddCharacter(std::string_view name, int serverSlot);
    void RemoveCharacter(int serverSlot);
    void ClearCharacters();

    CFramedInputControlGump& slot(int index) const { return *slotFields[static_cast<size_t>(index)]; }
    // Empty for a row without a character.
    std::string_view NameIn(int index) const;
    bool SelectedSlotEmpty() const { return selectedSlot < 0 || selectedSlot >= count; }
    int SelectedServerSlot() const { return slotServerIndex[static_cast<size_t>(selectedSlot)]; }
    // The selected row becomes the current character, in the settings and in its hues.
    void TakeSelectedCharacter() const;

    int selectedSlot = 0;
    std::array<int, kSlots> slotServerIndex{-1, -1, -1, -1, -1};
    std::array<CFramedInputControlGump*, kSlots> slotFields{};
    int count = 0;
    Weak<CGump> pAccept;
    Weak<CGump> pCancel;

private:
    void SetSlotText(int index, std::string_view name, int serverSlot);
    void Select(int index);
};

inline Weak<CGump> gLoginGump;

// Makes the screen, without inserting it; null when it cannot be made.
CGump* CreateLoginGump();

// Names fill the rows from the first; each row remembers the server's slot of its character. An empty name adds
// nothing.
void AddCharacter(CGump& screen, std::string_view name, std::string_view password, int serverSlot);
void ClearCharacters(CGump& screen);
// The row that holds the character of that server slot; the rows behind it move up.
void RemoveCharacter(CGump& screen, int serverSlot);
bool HoldsCharacter(const CGump& screen);

// The buttons of the screen; each gets the screen.
void PlayCharacter(CGump& screen);
void DeleteCharacter(CGump& screen);
