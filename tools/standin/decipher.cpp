/*
 * Turns enciphered bytes back into plain ones, using constants that KeyFile looks up by name. The
 * login cipher steps a 64-bit state in the same way whatever the data is; the game cipher feeds
 * the enciphered bytes back through Blowfish and changes its key after a set number of bytes. Both
 * move on with each call, so every byte must go through once and in order.
 */
#include "standin/decipher.h"

#define OPENSSL_SUPPRESS_DEPRECATED
#include <algorithm>
#include <openssl/blowfish.h>
#include <sstream>

namespace standin {

KeyFile::KeyFile(const std::string& text)
{
    std::istringstream lines(text);
    for (std::string name, value; std::getline(lines, value);) {
        std::istringstream line(value);
        // Text before the first '=' is the name. A line without '=' or with nothing after it is
        // skipped, and a repeated name keeps its last value.
        if (std::getline(line, name, '=') && std::getline(line, value))
            entries_[name] = value;
    }
}

std::string KeyFile::Value(const std::string& name) const
{
    const auto entry = entries_.find(name);
    return entry == entries_.end() ? "" : entry->second;
}

uint32_t KeyFile::Hex(const std::string& name) const
{
    return static_cast<uint32_t>(std::strtoul(Value(name).c_str(), nullptr, 16));
}

Data KeyFile::HexBytes(const std::string& name, size_t count) const
{
    const std::string digits = Value(name);
    Data bytes(count);
    // Short or missing values leave zeros at the end: "0A1" with a count of 2 gives 0A 00, the odd
    // digit being ignored.
    for (size_t i = 0; i < std::min(count, digits.size() / 2); ++i)
        bytes[i] = static_cast<uint8_t>(std::strtoul(digits.substr(2 * i, 2).c_str(), nullptr, 16));
    return bytes;
}

unsigned KeyFile::Decimal(const std::string& name, size_t position) const
{
    std::string list = Value(name);
    std::replace(list.begin(), list.end(), ',', ' ');
    std::istringstream numbers(list);
    unsigned number = 0;
    for (size_t i = 0; i <= position; ++i)
        numbers >> number;
    return number;
}

// Each half of the state holds 16 bits of the seed below their own inverse, before the keys are
// mixed in: seed 0x12345678 gives 0xA9875678 low and 0xEDCB1234 high.
LoginDecipher::LoginDecipher(const KeyFile& keys, uint32_t seed)
    : low_((~seed << 16 | (seed & 0xFFFF)) ^ (keys.Hex("B") << 16 | keys.Hex("A"))),
      high_(((~seed & 0xFFFF0000) | seed >> 16) ^ (keys.Hex("C") << 16 | keys.Hex("D"))), e_(keys.Hex("E")),
      f_(keys.Hex("F")), g_(keys.Hex("G"))
{}

uint8_t LoginDecipher::operator()(uint8_t byte)
{
    // The old low word feeds both turns of high_ and deciphers the byte, so it is kept before low_
    // changes. low_ in turn needs high_ from before its own shifts.
    const uint32_t low = low_;
    low_ = (low >> 1 | high_ << 31) ^ g_;
    for (const uint32_t constant : {e_, f_})
        high_ = (high_ >> 1 | low << 31) ^ constant;
    return static_cast<uint8_t>(byte ^ low);
}

GameDecipher::GameDecipher(const KeyFile& keys) : pKeys_(&keys), bytesPerKey_(keys.Decimal("BytesPerKey"))
{
    UseKey(1, "IV1");
}

void GameDecipher::UseKey(unsigned number, const std::string& ivTable)
{
    constexpr unsigned kKeyCount = 25;
    constexpr int kKeySize = 6;
    keyNumber_ = number % kKeyCount;
    const std::string suffix = "." + std::to_string(keyNumber_);
    // Copies of a decipher share the schedule, so a new key gets a new one; setting it in place
    // would change the key under the other copy.
    schedule_ = std::make_shared<BF_KEY>();
    BF_set_key(schedule_.get(), kKeySize, pKeys_->HexBytes("Key" + suffix, kKeySize).data());
    feedback_ = pKeys_->HexBytes(ivTable + suffix, BF_BLOCK);
    used_ = 0;
}

uint8_t GameDecipher::operator()(uint8_t byte)
{
    // The change waits for the first byte after the full count. The next number is looked up by
    // the current one, and UseKey sets used_ back to 0.
    if (used_ == bytesPerKey_)
        UseKey(pKeys_->Decimal("NextKey", keyNumber_), "IV2");
    const size_t place = used_++ % BF_BLOCK;
    if (place == 0)
        BF_ecb_encrypt(feedback_.data(), feedback_.data(), schedule_.get(), BF_ENCRYPT);
    const uint8_t plain = byte ^ feedback_[place];
    // The enciphered byte is stored, not the plain one: after eight of them the block is the input
    // for the next encryption. This is why Blowfish only ever encrypts here, though the data is
    // being deciphered.
    feedback_[place] = byte;
    return plain;
}

} // namespace standin
