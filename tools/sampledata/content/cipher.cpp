// "cipher.cfg", which the client and the stand-in both read. Its keys protect nothing: they are the same on every run.

#include "sampledata/kit/contribution.h"

#include <random>

namespace sample {
namespace {

constexpr int kKeyCount = 25;
constexpr int kKeyStride = 7; // shares no factor with the count, so every key has its turn

void AddCipherFile(DataSet& set)
{
    std::mt19937 random(3);
    std::string text = "# Sample keys, for the stand-in server only.\n";
    const auto addHex = [&](const std::string& name, int digits) {
        text += name + '=';
        for (int i = 0; i < digits; ++i)
            text += "0123456789ABCDEF"[random() % 16];
        text += '\n';
    };

    for (const char* pName : {"A", "B", "C", "D"})
        addHex(pName, 4);
    for (const char* pName : {"E", "F", "G"})
        addHex(pName, 8);
    std::string nextKeys;
    for (int key = 0; key < kKeyCount; ++key) {
        addHex("Key." + std::to_string(key), 12);
        addHex("IV1." + std::to_string(key), 32);
        addHex("IV2." + std::to_string(key), 32);
        nextKeys += (key > 0 ? "," : "") + std::to_string((key + kKeyStride) % kKeyCount);
    }
    set.AddFile("cipher.cfg", text + "BytesPerKey=4000\nNextKey=" + nextKeys + '\n');
}

const Contribution kCipher("cipher", AddCipherFile);

} // namespace
} // namespace sample
