/*
 * Answers profile requests from a table of texts by serial, which a write fills without a reply
 * and a read looks up.
 */
#include "standin/profiles.h"

#include <map>
#include <memory>
#include <string>

namespace standin {
namespace {

constexpr uint8_t kProfile = 0xB8;
constexpr uint8_t kRead = 0;
constexpr uint8_t kWrite = 1;
constexpr size_t kModeAt = 3;
constexpr size_t kSerialAt = 4;
constexpr size_t kCountAt = 10;
constexpr size_t kTextAt = 12;
constexpr char kTitle[] = "A resident of the town";
constexpr char16_t kFixedText[] = u"Known to the town guard since the founding of the market.";
constexpr char16_t kFirstText[] = u"Nothing written yet.";

} // namespace

void ServeProfiles(Server& server)
{
    // Shared with the handler, which still needs the table after this function has returned.
    auto texts = std::make_shared<std::map<uint32_t, std::u16string>>();
    server.On(kProfile, [&server, texts](const Received& packet) {
        const uint32_t serial = packet.u32(kSerialAt);
        if (packet.u8(kModeAt) == kWrite) {
            (*texts)[serial] = packet.unicode(kTextAt, packet.u16(kCountAt));
            return;
        }
        if (packet.u8(kModeAt) != kRead)
            return;
        // A lookup that adds nothing: a serial never written gets the first text, while one saved
        // empty stays empty.
        const auto found = texts->find(serial);
        const std::u16string text = found == texts->end() ? kFirstText : found->second;
        server.Send(Make(kProfile).u32(serial).text(kTitle).unicode(kFixedText).unicode(text));
    });
}

} // namespace standin
