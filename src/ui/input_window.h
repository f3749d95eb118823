// The line in which the player types speech, answers the server's prompts and gives party commands. It is not a
// window: it takes the keys and characters that no window with the focus takes, and shows itself through an input
// gump along the bottom of the game area.
//
// The whole line is in one of two forms for the run, by gUnicodeSpeech: 16-bit characters, or single bytes. A line of
// single bytes keeps each byte as one 16-bit character holding its value.
#pragma once

#include "app/core/live_object.h"
#include "app/core/types.h"
#include "platform/keys.h"

#include <memory>
#include <string>
#include <string_view>

class CInputGump;

// Rebuilds the prompt, if the speech line exists.
void UpdateSpeechPrompt();

// The line as single bytes, as the party words and the member number are read from it: the bytes themselves in the
// single-byte form; in the Unicode form the characters below 128, the others left out.
std::string SingleByteView(std::u16string_view line);

enum class PromptAnswer { Cancelled, Given };

// The speech modes of the line beside those it sends as they are (multcli_speech.h): a staff member's command, which
// goes out behind "=", and party speech, which the line reads as a party command or message.
constexpr int kCommandMode = 5;
constexpr int kPartyMode = 11;

// The body of a staff member; only it can enter the command mode.
constexpr Graphic kStaffBody = 987;

constexpr int kMaxLineLength = 128;
constexpr int kMaxLineWidth = 600; // pixels: once the text is this wide, nothing more is added

class CInputWindow {
public:
    CInputWindow();
    virtual ~CInputWindow() = default;

    // Whether the key was taken: false leaves it to the system.
    bool HandleKeyDown(const platform::KeyEvent& key);

    // One typed character: a 16-bit one in the Unicode form, a byte value in the other.
    void HandleChar(int character);

    // A line typed in party mode: a party command, or what is said to the party.
    void ProcessLine();

    // Rebuilds what is shown from the mode, the text and the focus: the caret shows while no window has the focus.
    void UpdatePrompt();

    // As UpdatePrompt, in this hue and font; the frame routine calls it for the frame counter.
    void Redraw(Hue hue, int font);

    // Answers the pending prompt and empties the line.
    void SendPromptReply(PromptAnswer type, std::string_view text);

    void SetMode(int mode) { mode_ = mode; }
    int mode() const { return mode_; }

    // What has been typed; in the single-byte form each character holds a byte value.
    const std::u16string& text() const { return text_; }
    void SetText(std::u16string_view text);

    CInputGump* inputGump() const;

private:
    void OnEnter();
    void SendLine();
    void Append(char16_t character);
    void EndLine();
    // The text, and the caret while no window has the focus.
    std::u16string WithCaret() const;

    std::u16string text_;
    int mode_ = 0;
    Weak<CInputGump> inputGump_;
    std::u16string previousLine_;
    int previousMode_ = 0;
};

inline std::unique_ptr<CInputWindow> gInputWindow;

// The server waits for the next line as an answer.
inline bool gPromptPending = false;

// Set by Ctrl+Q: the character that the key press makes is dropped.
inline bool gSkipNextChar = false;

// The help request, with an empty text.
void SendHelpRequest();
