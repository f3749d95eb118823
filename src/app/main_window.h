// The client's one window: its creation, its size, and what becomes of each message that reaches it.
#pragma once

#include "app/core/geometry.h"
#include "platform/messages.h"

#include <optional>
#include <string_view>

constexpr std::string_view kProductName = "Zorlan Online";

// Whether the window exists.
extern bool gMainWindow;

// Set while the intro movie plays: the window keeps its place and size, and the system cursor is left alone.
extern bool gIntroPlaying;

// Whether a copy of the client, in any process, has its window open.
bool FindMainWindow();

void CreateMainWindow();
void DestroyMainWindow();

// Hands one message to the window, with the shortcut keys turned into their commands.
void DispatchMessage(const platform::Message& message);
void MainWndProc(const platform::Message& message);

enum class Command {
    Exit = 40001,
    Options = 40004,
    SwitchDisplay = 40043,
    ToggleMusic = 40073,
    ToggleSound = 40074,
    ToggleFullScreen = 40089,
    Undo = 40114, // has its shortcut, and no effect
    ToggleWarMode = 40115,
    OpenSpellbook = 40116,
    Redo = 40117, // likewise
    OpenRadar = 40120,
    ToggleObscenityFilter = 40124,
    ClientOptions = 40125,
    RequestHelp = 40140,
    ToggleFootsteps = 40143,
};

// Carries the command out at once.
void SendCommand(Command command);

void FocusMainWindow();

// The product's name, followed by " - " and the text when there is one, even an empty one.
void SetWindowTitle(std::optional<std::string_view> text);

// Hides the system cursor until the pointer leaves the window.
void HideSystemCursor();

// Goes back to the plain pointer that suits a kind of cursor.
void ResetCursor(int type);

// A fatal one ends the program with exit code 1.
void ShowMessageBox(std::string_view text, std::string_view caption, bool fatal = false);

// Size and full screen (main_window_display.cpp)

// The size is that of the client area. It is fitted to the rules for the window's size, and becomes the screen's.
void SetMainWindowRect(Point position, Size size);
void ResizeMainWindow(Size size);
Point GetMainWindowPos();
bool IsMainWindowMaximised();
void MaximiseMainWindow();

// The player has dragged the frame.
void OnWindowResized(Size size);

// Lets the frame be dragged or not, as gAllowWindowResize and the intro movie have it now.
void UpdateWindowFrame();

extern bool gDisplaySwitching;
extern Size gWindowedClientSize; // what the window goes back to after full screen

// Each switch saves the options.
void SwitchToFullScreen();
void SwitchToWindowed();
void SendToggleFullScreen();

// These do nothing when the display is already as asked.
void SetFullScreen(bool on);
void LeaveFullScreen();

// Keys (main_window_keys.cpp)

// The modifiers of the last key press.
extern bool gCtrlDown;
extern bool gShiftDown;
extern bool gAltDown;

// The last key press that a key-capture control took.
extern uint8_t gCapturedKey;
extern uint32_t gCapturedKeyData;

void OnKeyDown(const platform::KeyEvent& key);
void OnKeyUp(const platform::KeyEvent& key);

// Types the clipboard's text.
void PasteClipboardText();
