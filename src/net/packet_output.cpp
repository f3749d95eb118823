/*
 * Keeps unsent bytes in order and marks with enciphered_ how many at the front are finished, so
 * that a partial send never puts a byte through a cipher twice.
 */
#include "net/packet_output.h"

#include <algorithm>

void PacketOutput::Clear()
{
    Sent(buffer_.size());
}

void PacketOutput::StartCiphers(const KeyRing& ring, uint32_t seed)
{
    loginCipher_.emplace(ring.keys().login, seed);
    gameCipher_.emplace(ring);
}

void PacketOutput::Append(Bytes bytes)
{
    // Checked before anything is copied, so no packet is queued in part.
    if (bytes.size() > buffer_.room().size())
        return;
    const std::span<uint8_t> appended = buffer_.room().first(bytes.size());
    std::copy(bytes.begin(), bytes.end(), appended.begin());
    buffer_.Grow(appended.size());
    if (loginCipher_ && !loginCipherSuppressed) {
        loginCipher_->Encrypt(appended);
        enciphered_ = buffer_.size();
    }
}

Bytes PacketOutput::Prepare()
{
    if (gameMode && gameCipher_) {
        // With 100 bytes waiting and 60 finished, only the last 40 are enciphered.
        gameCipher_->EncryptChangingKeys(buffer_.bytes().subspan(enciphered_));
        enciphered_ = buffer_.size();
    }
    return buffer_.bytes();
}

void PacketOutput::Sent(size_t count)
{
    buffer_.Remove(0, count);
    // The minimum keeps the count from wrapping below zero when plain bytes are sent.
    enciphered_ -= std::min(count, enciphered_);
}
