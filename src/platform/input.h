// The keyboard, the mouse and the clipboard as they are right now.
#pragma once

#include "platform/extent.h"
#include "platform/keys.h"

#include <optional>
#include <string>

namespace platform {

// Posts what the devices have to report. Only PollMessage calls it.
void ReadInputDevices();

Modifiers HeldModifiers();

// In screen-surface pixels; it can lie outside the surface.
Position PointerPosition();

// While captured, the mouse reports to the window also when it is outside it.
void CaptureMouse(bool captured);

// The clipboard's text in Latin-1, '?' standing for other characters, with CR LF line ends; none when it has no text.
std::optional<std::string> ClipboardText();

} // namespace platform
