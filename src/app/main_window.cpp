/*
 * Opens and closes the main window and routes its messages. DispatchMessage turns accelerator keys
 * into commands and gives everything else to MainWndProc, which passes keys, buttons, macros and
 * songs to the modules that handle them. Commands from either place meet in SendCommand. Closing
 * goes through OnClose, which saves the desktop and posts the quit message that ends the main
 * loop; gDisplaySwitching and gTearingDown hold it back during a display switch and after the
 * first close.
 */
#include "app/main_window.h"

#include "app/core/exit_list.h"
#include "app/core/report.h"
#include "app/cursor_timer.h"
#include "app/game_state.h"
#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "net/handlers/targets.h"
#include "platform/input.h"
#include "platform/instance_marker.h"
#include "platform/window.h"
#include "render/back_buffer.h"
#include "render/full_screen.h"
#include "shared/base/gumps_desktop.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/multcli.h"
#include "ui/input_window.h"
#include "ui/macros.h"

using platform::Message;
using platform::MessageKind;

// True from the opening of the window until DestroyMainWindow.
bool gMainWindow = false;
// While this is set, MainWndProc leaves the system's cursor as it is.
bool gIntroPlaying = false;

namespace {

constexpr Size kFirstClientSize{640, 480};

struct Accelerator {
    uint8_t key;
    platform::Modifiers held;
    Command command;
};

// The held keys must match exactly, so Ctrl+Shift+Z is not Undo.
constexpr Accelerator kAccelerators[] = {
    {'F', {.ctrl = true, .shift = true}, Command::ToggleFootsteps},
    {platform::Key::Enter, {.alt = true}, Command::ToggleFullScreen},
    {'Z', {.ctrl = true}, Command::Undo},
    {'Z', {.alt = true}, Command::Redo},
};

// Held while the main window exists; FindMainWindow asks whether a marker of this name is held.
platform::InstanceMarker gWindowMarker;
// The state last asked for, so that SetSystemCursorShown calls the platform only on a change. Code
// that bypasses that function would put the two out of step.
bool gSystemCursorShown = true;

void SetSystemCursorShown(bool shown)
{
    if (std::exchange(gSystemCursorShown, shown) != shown)
        platform::ShowSystemCursor(shown);
}

// The system's cursor gives way to our own wherever we draw that.
void UpdateSystemCursor()
{
    const platform::Position pointer = platform::PointerPosition();
    // In full screen every position counts; in a window, only the game's screen area, which starts
    // at 0, 0.
    const bool overScreen =
        gFullScreenActive || Rect{0, 0, gScreenWidth, gScreenHeight}.contains({pointer.x, pointer.y});
    // Without the focus the system's cursor stays visible, even over our screen.
    SetSystemCursorShown(!(overScreen && platform::WindowHasFocus()));
}

void OpenWindowOrEnd(Size size)
{
    const platform::Extent extent{size.width, size.height};
    if (platform::OpenWindow(kProductName, extent))
        return;
    // The exchange turns Unicode speech off and tells whether it was on, so there is a second
    // attempt only if there was something to turn off.
    if (std::exchange(gUnicodeSpeech, false)) {
        ShowMessageBox("CreateWindow?() returned a NULL window handle, Unicode speech disabled, trying CreateWindow()",
                       "Unicode Speech Error");
        if (platform::OpenWindow(kProductName, extent))
            return;
    }
    ZOReport::fatal("CreateMainWindow: the window cannot be opened. Is there a display?\n");
}

void OnClose()
{
    // A close that arrives during a display switch must not end the program, and a second one must
    // not save the desktop and post the quit again.
    if (gDisplaySwitching || gTearingDown)
        return;
    CGumpManager::SaveDesktop();
    gTearingDown = true;
    // The 0 becomes the answer of RunMainLoop.
    platform::PostQuit(0);
}

void OnButton(const Message& message)
{
    const Point at{message.at.x, message.at.y};
    const bool down = message.kind == MessageKind::LeftDown || message.kind == MessageKind::RightDown;
    // Captured on a press, so that the release reaches us even when the pointer has left the
    // window. The release of either button ends the capture.
    platform::CaptureMouse(down);
    if (down)
        FocusMainWindow();

    if (message.kind == MessageKind::LeftDown)
        MouseManager::OnLButtonDown(at);
    else if (message.kind == MessageKind::RightDown)
        MouseManager::OnRButtonDown(at);
    else if (message.kind == MessageKind::LeftUp)
        MouseManager::OnLButtonUp(at);
    else
        MouseManager::OnRButtonUp(at);
}

// SendCommand calls this only while gInGame is set; commands that are not listed do nothing.
void OnInGameCommand(Command command)
{
    if (command == Command::Options || command == Command::ClientOptions)
        CGumpManager::OpenGump(nullptr, GumpType::Options);
    else if (command == Command::OpenRadar)
        CGumpManager::OpenGump(nullptr, GumpType::LargeRadar);
    else if (command == Command::ToggleWarMode)
        RequestWarMode(WarRequest::Toggle);
    else if (command == Command::OpenSpellbook)
        RequestOpenSpellbook();
}

} // namespace

bool FindMainWindow()
{
    return platform::InstanceMarker::IsHeld(kProductName);
}

