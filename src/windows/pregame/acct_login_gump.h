// The form in which the player gives the account name and password, over the main menu's picture. Accepting it
// opens the connection to a login server and sends the account login.
#pragma once

#include "shared/base/gumps.h"

class CButtonGump;
class CFramedInputControlGump;
class CToggleControlGump;

inline Weak<CGump> gAcctLoginGump;

class CAcctLoginGump : public CGump {
public:
    // The longest account name and password that can be typed.
    static constexpr int kFieldLength = 16;

    CAcctLoginGump();
    ~CAcctLoginGump() override;

    bool HitTest(Point at) const override { return HitTestFrame(at); }
    void HandleLButtonDown(Point at) override;
    void HandleKeyPress(int code) override;
    void HandleTab() override;
    void HandleEnter() override;
    void HandleEscape() override;
    void HandleChildClick(CGump& child) override;
    void Update() override;

    bool IsGameAreaRelative() const override { return true; }
    bool IsAcctLoginGump() const override { return true; }
    bool IsClosable() const override { return false; }

    // Both redraw the field.
    void SetAccountText(std::string_view text);
    void SetPasswordText(std::string_view text);

    Weak<CButtonGump> pAccept;
    Weak<CFramedInputControlGump> pAccount;
    Weak<CFramedInputControlGump> pPassword;
    Weak<CToggleControlGump> pSavePassword;

private:
    void PaintFrame();
    void AddLabels();
    void AddFields();
    void DecideRemembering();
    void AddSavePassword();
    void AddAcceptButton();
    void SetActiveField(CFramedInputControlGump* pActive);
};

// The accept arrow and Enter: takes the fields, connects when there is no connection yet, and logs in.
void AcctLoginAccept(CGump& form);

// Escape on the form: drops the connection and makes the main menu anew.
void AcctLoginCancel(CGump& form);

// Escape on the character selection: says goodbye to the server and goes back to a new main menu.
void LoginFailedToMainMenu(CGump& window);

// Logs in again at a login server with the account given before, from a later screen.
void ReconnectToLoginServer(CGump& window);
