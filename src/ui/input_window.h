// The line in which the player types speech and commands.
#pragma once

#include "app/core/types.h"
#include "platform/keys.h"

#include <memory>
#include <string_view>

// Rebuilds the prompt, if the speech line exists.
void UpdateSpeechPrompt();

enum class PromptAnswer { Cancelled, Given };

class CInputWindow {
public:
    // Whether the key was taken.
    bool HandleKeyDown(const platform::KeyEvent& key);
    void HandleChar(int character);

    // Rebuilds what is shown from the mode, the text and the focus.
    void UpdatePrompt();
    void Redraw(Hue hue, int font);

    void SendPromptReply(PromptAnswer type, std::string_view text);
};

inline std::unique_ptr<CInputWindow> gInputWindow;

// The server waits for the next line as an answer.
inline bool gPromptPending = false;

void SendHelpRequest();
