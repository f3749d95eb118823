// The program's one window on the desktop, and the boxes that it can show before and beside it.
#pragma once

#include "platform/extent.h"

#include <string_view>

namespace platform {

struct Desktop {
    Extent size;
    int bitsPerPixel = 0;

    bool CanShow(Extent mode) const
    {
        return mode.width > 0 && mode.height > 0 && mode.width <= size.width && mode.height <= size.height;
    }
};

Desktop QueryDesktop();

bool OpenWindow(std::string_view title, Extent clientSize);
void CloseWindow();

// Titles and box texts are in Latin-1, like all of the client's single-byte text.
void SetWindowTitle(std::string_view title);

// Only a size that the player or the desktop chose comes back as a Resized message.
void SetWindowSize(Extent clientSize);
Extent WindowSize();

// Whether the player may drag the frame, and how far in.
void SetWindowResizable(bool resizable, Extent minimum);

void SetWindowPosition(Position position);
Position WindowPosition();

// Whether the window fills the desktop as the player maximised it.
void MaximiseWindow();
bool WindowIsMaximised();

void FocusWindow();
bool WindowHasFocus();
// False while the window is hidden or minimised.
bool WindowIsShown();

// In full screen the screen surface fills the display. False when the display cannot show a mode of that size.
bool EnterFullScreen(Extent mode);
void ExitFullScreen();

void ShowSystemCursor(bool shown);
void ShowBusyCursor(bool busy);

enum class BoxIcon { None, Information, Error };

// Prints the text to standard error too, and returns when the player has closed the box.
void MessageBox(std::string_view text, std::string_view caption, BoxIcon icon = BoxIcon::None);

} // namespace platform
