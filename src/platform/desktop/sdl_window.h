// What the desktop's window, its input and its screen know of each other.
#pragma once

#include "platform/extent.h"

#include <SDL.h>
#include <string>

namespace platform::sdl {

// Null while no window is open.
SDL_Window* Window();

// The part of the window that the screen surface covers: pixel for pixel in a window, scaled in full screen.
SDL_Rect Viewport();

void OnWindowEvent(const SDL_WindowEvent& event);

bool OpenRenderer();
void CloseRenderer();

// Shows again what was shown last.
void Repaint();

// SDL's texts are in UTF-8.
std::string FromLatin1(std::string_view text);
std::u16string ToUtf16(const char* pText);

} // namespace platform::sdl
