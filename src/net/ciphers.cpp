/*
 * Holds the two stream ciphers for outgoing bytes. LoginCipher makes its key stream from two
 * registers seeded at construction; CGameCipher runs Blowfish in CFB mode with the key schedules
 * that KeyRing prepares once. Both carry state from byte to byte, so the bytes must pass through
 * once each and in the order of sending.
 */
#include "net/ciphers.h"

#include <algorithm>

// OpenSSL 3 would rather be called through EVP, whose Blowfish works only with the legacy provider loaded.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>

namespace {

constexpr int kFirstGameKey = 1;

// Only the low 16 bits of either argument count: 0x12345678 and 0x9ABCDEF0 give 0x5678DEF0.
constexpr uint32_t JoinHalves(uint32_t high, uint32_t low)
{
    return high << 16 | (low & 0xFFFF);
}

// The lowest bit of `carry` comes in at the top.
constexpr uint32_t ShiftRight(uint32_t word, uint32_t carry)
{
    return word >> 1 | carry << 31;
}

} // namespace

LoginCipher::LoginCipher(const CipherKeys::Login& constants, uint32_t seed)
    : constants_(constants), r1_(JoinHalves(~seed ^ constants.b, seed ^ constants.a)),
      r2_(JoinHalves((~seed >> 16) ^ constants.c, (seed >> 16) ^ constants.d))
{}

void LoginCipher::Encrypt(std::span<uint8_t> bytes)
{
    for (uint8_t& byte : bytes) {
        byte ^= static_cast<uint8_t>(r1_);
        // Kept aside because the next line still needs the old r1_, whose lowest bit is shifted
        // into r2_ twice.
        const uint32_t nextR1 = ShiftRight(r1_, r2_) ^ constants_.g;
        r2_ = ShiftRight(ShiftRight(r2_, r1_) ^ constants_.e, r1_) ^ constants_.f;
        r1_ = nextR1;
    }
}

struct KeyRing::Schedules {
    std::array<BF_KEY, CipherKeys::kGameKeyCount> byKey;
};

KeyRing::KeyRing(const CipherKeys& keys) : keys_(keys), schedules_(std::make_unique<Schedules>())
{
    for (size_t i = 0; i < keys.game.size(); ++i)
        BF_set_key(&schedules_->byKey[i], static_cast<int>(keys.game[i].key.size()), keys.game[i].key.data());
}

// Defined here, below Schedules, because the owning pointer needs the complete type to delete it.
KeyRing::~KeyRing() = default;

CGameCipher::CGameCipher(const KeyRing& ring) : ring_(ring)
{
    SelectKey(IvTable::First, kFirstGameKey);
}

void CGameCipher::SelectKey(IvTable table, int keyNumber)
{
    constexpr int kCount = CipherKeys::kGameKeyCount;
    // Wraps any number into the range, negative ones too: -1 selects the last key.
    keyNumber_ = (keyNumber % kCount + kCount) % kCount;
    const CipherKeys::GameKey& key = ring_.keys().game[keyNumber_];
    workingIv_ = table == IvTable::First ? key.iv1 : key.iv2;
    spareIv_ = table == IvTable::First ? key.iv2 : key.iv1;
    position_ = 0;
    bytesUnderKey_ = 0;
}

void CGameCipher::Encrypt(Bytes input, std::span<uint8_t> output)
{
    // OpenSSL updates workingIv_ and position_, so the next call goes on in the middle of a block
    // where this one stopped.
    BF_cfb64_encrypt(input.data(), output.data(), static_cast<long>(input.size()), &ring_.schedules_->byKey[keyNumber_],
                     workingIv_.data(), &position_, BF_ENCRYPT);
    bytesUnderKey_ += input.size();
}

void CGameCipher::EncryptChangingKeys(std::span<uint8_t> bytes)
{
    const auto share = static_cast<size_t>(ring_.keys().bytesPerKey);
    // With a share of 100 and 90 bytes used, 25 new bytes are split: 10 under the old key, 15
    // under the next. A share that is exactly used up changes the key only when another byte
    // comes. The min keeps the subtraction from wrapping if Encrypt alone has already gone past
    // the share.
    while (bytesUnderKey_ + bytes.size() > share) {
        const std::span<uint8_t> last = bytes.first(share - std::min(share, bytesUnderKey_));
        Encrypt(last, last);
        bytes = bytes.subspan(last.size());
        SelectKey(IvTable::Second, ring_.keys().game[keyNumber_].next);
    }
    Encrypt(bytes, bytes);
}
