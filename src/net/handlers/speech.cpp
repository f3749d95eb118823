/*
 * Decodes the packets that carry text from the server and hands each one to the code that shows
 * it. A reader takes its fields in wire order through one PacketOffset and asks overran() before
 * it acts, so a truncated packet leaves windows and globals as they were. The Read functions only
 * build values, while the Handle functions pass them to the Show functions, to windows or to
 * globals. A localized message becomes the same UnicodeSpeech as ordinary Unicode speech, so both
 * take one path from there.
 */
#include "net/handlers/speech.h"

#include "app/main_window.h"
#include "chat/web_browser.h"
#include "shared/base/config.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli_speech.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "text/font_manager.h"
#include "text/language_manager.h"
#include "text/unicode_string.h"
#include "ui/input_control_gump.h"
#include "ui/input_window.h"
#include "ui/popup_help_gump.h"
#include "ui/sign_gump.h"
#include "ui/tips_gump.h"

#include <algorithm>

namespace {

constexpr size_t kNameFieldSize = 30;
constexpr size_t kLanguageFieldSize = 4;
constexpr size_t kLanguageLength = 3;
constexpr size_t kMaxSpeechUnits = 2048;

constexpr int kTipFont = 6;
constexpr int kTipWidth = 214;
constexpr size_t kTipLineLength = 79;
constexpr size_t kMaxTipLines = 100;

constexpr Point kSignPlace{100, 100};

// The name is left for the caller to fill in, because its place differs: it follows directly in
// ASCII speech, but comes after the language or the message number in the other two packets. The
// caller also checks for an overrun.
SpeechHeader ReadHeader(Packet packet, PacketOffset& at)
{
    SpeechHeader header;
    header.serial = PacketGetLong(packet, at);
    header.graphic = PacketGetShort(packet, at);
    header.type = PacketGetByte(packet, at);
    header.hue = PacketGetShort(packet, at);
    header.font = PacketGetShort(packet, at);
    return header;
}

// Up to the zero or the packet's end, in the order of the low byte first.
std::u16string PacketGetLittleEndianString(Packet packet, PacketOffset& at)
{
    std::u16string text;
    // An odd last byte is left unread, and a text without its closing zero ends with the packet
    // and does not count as an overrun.
    while (PacketRemaining(packet, at) >= sizeof(char16_t)) {
        const Bytes unit = PacketGetBytes(packet, at, sizeof(char16_t));
        // The bytes 0x34 0x12 give 0x1234.
        const char16_t c = static_cast<char16_t>(unit[0] | unit[1] << 8);
        if (c == 0)
            break;
        text.push_back(c);
    }
    return text;
}

std::string LanguageOf(Packet packet, PacketOffset& at)
{
    // All four bytes are consumed, so that the name after them is read from the right place,
    // though at most three are kept.
    const std::string_view field = PacketGetText(packet, at, kLanguageFieldSize);
    return std::string(field.substr(0, std::min(field.size(), kLanguageLength)));
}

void ReadPrompt(Packet packet, bool unicode)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    const uint32_t id = PacketGetLong(packet, at);
    PacketGetLong(packet, at); // the type is the reply's
    // Checked before the globals change, so a truncated packet leaves an earlier prompt pending
    // with its own serial and id.
    if (at.overran())
        return;
    gPrompt = {.unicode = unicode, .serial = serial, .id = id};
    gPromptPending = true;
}

// Kept in the configuration, so that the next login asks for the tip after it and shows an old notice no more.
void RememberNumber(int& setting, ConfigKey key, int number)
{
    setting = number;
    saveConfigDirective(key, std::to_string(number));
}

} // namespace

std::optional<AsciiSpeech> ReadAsciiSpeech(Packet packet)
{
    PacketOffset at;
    AsciiSpeech line{.header = ReadHeader(packet, at)};
    line.header.name = PacketGetText(packet, at, kNameFieldSize);
    line.text = PacketGetString(packet, at);
    if (at.overran())
        return std::nullopt;
    return line;
}

std::optional<UnicodeSpeech> ReadUnicodeSpeech(Packet packet)
{
    PacketOffset at;
    UnicodeSpeech line{.header = ReadHeader(packet, at)};
    line.language = LanguageOf(packet, at);
    line.header.name = PacketGetText(packet, at, kNameFieldSize);
    line.text = PacketGetUnicodeString(packet, at);
    if (at.overran())
        return std::nullopt;
    // The limit only shortens: 3000 units become 2048, and 10 stay 10.
    line.text.resize(std::min(line.text.size(), kMaxSpeechUnits));
    return line;
}

std::optional<UnicodeSpeech> ReadLocalizedMessage(Packet packet)
{
    PacketOffset at;
    UnicodeSpeech line{.header = ReadHeader(packet, at)};
    const uint32_t messageId = PacketGetLong(packet, at);
    line.header.name = PacketGetText(packet, at, kNameFieldSize);
    const std::u16string arguments = PacketGetLittleEndianString(packet, at);
    // Nothing is looked up for a truncated packet, whose message number may not be real.
    if (at.overran())
        return std::nullopt;
    CUnicodeString text;
    LanguageManager::getClilocText(text, static_cast<int>(messageId));
    if (!arguments.empty())
        LanguageManager::formatClilocText(text, arguments, static_cast<int>(messageId));
    line.text = text.view();
    // The packet names no language, so the line takes the user's own, cut to the three letters
    // that LanguageOf also keeps.
    const std::string_view user = LanguageManager::getUserLanguageCodeString();
    line.language = user.substr(0, std::min(user.size(), kLanguageLength));
    return line;
}

