// The two ciphers of what the client sends: a shift register for the login server, and Blowfish in 64-bit cipher
// feedback for the game server. What the server sends is never enciphered.
#pragma once

#include "app/core/types.h"

#include <array>
#include <memory>

// The values that client and server must share.
struct CipherKeys {
    static constexpr int kGameKeyCount = 25;

    struct Login {
        uint16_t a, b, c, d; // mixed into the seed
        uint32_t e, f, g;    // mixed in at every step
    };

    struct GameKey {
        std::array<uint8_t, 6> key;
        std::array<uint8_t, 16> iv1, iv2;
        int next;
    };

    Login login{};
    std::array<GameKey, kGameKeyCount> game{};
    int bytesPerKey = 1;
};

class LoginCipher {
public:
    LoginCipher(const CipherKeys::Login& constants, uint32_t seed);

    void Encrypt(std::span<uint8_t> bytes);

private:
    CipherKeys::Login constants_;
    uint32_t r1_;
    uint32_t r2_;
};

// The keys together with their Blowfish schedules, which are slow to make: one ring serves every connection.
class KeyRing {
public:
    explicit KeyRing(const CipherKeys& keys);
    ~KeyRing();

    const CipherKeys& keys() const { return keys_; }

private:
    friend class CGameCipher;
    struct Schedules;

    CipherKeys keys_;
    std::unique_ptr<Schedules> schedules_;
};

// Consecutive calls form one stream.
class CGameCipher {
public:
    enum class IvTable { First, Second };

    // Starts with key 1 and its vector from the first table. The ring must outlive the cipher.
    explicit CGameCipher(const KeyRing& ring);

    // Any number serves: it is taken modulo the count of keys. The working vector comes from the given table, and
    // the other table's entry is kept beside it.
    void SelectKey(IvTable table, int keyNumber);

    // With the selected key. The output may be the input.
    void Encrypt(Bytes input, std::span<uint8_t> output);

    // Goes on to the next key whenever one has done its share of bytes.
    void EncryptChangingKeys(std::span<uint8_t> bytes);

    int keyNumber() const { return keyNumber_; }
    const std::array<uint8_t, 16>& spareIv() const { return spareIv_; }

private:
    const KeyRing& ring_;
    std::array<uint8_t, 16> spareIv_{};   // the vector of the table not in use; nothing enciphers with it
    std::array<uint8_t, 16> workingIv_{}; // the first eight bytes are the feedback register
    int position_ = 0;
    int keyNumber_ = 0;
    size_t bytesUnderKey_ = 0;
};
