// Reads the keys of both ciphers from "cipher.cfg" in the install folder; docs/cipher-cfg.md describes the file.
#pragma once

#include "net/ciphers.h"

#include <string>
#include <string_view>

struct ParsedCipherFile {
    CipherKeys keys;
    std::string faultyEntry; // the name of the first that is missing or malformed; empty when all is well
};

ParsedCipherFile ParseCipherFile(std::string_view text);

// Reads the file until that has succeeded once. Null when it fails, which the player is told the first time.
const KeyRing* LoadKeyRing();