// Splits the text at carriage returns, then wraps each piece to the window's width. "A\r\rB" gives
// "A", an empty line and "B", while "A\r" gives only "A". The pieces are views into the caller's
// text, and each finished line is a copy.
std::vector<std::string> TipLines(std::string_view text)
{
    std::vector<std::string> lines;
    // The second condition lets an empty text in once, so the result has at least one line.
    for (std::string_view rest = text; !rest.empty() || lines.empty();) {
        const size_t end = std::min(rest.find('\r'), rest.size());
        std::string_view piece = rest.substr(0, end);
        // Steps over the carriage return too; the minimum keeps this within the text when there is
        // none.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // The body runs before the test, so an empty piece still yields its blank line.
        do {
            const WrapBreak wrap = FontManager::FindWrapBreak(kTipFont, piece, kTipWidth);
            // A negative index means that the whole piece fits. Otherwise it is the index of the
            // last character on the line, so 9 keeps ten characters.
            const size_t kept = wrap.last < 0 ? piece.size() : static_cast<size_t>(wrap.last) + 1;
            // At least one character is taken each time, or a break that keeps none would loop
            // forever.
            const size_t taken = std::max<size_t>(kept, 1);
            lines.emplace_back(piece.substr(0, std::min({taken, piece.size(), kTipLineLength})));
            piece.remove_prefix(std::min(taken, piece.size()));
        } while (!piece.empty());
        if (rest.empty())
            break;
    }
    lines.resize(std::min(lines.size(), kMaxTipLines));
    return lines;
}

void HandleAsciiSpeech(Packet packet)
{
    std::optional<AsciiSpeech> line = ReadAsciiSpeech(packet);
    if (line)
        ShowAsciiSpeech(line->header, std::move(line->text));
}

void HandleUnicodeSpeech(Packet packet)
{
    const std::optional<UnicodeSpeech> line = ReadUnicodeSpeech(packet);
    if (line)
        ShowUnicodeSpeech(*line);
}

void HandleLocalizedMessage(Packet packet)
{
    const std::optional<UnicodeSpeech> line = ReadLocalizedMessage(packet);
    if (line)
        ShowUnicodeSpeech(*line);
}

void HandleNameResponse(Packet packet)
{
    PacketOffset at;
    PacketGetLong(packet, at); // the serial that was asked about
    const std::string_view name = PacketGetString(packet, at);
    CInputControlGump* pField = gSelectPlayerControl;
    if (at.overran() || !pField)
        return;
    // Cleared first, so one request takes one answer: a second response finds no field and is
    // dropped.
    gSelectPlayerControl = nullptr;
    pField->SetText(name);
    pField->Redraw();
    if (pField->parent())
        pField->parent()->HandleChildChanged(*pField);
}

void HandleAsciiPrompt(Packet packet)
{
    ReadPrompt(packet, false);
}

void HandleUnicodePrompt(Packet packet)
{
    ReadPrompt(packet, true);
}

void HandleOpenWebPage(Packet packet)
{
    PacketOffset at;
    const std::string_view address = PacketGetString(packet, at);
    if (at.overran())
        return;
    // Reached only with a complete packet, so a truncated one does not change the display mode.
    LeaveFullScreen();
    // The launch checks the address before any browser sees it.
    LaunchWebBrowser(address);
}

void HandleTipWindow(Packet packet)
{
    PacketOffset at;
    const uint8_t kind = PacketGetByte(packet, at);
    const auto number = static_cast<int>(PacketGetLong(packet, at));
    const uint16_t length = PacketGetShort(packet, at);
    const Bytes text = PacketGetBytes(packet, at, length);
    if (at.overran())
        return;
    constexpr uint8_t kTip = 0;
    constexpr uint8_t kNotice = 1;
    // With gCurrentVer at 7, notice 7 opens no window and notice 8 does. Tips are not compared
    // with anything.
    if (kind == kNotice && number <= gCurrentVer) {
        RememberNumber(gCurrentVer, ConfigKey::CurrentVer, number);
        return;
    }
    const std::string_view body(reinterpret_cast<const char*>(text.data()), text.size());
    // The text ends at its first zero, or at the given length when it has none.
    OpenTipsWindow(TipLines(body.substr(0, std::min(body.find('\0'), body.size()))),
                   kind == kTip ? TipKind::Tip : TipKind::Notice);
    if (kind == kTip)
        RememberNumber(gLastTip, ConfigKey::LastTip, number);
    else if (kind == kNotice)
        RememberNumber(gCurrentVer, ConfigKey::CurrentVer, number);
}

void HandlePopupHelpText(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    const std::u16string text = PacketGetUnicodeString(packet, at);
    // The serial serves only as a test here: help for an object that is no longer known is
    // dropped.
    if (at.overran() || !CObjectManager::FindObject(serial))
        return;
    ShowPopupHelp(text);
}

void HandleSignGump(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    const GumpArt art = PacketGetShort(packet, at);
    // The length is read as an argument, before the skip starts, so the skip covers just the text
    // behind it.
    PacketSkip(packet, at, PacketGetShort(packet, at)); // a first text that the window does not use
    PacketGetShort(packet, at);
    const std::string_view text = PacketGetString(packet, at);
    if (at.overran())
        return;
    CDynamicObj* pSign = serial ? CObjectManager::FindObject(serial) : nullptr;
    if (pSign) {
        // A sign that already has its window keeps it, and the packet opens no second one. Without
        // a known object there is nothing to compare, so the window opens each time.
        for (const CGump* pGump : TopLevelGumps()) {
            if (pGump->IsSignGump() && pGump->owner.get() == pSign)
                return;
        }
    }
    OpenTopLevel<CSignGump>(kSignPlace, art, text, pSign);
}
