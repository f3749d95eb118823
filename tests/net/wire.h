// What the network tests have in common: bytes written in hexadecimal, and a "cipher.cfg".
#pragma once

#include "app/core/strings.h"
#include "app/core/types.h"

#include <vector>

// Blanks are for the reader; "00*5" is five zeros.
inline std::vector<uint8_t> FromHex(std::string_view text)
{
    std::vector<uint8_t> bytes;
    for (std::string word; !(word = NextToken(text, " ")).empty();) {
        const size_t star = word.find('*');
        for (int times = star == word.npos ? 1 : std::stoi(word.substr(star + 1)); times > 0; --times) {
            for (size_t i = 0; i < std::min(star, word.size()); i += 2)
                bytes.push_back(static_cast<uint8_t>(std::stoi(word.substr(i, 2), nullptr, 16)));
        }
    }
    return bytes;
}

// Key n is A1, 0x40 + n three times over: a key that repeats every two bytes is the same to Blowfish at any length,
// so that the openssl command, which takes only 16-byte keys, can work with it. Key n goes on with key n + 8.
inline std::string TestCipherFile(int bytesPerKey)
{
    std::string text = "# Test keys\nA=1357\nB=2468\nC=9BDF\nD=ACE0\nE=01234567\nF=89ABCDEF\nG=0F1E2D3C\n";
    std::string next;
    for (int i = 0; i < 25; ++i) {
        const std::string pair = Format("A1%02X", 0x40 + i);
        text += Format("Key.%d=%s%s%s\n", i, pair.c_str(), pair.c_str(), pair.c_str());
        text += Format("IV1.%d=00010203040506%02X8888888888888888\n", i, 6 + i);
        text += Format("IV2.%d=%02XF1F2F3F4F5F6F79999999999999999\n", i, i);
        next += Format("%s%d", i ? "," : "", i + 8); // the last ones need the modulo
    }
    return text + Format("BytesPerKey=%d\nNextKey=%s\n", bytesPerKey, next.c_str());
}
