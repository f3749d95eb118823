/*
 * Turns the text of the key file into a KeyRing and keeps that for the rest of the run.
 * LoadKeyRing reads the file, ParseCipherFile looks up each entry by name with FindValue and hands
 * its value to a parser that accepts it whole or not at all, and the first entry refused is
 * reported by name. Lines may stand in any order.
 */
#include "net/cipher_file.h"

#include "app/core/strings.h"
#include "app/files/data_paths.h"
#include "app/main_window.h"
#include "platform/files.h"

#include <charconv>
#include <utility>

namespace {

constexpr const char* kFileName = "cipher.cfg";
constexpr std::string_view kBlanks = " \t";

// Filled only after a parse without fault and not replaced afterwards, so the pointer that
// LoadKeyRing gives out stays good.
std::optional<KeyRing> gKeyRing;
bool gPlayerWasTold = false;

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// The whole text has to be a number that fits the type. An empty text, "12x", a leading blank and
// a "0x" prefix all fail, and so does 12345 in hexadecimal for a 16-bit number.
template <class Number>
bool ParseWhole(std::string_view digits, Number& number, int base)
{
    const char* pEnd = digits.data() + digits.size();
    const auto [pStop, error] = std::from_chars(digits.data(), pEnd, number, base);
    return error == std::errc{} && pStop == pEnd;
}

template <class Number>
bool ParseHexNumber(std::string_view digits, Number& number)
{
    return ParseWhole(digits, number, 16);
}

bool ParseHexBytes(std::string_view digits, std::span<uint8_t> bytes)
{
    // Wants exactly two digits for a byte, so that "0A1F" fills two bytes with 0x0A and 0x1F.
    // Bytes before a bad pair have already been written when this fails.
    bool good = digits.size() == 2 * bytes.size();
    for (size_t i = 0; good && i < bytes.size(); ++i)
        good = ParseHexNumber(digits.substr(2 * i, 2), bytes[i]);
    return good;
}

bool ParseKeyShare(std::string_view digits, int& count)
{
    // EncryptChangingKeys relies on a share above zero: with 0 its loop would change keys forever
    // without using up a byte.
    return ParseWhole(digits, count, 10) && count > 0;
}

bool ParseNextKeys(std::string_view list, std::span<CipherKeys::GameKey> keys)
{
    constexpr std::string_view kSeparators = ", \t";
    for (CipherKeys::GameKey& key : keys) {
        if (!ParseWhole(NextToken(list, kSeparators), key.next, 10) || key.next < 0)
            return false;
    }
    // Anything left over means more numbers than keys, which is refused just like too few.
    return NextToken(list, kSeparators).empty();
}

// That of the last line with this name. A comment needs no rule of its own, since no name begins with '#'.
std::string_view FindValue(std::string_view text, std::string_view name)
{
    // Stays empty when the name is absent, which the parsers refuse like an empty value, so a
    // missing entry needs no check of its own.
    std::string_view value;
    while (!text.empty()) {
        const std::string_view line = NextToken(text, "\r\n");
        const size_t equals = line.find('=');
        if (equals != line.npos && EqualsNoCase(Trimmed(line.substr(0, equals)), name))
            value = Trimmed(line.substr(equals + 1));
    }
    return value;
}

void TellPlayerOnce(const std::string& fault)
{
    // One flag serves every kind of fault, so a different fault at a later attempt is not shown.
    if (!std::exchange(gPlayerWasTold, true))
        ShowMessageBox(Format("Cannot connect: the file \"%s\" %s.", kFileName, fault.c_str()), "Zorlan Online");
}

} // namespace

ParsedCipherFile ParseCipherFile(std::string_view text)
{
    ParsedCipherFile file;
    const auto read = [&](const std::string& name, auto parse, auto& into) {
        // After the first fault the remaining entries are skipped and keep their initial values;
        // the keys are fit for use only if faultyEntry is empty.
        if (file.faultyEntry.empty() && !parse(FindValue(text, name), into))
            file.faultyEntry = name;
    };

    CipherKeys& keys = file.keys;
    read("A", ParseHexNumber<uint16_t>, keys.login.a);
    read("B", ParseHexNumber<uint16_t>, keys.login.b);
    read("C", ParseHexNumber<uint16_t>, keys.login.c);
    read("D", ParseHexNumber<uint16_t>, keys.login.d);
    read("E", ParseHexNumber<uint32_t>, keys.login.e);
    read("F", ParseHexNumber<uint32_t>, keys.login.f);
    read("G", ParseHexNumber<uint32_t>, keys.login.g);
    for (int i = 0; i < CipherKeys::kGameKeyCount; ++i) {
        read(Format("Key.%d", i), ParseHexBytes, keys.game[i].key);
        read(Format("IV1.%d", i), ParseHexBytes, keys.game[i].iv1);
        read(Format("IV2.%d", i), ParseHexBytes, keys.game[i].iv2);
    }
    read("BytesPerKey", ParseKeyShare, keys.bytesPerKey);
    read("NextKey", ParseNextKeys, keys.game);
    return file;
}

const KeyRing* LoadKeyRing()
{
    if (gKeyRing)
        return &*gKeyRing;

    // A failure is not remembered, so the next call reads the file again and picks up one that has
    // been put right meanwhile.
    const std::optional<std::string> text = platform::ReadWholeFile(CApp::get_HDpath(kFileName));
    if (!text) {
        TellPlayerOnce("is missing from the install folder or cannot be read");
        return nullptr;
    }
    const ParsedCipherFile file = ParseCipherFile(*text);
    if (!file.faultyEntry.empty()) {
        TellPlayerOnce("has no valid entry \"" + file.faultyEntry + "\"");
        return nullptr;
    }
    return &gKeyRing.emplace(file.keys);
}
