// The packets of the help queue, the feature flags, the messenger notice and the profiles. The conference chat's
// own handlers live with the chat window.

#include "net/handlers/chat.h"

#include "app/core/strings.h"
#include "chat/help_queue_box.h"
#include "shared/base/multcli_speech.h"
#include "text/text_manager.h"
#include "text/unicode_string.h"
#include "windows/character/profile_gump.h"

#include <cstdio>

namespace {

constexpr uint32_t kEmptyQueue = 0xFFFFFFFF;
constexpr Hue kEmptyQueueHue = 33;
constexpr int kEmptyQueueFont = 3;
constexpr size_t kLanguageLength = 3;
constexpr size_t kMaxProfileText = 1023;
constexpr uint16_t kChatFeature = 0x0001;

// Indexed by the entry's type, so the order matters: type 2 is "HARASSMENT<BR>". HelpQueueHtml
// checks the range first, and type 5 becomes "UNKNOWN<BR>".
constexpr const char* kCallTypes[] = {"STUCK<BR>", "OTHER<BR>", "HARASSMENT<BR>", "ADVICE<BR>", "TRANSFER<BR>"};

// Keeps all the counted bytes, a zero among them included. The length is one byte, so the text has
// at most 255.
std::string PacketGetCountedText(Packet packet, PacketOffset& at)
{
    const uint8_t length = PacketGetByte(packet, at);
    const Bytes bytes = PacketGetBytes(packet, at, length);
    return {bytes.begin(), bytes.end()};
}

// In the order of the low byte first, as the sender's memory held them.
std::u16string PacketGetLittleEndianUnits(Packet packet, PacketOffset& at, size_t count)
{
    std::u16string text;
    for (size_t i = 0; i < count && PacketRemaining(packet, at) >= sizeof(char16_t); ++i) {
        const Bytes unit = PacketGetBytes(packet, at, sizeof(char16_t));
        // The second byte is the high one: 0x34 followed by 0x12 gives 0x1234.
        text.push_back(static_cast<char16_t>(unit[0] | unit[1] << 8));
    }
    // The loop stopped early because fewer than two bytes were left, so this skip must run past
    // the end. The caller then sees the loss through overran().
    if (text.size() < count)
        PacketSkip(packet, at, sizeof(char16_t)); // marks the read as overrun
    return text;
}

// The statements follow the order of the fields in the packet and must not be rearranged. Nothing
// is checked on the way; the caller has to test the offset before it trusts the entry.
HelpQueueEntry ReadHelpQueueEntry(Packet packet, PacketOffset& at)
{
    HelpQueueEntry entry;
    PacketSkip(packet, at, 4);
    entry.id = PacketGetLong(packet, at);
    entry.customer = PacketGetLong(packet, at);
    entry.account = PacketGetLong(packet, at);
    entry.online = PacketGetLong(packet, at);
    entry.name = PacketGetCountedText(packet, at);
    PacketSkip(packet, at, 2);
    entry.region = PacketGetCountedText(packet, at);
    entry.callTime = PacketGetLong(packet, at);
    entry.map = PacketGetShort(packet, at);
    entry.x = PacketGetLong(packet, at);
    entry.y = PacketGetLong(packet, at);
    // The cast brings back the sign: 0xFFFFFFFB becomes -5.
    entry.z = static_cast<int32_t>(PacketGetLong(packet, at));
    entry.volume = PacketGetLong(packet, at);
    entry.rank = PacketGetLong(packet, at);
    entry.priority = PacketGetLong(packet, at);
    entry.type = PacketGetLong(packet, at);
    PacketSkip(packet, at, 1);
    entry.language = PacketGetText(packet, at, kLanguageLength);
    // Counts 16-bit units and not bytes: a length of 10 takes 20 bytes.
    const uint16_t length = PacketGetShort(packet, at);
    entry.text = PacketGetLittleEndianUnits(packet, at, length);
    return entry;
}

// The values go straight to snprintf, so their types must fit the format, and a std::string has to
// be passed as c_str(). Text beyond 511 characters is cut off; a name or region of 255 still
// leaves room for the rest of its line.
std::string Printed(const char* pFormat, auto... values)
{
    char line[512];
    std::snprintf(line, sizeof line, pFormat, values...);
    return line;
}

} // namespace

