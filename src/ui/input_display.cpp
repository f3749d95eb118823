// What the speech line shows: the mode's prefix, the text and, while no window has the focus, the caret.
#include "app/game_state.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "shared/base/multcli_speech.h"
#include "shared/base/settings.h"
#include "text/unicode_string.h"
#include "ui/input_gump.h"
#include "ui/input_window.h"
#include "windows/character/party.h"

#include <cstdlib>
#include <optional>

namespace {

constexpr char16_t kCaret = u'_';
constexpr Hue kCommandHue = 995;
constexpr Hue kPartyHue = 1153;

struct ModePrefix {
    int mode;
    const char* pText;
    const char* pUnicodeText; // where the Unicode form words it otherwise
};

constexpr ModePrefix kPrefixes[] = {
    {kEmoteMode, "Emote: ", "Emote: "},
    {kCommandMode, "Command: ", "Counselor: "},
    {kWhisperMode, "Whisper: ", "Whisper: "},
    {kYellMode, "Yell: ", "Yell: "},
};

struct Look {
    std::u16string text;
    size_t prefix = 0; // the length of the mode's prefix at the front of the text
    Hue hue = 0;
    int font = 0;
    bool unicode = false;
};

// The member that a line in party mode speaks to: a number from 1 to 10 at its start, read as strtol reads it, and
// a space right after it.
std::optional<int> AddressedMember(std::u16string_view line)
{
    const std::string narrow = SingleByteView(line);
    char* pEnd = nullptr;
    const long number = std::strtol(narrow.c_str(), &pEnd, 10);
    if (number < 1 || number > kPartySize || *pEnd != ' ')
        return std::nullopt;
    return static_cast<int>(number);
}

Look PartyLook(std::u16string_view line, std::u16string_view shown)
{
    std::u16string prefix = u"Party: ";
    if (const std::optional<int> member = AddressedMember(line))
        prefix = u"Tell [" + AsciiToUnicode(gParty.members[*member - 1].name) + u"]: ";
    return {.text = prefix + std::u16string(shown),
            .prefix = prefix.size(),
            .hue = kPartyHue,
            .font = gSpeechFont,
            .unicode = true};
}

Look ModeLook(int mode, std::u16string_view shown)
{
    Look look{.text = std::u16string(shown), .hue = gSpeechHue, .font = gSpeechFont, .unicode = gUnicodeSpeech};
    for (const ModePrefix& prefix : kPrefixes) {
        if (prefix.mode == mode) {
            const std::u16string shownPrefix = AsciiToUnicode(gUnicodeSpeech ? prefix.pUnicodeText : prefix.pText);
            look.text = shownPrefix + look.text;
            look.prefix = shownPrefix.size();
        }
    }
    if (mode == kEmoteMode) {
        look.hue = gEmoteHue;
        look.font = gEmoteFont;
    } else if (mode == kCommandMode) {
        look.hue = kCommandHue;
    }
    return look;
}

} // namespace

void UpdateSpeechPrompt()
{
    if (gInputWindow)
        gInputWindow->UpdatePrompt();
}

std::u16string CInputWindow::WithCaret() const
{
    std::u16string shown = text_;
    if (!gFocusGump)
        shown.push_back(kCaret);
    return shown;
}

// Outside the world the line shows nothing: what was typed before a return to the main menu would otherwise stand
// over the login screens, in front of them once a field there takes the focus.
void CInputWindow::UpdatePrompt()
{
    const std::u16string shown = WithCaret();
    Look look = mode_ == kPartyMode ? PartyLook(text_, shown) : ModeLook(mode_, shown);
    if (!gInGame)
        look.text.clear();
    if (CInputGump* pGump = inputGump_) {
        if (look.unicode)
            pGump->RedrawUnicode(look.text, look.hue, look.font, look.prefix);
        else
            pGump->Redraw(UnicodeToAscii(look.text), look.hue, look.font, look.prefix);
    } else {
        inputGump_ = new CInputGump(look.text, look.hue, look.font, look.unicode, look.prefix);
    }
}

// Only the single-byte form shows the frame rate; a line drawn the Unicode way is rebuilt as it is.
void CInputWindow::Redraw(Hue hue, int font)
{
    CInputGump* pGump = inputGump_;
    if (!pGump || gUnicodeSpeech || mode_ == kPartyMode) {
        UpdatePrompt();
        return;
    }
    // Outside the world the frame rate stands alone.
    const Look look = ModeLook(mode_, WithCaret());
    pGump->Redraw(gInGame ? UnicodeToAscii(look.text) : "", hue, font, look.prefix);
}
