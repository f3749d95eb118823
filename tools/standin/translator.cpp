/*
 * Poll takes new connections, gathers their bytes in incoming_ and cuts whole requests off its
 * front into requests_. Replies go the other way, built by Reply and written by SendRaw, and
 * nothing here sends one by itself.
 */
#include "standin/translator.h"

namespace standin {
namespace {

constexpr size_t kHeaderSize = 12;

uint32_t Little32(const Data& bytes, size_t at)
{
    // The top byte is widened first, as shifting it by 24 as an int could reach the sign bit.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// A request ends with its first zero unit after the header.
std::optional<TranslationAsked> TakeRequest(Data& bytes)
{
    // Goes unit by unit and leaves the bytes untouched until the end has come. For "Hi" the zero
    // unit is at 16, so 18 bytes are taken; an empty text takes 14.
    for (size_t at = kHeaderSize; at + 1 < bytes.size(); at += 2) {
        if (bytes[at] != 0 || bytes[at + 1] != 0)
            continue;
        TranslationAsked asked{.id = Little32(bytes, 0), .from = Little32(bytes, 4), .to = Little32(bytes, 8)};
        for (size_t unit = kHeaderSize; unit < at; unit += 2)
            asked.text.push_back(static_cast<char16_t>(bytes[unit] | bytes[unit + 1] << 8));
        bytes.erase(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(at + 2));
        return asked;
    }
    return std::nullopt;
}

} // namespace

Translator::Translator()
{
    if (const platform::SocketError error = ListenOnFreePort(listener_))
        failure_ = "cannot listen on 127.0.0.1: " + error.text();
}

void Translator::Poll()
{
    for (platform::Socket socket; (socket = listener_.Accept()).isOpen();) {
        connection_ = std::move(socket);
        connection_.SetBlocking(false);
        // Half a request from the old connection must not run into the new one's first; requests
        // already taken stay.
        incoming_.clear();
    }
    uint8_t chunk[4096];
    while (connection_.isOpen()) {
        const platform::Transfer read = connection_.Receive(chunk);
        if (read.count == 0) {
            // No bytes and no would-block means that the connection has ended. What was read
            // before that is still parsed below.
            if (!read.error.wouldBlock())
                connection_.Close();
            break;
        }
        incoming_.insert(incoming_.end(), chunk, chunk + read.count);
    }
    while (const std::optional<TranslationAsked> asked = TakeRequest(incoming_))
        requests_.push_back(*asked);
}

Data Translator::Reply(uint32_t id, std::u16string_view text)
{
    Data reply;
    // Takes 64 bits because the eight-byte field shifts by up to 56.
    const auto little = [&](uint64_t value, int count) {
        for (int byte = 0; byte < count; ++byte)
            reply.push_back(static_cast<uint8_t>(value >> 8 * byte));
    };
    little(id, 4);
    little(0, 8);
    for (const char16_t unit : text)
        little(unit, 2);
    little(0, 2);
    return reply;
}

void Translator::SendRaw(DataView bytes)
{
    for (size_t sent = 0; connection_.isOpen() && sent < bytes.size();) {
        const platform::Transfer wrote = connection_.Send(bytes.subspan(sent));
        if (wrote.error && !wrote.error.wouldBlock())
            connection_.Close();
        sent += wrote.count;
    }
}

} // namespace standin
