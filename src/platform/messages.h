// The one queue of everything that happens to the window, and the periodic timer that its pump calls back.
#pragma once

#include "platform/extent.h"
#include "platform/keys.h"

#include <optional>

namespace platform {

enum class MessageKind {
    Quit,      // value: the exit code
    Close,     // the player wants the window closed
    Resized,   // size: the new client area
    Activated, // the window got the keyboard
    KeyDown,   // key
    KeyUp,     // key
    Character, // value: one UTF-16 unit
    HotKey,    // value: the hot key's id
    LeftDown,  // at, as for the other three buttons
    LeftUp,
    RightDown,
    RightUp,
    MouseMoved, // at
    Command,    // value: the command's id
    SongEnded,
    MiddleDown, // at
    Restored,   // the player brought the window back from the task bar or from its largest size
};

struct Message {
    MessageKind kind = MessageKind::Quit;
    int value = 0;
    KeyEvent key;
    Position at;
    Extent size;
};

// Any thread may post.
void PostMessage(const Message& message);
void PostQuit(int exitCode);

// Posts a key press and, behind it, the control character that the key stands for (8, 9, 13, 27, Ctrl+letter).
void PostKeyDown(const KeyEvent& key);

// Takes back the control character of the key press that was just polled, for a key that was a shortcut.
void DropCharacterOf(const KeyEvent& key);

// Takes back the characters queued behind a key press that was taken whole, as the key that ends a movie is: what the
// key would have typed must not reach the screen that follows.
void DropTypedCharacters();

// The next message, without waiting. Callers poll until there is none; the first poll after that reads the input
// devices and runs the timer when it is due.
std::optional<Message> PollMessage();

// There is one periodic timer. Its id is never 0; a beat that is missed is not made up for.
using TimerCallback = void (*)(uint32_t timerId);
uint32_t StartTimer(uint32_t periodMilliseconds, TimerCallback callback);
void StopTimer(uint32_t timerId);

} // namespace platform
