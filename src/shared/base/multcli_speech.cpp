/*
 * Sends the player's speech at a limited rate and answers server prompts. SendSpeech and
 * SendUnicodeSpeech either send a line and charge its length to gSpeechBudget, or put it in
 * gSpeechQueue when the budget is used up. Drain lowers the charge as time passes, and
 * SendQueuedSpeech then passes waiting lines back through the same two senders. Prompt answers
 * bypass the budget.
 */
#include "shared/base/multcli_speech.h"

#include "app/core/strings.h"
#include "net/builders_speech.h"
#include "net/client_sock.h"
#include "shared/base/settings.h"
#include "text/language_manager.h"
#include "text/text_manager.h"
#include "ui/input_window.h"

#include <algorithm>

SpeechBudget gSpeechBudget;
std::list<QueuedSpeech> gSpeechQueue;
PendingPrompt gPrompt;

namespace {
bool gChatFeature = false;
} // namespace

namespace {

constexpr size_t kLanguageLength = 3;

std::string_view UserLanguage()
{
    const std::string_view code = LanguageManager::getUserLanguageCodeString();
    return code.substr(0, std::min(code.size(), kLanguageLength));
}

// Counts characters, a UTF-16 unit as one, to match what the two senders charge to the budget.
size_t QueuedLength(const QueuedSpeech& line)
{
    return line.unicode ? line.unicodeText.size() : line.text.size();
}

} // namespace

void SpeechBudget::Drain(uint32_t now)
{
    // The unsigned subtraction stays right when the tick count wraps, and 64 bits hold the
    // product. With a limit of 10, 76 ms gives 760 / 1000 = 0 and lastDrain stays; at 152 ms one
    // byte drains.
    const int64_t drained = int64_t{now - lastDrain} * gSpamLimit / 1000;
    // Time that is too short to drain one byte is saved up, or a low limit would never drain any.
    if (drained == 0)
        return;
    // Stopping at 0 keeps a long silence from building up credit for later lines.
    bytes = static_cast<int>(std::max<int64_t>(bytes - drained, 0));
    lastDrain = now;
}

bool IsUnderSpamLimit()
{
    return gSpeechBudget.bytes < gSpamLimit;
}

void AddSpamBytes(int count)
{
    gSpeechBudget.bytes += count;
}

void QueueSpeech(std::string_view text, int size, int mode)
{
    gSpeechQueue.push_back({.text = std::string(text), .size = size, .mode = mode});
}

void QueueUnicodeSpeech(std::u16string_view text, int size, int mode)
{
    gSpeechQueue.push_back({.unicode = true, .unicodeText = std::u16string(text), .size = size, .mode = mode});
}

void SendQueuedSpeech()
{
    // The senders repeat this same test, so a line taken from the head is not queued again at the
    // back, which would change the order.
    while (!gSpeechQueue.empty() && IsUnderSpamLimit()) {
        // Taken off first: sending looks at the queue again.
        const QueuedSpeech line = std::move(gSpeechQueue.front());
        gSpeechQueue.pop_front();
        if (line.unicode)
            SendUnicodeSpeech(line.unicodeText, line.size, line.mode);
        else
            SendSpeech(line.text, line.size, line.mode);
    }
}

int SpamDelaySeconds()
{
    int64_t waiting = 0;
    for (const QueuedSpeech& line : gSpeechQueue)
        waiting += static_cast<int64_t>(QueuedLength(line));
    // A limit of 0 or below never drains; the wait is shown as 0 rather than divided by it.
    if (gSpamLimit <= 0)
        return 0;
    // With a limit of 100, 250 bytes undrained and 150 waiting, this gives (250 + 150 - 100) / 100
    // = 3. ShowSpamDelayMessage is called with the budget at or over the limit, which keeps the
    // result from going negative.
    return static_cast<int>((gSpeechBudget.bytes + waiting - gSpamLimit) / gSpamLimit);
}

void ShowSpamDelayMessage()
{
    TextManager::ShowSystemMessage(0, kSystemFont,
                                   Format("[Spam detected, speech queued for %d seconds]", SpamDelaySeconds()));
}

void CollapseSpaces(std::string& text)
{
    // std::unique compares with the last character kept, so a run of any length shrinks to its
    // first space.
    const auto doubled = [](char a, char b) { return a == ' ' && b == ' '; };
    text.erase(std::unique(text.begin(), text.end(), doubled), text.end());
}

void SendSpeech(std::string_view text, int size, int mode)
{
    // Measured before the text is changed: the emote "hi  there" is charged as 9, though "*hi
    // there*" has 10 characters.
    const int length = static_cast<int>(text.size());
    if (!IsUnderSpamLimit()) {
        ShowSpamDelayMessage();
        QueueSpeech(text, size, mode);
        return;
    }
    std::string line(text);
    CollapseSpaces(line);
    // The asterisks are added only on sending. A queued line is kept without them, or it would get
    // a second pair when it comes back here.
    if (mode == kEmoteMode)
        line = "*" + line + "*";
    SendPacket(BuildAsciiSpeech(static_cast<uint8_t>(mode), line));
    AddSpamBytes(length);
}

void SendUnicodeSpeech(std::u16string_view text, int size, int mode)
{
    if (!IsUnderSpamLimit()) {
        ShowSpamDelayMessage();
        QueueUnicodeSpeech(text, size, mode);
        return;
    }
    SendUnicodeSpeechPacket(text, size, mode);
    AddSpamBytes(static_cast<int>(text.size()));
}

// Neither tests nor charges the budget; SendUnicodeSpeech does both around this call. Text of
// nothing but spaces is sent as an empty line.
void SendUnicodeSpeechPacket(std::u16string_view text, int /*size*/, int mode)
{
    const size_t end = text.find_last_not_of(u' ');
    text = text.substr(0, end == text.npos ? 0 : end + 1);
    SendPacket(BuildUnicodeSpeech(static_cast<uint8_t>(mode), UserLanguage(), text));
}

void SendPromptAnswer(uint32_t type, std::u16string_view text)
{
    const PromptReply reply{.serial = gPrompt.serial, .promptId = gPrompt.id, .type = type};
    if (gPrompt.unicode) {
        SendPacket(BuildUnicodePromptReply(reply, UserLanguage(), text));
    } else {
        std::string narrow;
        for (const char16_t c : text) {
            if (c < 128)
                narrow.push_back(static_cast<char>(c));
        }
        SendPacket(BuildAsciiPromptReply(reply, narrow));
    }
    // Cleared only after the reply has been built from its serial and id.
    gPrompt = {};
    gPromptPending = false;
}

bool GetChatFeatureFlag()
{
    return gChatFeature;
}

void SetChatFeatureFlag(bool on)
{
    gChatFeature = on;
}