void CreateMainWindow()
{
    const platform::Extent desktop = platform::QueryDesktop().size;
    // Takes the smaller value on each axis: a desktop of 800 by 600 gives 640 by 480, one of 640
    // by 400 gives 640 by 400.
    const Size size{std::min(desktop.width, kFirstClientSize.width), std::min(desktop.height, kFirstClientSize.height)};
    OpenWindowOrEnd(size);
    gMainWindow = true;
    // Taken only once the window is open, so a failed start leaves no marker.
    gWindowMarker.Take(kProductName);
    if (gMouseThread)
        StartCursorTimer();

    // Both names are needed; with only one, the title stays as the window was opened.
    if (!gAcctID.empty() && !gAcctLastName.empty())
        SetWindowTitle(gAcctID + " " + gAcctLastName);
    ResizeMainWindow(size);
    if (gFullScreenOption)
        SendToggleFullScreen();
}

void DestroyMainWindow()
{
    platform::CloseWindow();
    gWindowMarker.Release();
    gMainWindow = false;
}

void DispatchMessage(const Message& message)
{
    for (const Accelerator& accelerator : kAccelerators) {
        // A match ends the dispatch, so MainWndProc does not see the key press.
        if (message.kind == MessageKind::KeyDown && message.key.code == accelerator.key &&
            message.key.held == accelerator.held) {
            // Otherwise the character that belongs to the key would still arrive as a Character
            // message and reach HandleSpecialKey.
            platform::DropCharacterOf(message.key);
            SendCommand(accelerator.command);
            return;
        }
    }
    MainWndProc(message);
}

void MainWndProc(const Message& message)
{
    // Runs ahead of the switch for every message that gets here, so the cursor follows changes of
    // focus and position without cases of their own.
    if (!gIntroPlaying)
        UpdateSystemCursor();
    UpdateWindowFrame();

    switch (message.kind) {
    case MessageKind::Close:
        OnClose();
        break;
    case MessageKind::Resized:
        OnWindowResized({message.size.width, message.size.height});
        break;
    case MessageKind::Activated:
        // Puts the pointer cursor back when the window is activated while a target is being
        // chosen.
        if (gTargeting)
            MouseManager::SetCursor(CursorType::Pointer);
        break;
    case MessageKind::KeyDown:
        OnKeyDown(message.key);
        break;
    case MessageKind::KeyUp:
        OnKeyUp(message.key);
        break;
    case MessageKind::Character:
        HandleSpecialKey(message.value);
        break;
    case MessageKind::HotKey:
        // A hot key that arrives while another window has the focus is ignored.
        if (platform::WindowHasFocus())
            PlayMacro(message.value);
        break;
    case MessageKind::LeftDown:
    case MessageKind::LeftUp:
    case MessageKind::RightDown:
    case MessageKind::RightUp:
        OnButton(message);
        break;
    case MessageKind::Command:
        // The value is not checked here; one that SendCommand has no case for falls to its
        // default.
        SendCommand(Command{message.value});
        break;
    case MessageKind::SongEnded:
        MusicManager::PlayNextSong();
        break;
    case MessageKind::MouseMoved: // the mouse manager asks for the position itself
    case MessageKind::MiddleDown: // only the intro looks at these two
    case MessageKind::Restored:
    case MessageKind::Quit:
        break;
    }
}

void SendCommand(Command command)
{
    switch (command) {
    case Command::Exit:
        OnClose();
        break;
    case Command::SwitchDisplay:
    case Command::ToggleFullScreen:
        // Set around the whole switch, so that OnClose ignores a close message that the switch
        // causes.
        gDisplaySwitching = true;
        // Both commands toggle: the current mode alone decides the direction.
        gFullScreenActive ? SwitchToWindowed() : SwitchToFullScreen();
        gDisplaySwitching = false;
        break;
    case Command::ToggleMusic:
        MusicManager::Enable(!MusicManager::IsEnabled());
        break;
    case Command::ToggleSound:
        SoundManager::Enable(!SoundManager::IsEnabled());
        break;
    case Command::ToggleObscenityFilter:
        gObscenityFilter = !gObscenityFilter;
        break;
    case Command::ToggleFootsteps:
        gFootsteps = !gFootsteps;
        break;
    case Command::RequestHelp:
        SendHelpRequest();
        break;
    default:
        // The commands left over need the game world, so they are dropped outside it.
        if (gInGame)
            OnInGameCommand(command);
        break;
    }
}

void FocusMainWindow()
{
    platform::FocusWindow();
}

// Without a text the title is the product name alone; an empty text still adds the " - ".
void SetWindowTitle(std::optional<std::string_view> text)
{
    std::string title(kProductName);
    if (text)
        title.append(" - ").append(*text);
    platform::SetWindowTitle(title);
}

void HideSystemCursor()
{
    SetSystemCursorShown(false);
}

void ResetCursor(int type)
{
    // Types 1 to 8 and 31 to 38 hand the choice back to the automatic cursor; 0, 9 and 30, for
    // example, give the pointer.
    const bool isWalkingArrow = (type >= 1 && type <= 8) || (type >= 31 && type <= 38);
    MouseManager::SetCursor(isWalkingArrow ? CursorType::Automatic : CursorType::Pointer);
}

void ShowMessageBox(std::string_view text, std::string_view caption, bool fatal)
{
    // The player needs a visible cursor to answer the box. Nothing here hides it again; the next
    // message through MainWndProc does so if it should be hidden.
    SetSystemCursorShown(true);
    platform::MessageBox(text, caption);
    // The program ends only after the box has been shown, with exit code 1.
    if (fatal)
        ExitProgram(1);
}
