// The bytes that a connection has yet to send. Each goes through one cipher, once: the login cipher as it is
// appended, or the game cipher when it is first offered to the socket.
#pragma once

#include "net/ciphers.h"
#include "net/stream_buffer.h"

#include <optional>

class PacketOutput {
public:
    void Clear();

    // Both from their beginning.
    void StartCiphers(const KeyRing& ring, uint32_t seed);

    // Bytes that do not all fit are all dropped.
    void Append(Bytes bytes);

    // All that waits, ready for the wire. Say afterwards how much of it went.
    Bytes Prepare();
    void Sent(size_t count);

    bool empty() const { return buffer_.empty(); }

    bool loginCipherSuppressed = false;
    bool gameMode = false;

private:
    StreamBuffer buffer_;
    size_t enciphered_ = 0; // bytes at the front that need nothing more
    std::optional<LoginCipher> loginCipher_;
    std::optional<CGameCipher> gameCipher_;
};