// Each step takes out its unit and leaves the remainder: 3725 gives "1h 2m 5s". A unit that is not
// reached is left out, so 7205 gives "2h 5s".
std::string HelpQueueCallTime(uint32_t seconds)
{
    std::string text;
    if (seconds > 3600) {
        text += Printed("%dh ", static_cast<int>(seconds / 3600));
        seconds %= 3600;
    }
    if (seconds > 60) {
        text += Printed("%dm ", static_cast<int>(seconds / 60));
        seconds %= 60;
    }
    return text + Printed("%ds", static_cast<int>(seconds));
}

std::u16string HelpQueueHtml(const HelpQueueEntry& entry)
{
    std::string head = Printed("Customer: %s %u (%u) %s<BR>", entry.name.c_str(), entry.account, entry.customer,
                               entry.online == HelpQueueEntry::kOffline ? "Offline" : "");
    head += Printed("Coords: %s (%u,%u,%d) map %u<BR>", entry.region.c_str(), entry.x, entry.y, entry.z,
                    unsigned{entry.map});
    head += Printed("Rank: %u  Pri: %u  Volume: %u<BR>", entry.rank, entry.priority, entry.volume);
    head += "Type: ";
    head += entry.type < std::size(kCallTypes) ? kCallTypes[entry.type] : "UNKNOWN<BR>";
    head += "Call Time: " + HelpQueueCallTime(entry.callTime) + "<BR>";
    head += "<BR>[" + entry.language + "] ";
    // The head is built in single bytes and widened in one go. The caller's own text is 16-bit
    // already and is joined on unchanged.
    return AsciiToUnicode(head) + entry.text;
}

void HandleGMHelpQueue(Packet packet)
{
    PacketOffset at;
    const HelpQueueEntry entry = ReadHelpQueueEntry(packet, at);
    // Tested ahead of the overrun, so the notice of an empty queue counts even if the rest of the
    // entry is missing.
    if (entry.id == kEmptyQueue) {
        TextManager::ShowSystemMessage(kEmptyQueueHue, kEmptyQueueFont,
                                       "There is nothing in the queue available to you at this time.");
        return;
    }
    if (at.overran())
        return;
    ShowHelpQueueBox(HelpQueueHtml(entry));
    // Reached with a complete entry alone: after an empty or short answer both globals keep the
    // previous call.
    gHelpQueueEntry = entry;
    gHelpQueueSerial = entry.customer;
}

void HandleFeatureFlags(Packet packet)
{
    PacketOffset at;
    const uint16_t flags = PacketGetShort(packet, at);
    if (!at.overran())
        SetChatFeatureFlag((flags & kChatFeature) != 0);
}

void HandleMessengerContact(Packet packet)
{
    PacketOffset at;
    (void)PacketGetLong(packet, at);
    (void)PacketGetLong(packet, at);
}

void HandleProfile(Packet packet)
{
    PacketOffset at;
    ReceivedProfile profile;
    profile.serial = PacketGetLong(packet, at);
    profile.title = PacketGetString(packet, at);
    profile.staticText = PacketGetUnicodeString(packet, at);
    profile.profileText = PacketGetUnicodeString(packet, at);
    if (at.overran())
        return;
    // The min keeps resize from padding: 2000 characters become 1023, while 10 stay 10.
    profile.title.resize(std::min(profile.title.size(), kMaxProfileText));
    profile.staticText.resize(std::min(profile.staticText.size(), kMaxProfileText));
    profile.profileText.resize(std::min(profile.profileText.size(), kMaxProfileText));
    ShowProfile(profile);
}
