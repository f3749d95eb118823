/*
 * Turns keys and characters into speech, commands, party lines or prompt answers. A key press
 * comes to HandleKeyDown, which walks or recalls the last line while nothing is typed; characters
 * come to HandleChar, which edits the text or switches the mode. Enter passes the line through
 * OnEnter to SendLine, which picks the destination from the pending prompt first and the mode
 * second. The text and mode are the shared state, and the picture follows them only when
 * UpdatePrompt runs.
 */
#include "ui/input_window.h"

#include "app/core/report.h"
#include "app/game_state.h"
#include "net/builders.h"
#include "net/client_sock.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli_speech.h"
#include "shared/base/settings.h"
#include "text/font_manager.h"
#include "text/unicode_font.h"
#include "text/unicode_string.h"
#include "ui/input_gump.h"
#include "world/direction.h"
#include "world/player.h"
#include "world/walking.h"

namespace Key = platform::Key;

namespace {

constexpr int kLineFont = 3;
constexpr uint8_t kF4 = Key::F1 + 3;

// The keys that walk while the line is empty, and where they go.
struct WalkKey {
    uint8_t code;
    int direction;
};

// The keys follow the screen, an eighth of a turn from the compass: Up walks NorthWest and PageUp
// walks North.
constexpr WalkKey kWalkKeys[] = {
    {Key::PageUp, Direction::North},   {Key::PageDown, Direction::East},  {Key::End, Direction::South},
    {Key::Home, Direction::West},      {Key::Up, Direction::NorthWest},   {Key::Right, Direction::NorthEast},
    {Key::Down, Direction::SouthEast}, {Key::Left, Direction::SouthWest},
};

// A space after one of these, typed alone, chooses a mode.
struct ModeShortcut {
    char16_t character;
    int mode;
};

constexpr ModeShortcut kModeShortcuts[] = {
    {u'!', kYellMode},
    {u'\'', kSayMode},
    {u':', kEmoteMode},
    {u';', kWhisperMode},
};

bool IsStaffMember()
{
    return pPlayerObject && pPlayerObject->graphic() == kStaffBody;
}

bool CanDraw(char16_t character)
{
    return gUnicodeSpeech ? UnicodeHasGlyph(character) : FontManager::HasChar(kLineFont, character);
}

// Measures the typed text alone; the mode's prefix and the caret are not counted.
int LineWidth(std::u16string_view text)
{
    if (gUnicodeSpeech)
        return UnicodeCalcInfo(text).width;
    return FontManager::CalcInfo(kLineFont, UnicodeToAscii(text)).width;
}

// The length includes the "=" put before a command, so a full line of 128 characters goes out as
// 129.
void Speak(std::u16string_view line, int mode)
{
    const int length = static_cast<int>(line.size());
    if (gUnicodeSpeech)
        SendUnicodeSpeech(line, length, mode);
    else
        SendSpeech(UnicodeToAscii(line), length, mode);
}

} // namespace

std::string SingleByteView(std::u16string_view line)
{
    return gUnicodeSpeech ? UnicodeToAsciiFiltered(line) : UnicodeToAscii(line);
}

CInputWindow::CInputWindow()
{
    ZOReport::message("CInputWindow::CInputWindow(): begin.\n");
}

CInputGump* CInputWindow::inputGump() const
{
    return inputGump_;
}

// Does not redraw; the new text shows at the next UpdatePrompt.
void CInputWindow::SetText(std::u16string_view text)
{
    text_ = text.substr(0, std::min<size_t>(text.size(), kMaxLineLength));
}

bool CInputWindow::HandleKeyDown(const platform::KeyEvent& key)
{
    // Tested before the game state, so these two combinations reach the system even outside the
    // world or with text in the line.
    if (key.held.alt && (key.code == kF4 || key.code == Key::Tab))
        return false;
    // Once something is typed, the walking keys and Ctrl+Q do nothing here but still count as
    // taken.
    if (!gInGame || gModalGump || !text_.empty())
        return true;
    for (const WalkKey& walk : kWalkKeys) {
        if (key.code == walk.code) {
            WalkFromKey(walk.direction + 1, key.repeat, key.held.ctrl);
            return true;
        }
    }
    if (key.code == 'Q') {
        if (key.held.ctrl) {
            text_ = previousLine_;
            mode_ = previousMode_;
            UpdatePrompt();
            gSkipNextChar = true;
        }
        return true;
    }
    return false;
}

void CInputWindow::HandleChar(int character)
{
    if (!gInGame)
        return;
    // Reading the flag also clears it, so one Ctrl+Q drops one character at most.
    if (std::exchange(gSkipNextChar, false))
        return;
    const auto typed = static_cast<char16_t>(character);
    switch (character) {
    case '\b':
        if (text_.empty())
            return;
        text_.pop_back();
        if (text_.empty())
            mode_ = kSayMode;
        UpdatePrompt();
        return;
    case '\r':
    case '\n':
        OnEnter();
        return;
    case ' ':
        // The shortcut works from whatever mode is set: "!" and then a space leaves an empty line
        // in yell mode.
        if (text_.size() == 1) {
            for (const ModeShortcut& shortcut : kModeShortcuts) {
                if (text_[0] == shortcut.character) {
                    mode_ = shortcut.mode;
                    text_.clear();
                    UpdatePrompt();
                    return;
                }
            }
            // A single character is never near either limit.
            text_.push_back(typed);
            UpdatePrompt();
            return;
        }
        Append(typed);
        return;
    case '/':
        // The prefix shows from the next change of the line on.
        if (text_.empty())
            mode_ = kPartyMode;
        else
            Append(typed);
        return;
    case '.':
    case '=':
        if (text_.empty() && IsStaffMember())
            mode_ = kCommandMode;
        else
            Append(typed);
        return;
    default:
        // The range is tested on the full number because the 16-bit cast wraps: 0x10041 would pass
        // as 0x41, the letter A.
        if (character >= 0 && character <= 0xFFFF && CanDraw(typed))
            Append(typed);
        return;
    }
}

void CInputWindow::Append(char16_t character)
{
    // The width is tested before the character is added, so a text 599 pixels wide still takes one
    // more and may end past 600.
    if (text_.size() >= kMaxLineLength || LineWidth(text_) >= kMaxLineWidth)
        return;
    text_.push_back(character);
    UpdatePrompt();
}

void CInputWindow::OnEnter()
{
    if (!text_.empty()) {
        // Saved before sending, because answering a prompt runs EndLine, which empties the text
        // and resets the mode. Enter on an empty line keeps the earlier saved line and leaves a
        // prompt pending.
        previousLine_ = text_;
        previousMode_ = mode_;
        SendLine();
        text_.clear();
    }
    mode_ = kSayMode;
    UpdatePrompt();
}

// A pending prompt takes the line whatever the mode.
void CInputWindow::SendLine()
{
    if (gPromptPending) {
        if (gUnicodeSpeech) {
            SendPromptAnswer(1, text_);
            EndLine();
        } else {
            SendPromptReply(PromptAnswer::Given, UnicodeToAscii(text_));
        }
    } else if (mode_ == kCommandMode) {
        // A body that is no longer a staff member's drops the line.
        if (IsStaffMember())
            Speak(u"=" + text_, kSayMode);
    } else if (mode_ == kPartyMode) {
        ProcessLine();
    } else {
        Speak(text_, mode_);
    }
}

void CInputWindow::EndLine()
{
    text_.clear();
    mode_ = kSayMode;
    UpdatePrompt();
}

void SendHelpRequest()
{
    SendPacket(BuildHelpRequest());
}
