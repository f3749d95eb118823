// The server's side of the client's two ciphers, a byte at a time.
#pragma once

#include "standin/packets.h"

#include <map>
#include <memory>

struct bf_key_st;

namespace standin {

// The entries of a "cipher.cfg". The stand-in trusts the file: a missing entry reads as zeros.
class KeyFile {
public:
    explicit KeyFile(const std::string& text);

    uint32_t Hex(const std::string& name) const;
    Data HexBytes(const std::string& name, size_t count) const;
    unsigned Decimal(const std::string& name, size_t position = 0) const;

private:
    std::string Value(const std::string& name) const;

    std::map<std::string, std::string> entries_;
};

class LoginDecipher {
public:
    LoginDecipher(const KeyFile& keys, uint32_t seed);

    uint8_t operator()(uint8_t byte);

private:
    uint32_t low_, high_;
    uint32_t e_, f_, g_;
};

// A copy goes on from the same place without disturbing the one it was made from.
class GameDecipher {
public:
    explicit GameDecipher(const KeyFile& keys);

    uint8_t operator()(uint8_t byte);

private:
    void UseKey(unsigned number, const std::string& ivTable);

    const KeyFile* pKeys_;
    std::shared_ptr<bf_key_st> schedule_;
    Data feedback_;
    unsigned keyNumber_ = 0;
    size_t used_ = 0;
    size_t bytesPerKey_;
};

} // namespace standin
