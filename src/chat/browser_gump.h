// The in-game browser: pages that come over the GM link, with a way back through the addresses followed.
#pragma once

#include "app/core/live_object.h"
#include "chat/html_gump.h"

#include <string>

class BrowserGump : public HTMLGump {
public:
    BrowserGump(Point at, Size extent);
    ~BrowserGump() override;

    // A page that the link delivered, shown from its top.
    void ShowPage(std::u16string_view text);

    void HandleButtonPress(int id) override;
    void UpdateButtonStates() override;
};

extern Weak<BrowserGump> gBrowserGump;

// Where the browser was when the desktop was saved; no place is remembered while area.left is -1.
struct BrowserPlace {
    Rect area{-1, 0, 0, 0};
    bool minimised = false;
};
inline BrowserPlace gBrowserPlace;

// The page that a new browser asks for first.
std::u16string StartPageAddress();

// Raises the browser, or opens it at its remembered place; then asks for the start page.
void OpenBrowserGump();
