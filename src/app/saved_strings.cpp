/*
 * Encrypts a text into a prefixed base64 string and back. EncodeSavedString lays out one buffer as
 * nonce, text and tag, has Crypt work on it in place and encodes the whole; DecodeSavedString goes
 * the other way, and hands a value without the prefix to the older shift decoding. The key is a
 * file in the user's settings folder: encoding makes one when none can be loaded, decoding only
 * reads it.
 */
#include "app/saved_strings.h"

#include "app/core/byte_reader.h"
#include "platform/files.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr std::string_view kProtectedPrefix = "{gcm}";
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

constexpr int kOldFormShift = 19;
constexpr int kPrintableCount = 95;

using Buffer = std::vector<uint8_t>;
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::string KeyPath()
{
    return platform::UserSettingsFolder() + "secret.key";
}

std::optional<Buffer> LoadKey()
{
    const std::optional<std::string> stored = platform::ReadWholeFile(KeyPath());
    // AES-256 reads exactly 32 bytes from the pointer it gets, so a file of another length counts
    // as no key.
    if (!stored || stored->size() != kKeySize)
        return std::nullopt;
    return Buffer(stored->begin(), stored->end());
}

std::optional<Buffer> LoadOrMakeKey()
{
    if (std::optional<Buffer> key = LoadKey())
        return key;
    Buffer key(kKeySize);
    // The key is handed out only once it is on disk; otherwise its texts could not be decrypted in
    // the next run.
    if (RAND_bytes(key.data(), kKeySize) != 1 || !platform::MakeFolders(platform::UserSettingsFolder()) ||
        !platform::ReplaceFile(KeyPath(), key, platform::FileAccess::OwnerOnly))
        return std::nullopt;
    return key;
}

enum class Way { Decrypt, Encrypt };

// Turns the text of a record (nonce, text, tag) in place, and writes or checks its tag.
bool Crypt(Way way, const Buffer& key, Buffer& record)
{
    const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    uint8_t* pText = record.data() + kNonceSize;
    // Needs a record of at least 28 bytes. A text of 5 makes 33 bytes: 33 - 12 - 16 = 5, with the
    // tag at offset 17.
    const int textSize = static_cast<int>(record.size()) - kNonceSize - kTagSize;
    uint8_t* pTag = pText + textSize;
    const bool encrypt = way == Way::Encrypt;
    int written = 0;
    // When decrypting, the final step compares the tag, so the expected one must be set before it;
    // when encrypting, the tag exists only after it.
    return cipher &&
           EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key.data(), record.data(), encrypt) == 1 &&
           EVP_CipherUpdate(cipher.get(), pText, &written, pText, textSize) == 1 &&
           (encrypt || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, pTag) == 1) &&
           EVP_CipherFinal_ex(cipher.get(), pTag, &written) == 1 &&
           (!encrypt || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, pTag) == 1);
}

std::string ToBase64(const Buffer& bytes)
{
    // Four characters for every three bytes begun, and the closing zero: 33 bytes need 44 + 1.
    Buffer text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

// Empty for a text that is not base64.
Buffer FromBase64(std::string_view text)
{
    Buffer bytes(text.size());
    const int size = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    // The decoder counts padding as zero bytes: 34 bytes come back as 36, less 2 for "==". Its -1
    // for bad input ends as an empty buffer.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    bytes.resize(std::max(size - padding, 0));
    return bytes;
}

std::string DecodeOldForm(std::string_view stored)
{
    std::string text;
    for (const unsigned char c : stored) {
        const auto shifted = static_cast<uint8_t>(c - kOldFormShift);
        // Wraps within the printable characters: '!' is 33, less 19 is 14, plus 95 is 109, 'm'.
        text += static_cast<char>(shifted < ' ' ? shifted + kPrintableCount : shifted);
    }
    return text;
}

} // namespace

std::string EncodeSavedString(std::string_view text)
{
    if (text.empty())
        return "";
    const std::optional<Buffer> key = LoadOrMakeKey();
    Buffer record(kNonceSize + text.size() + kTagSize);
    std::copy(text.begin(), text.end(), record.begin() + kNonceSize);
    // GCM must not see a nonce twice under one key, so each text draws a new one.
    if (!key || RAND_bytes(record.data(), kNonceSize) != 1 || !Crypt(Way::Encrypt, *key, record))
        return "";
    return std::string(kProtectedPrefix) + ToBase64(record);
}

std::string DecodeSavedString(std::string_view stored)
{
    if (!stored.starts_with(kProtectedPrefix))
        return DecodeOldForm(stored);
    const std::optional<Buffer> key = LoadKey();
    Buffer record = FromBase64(stored.substr(kProtectedPrefix.size()));
    if (!key || record.size() <= kNonceSize + kTagSize || !Crypt(Way::Decrypt, *key, record))
        return "";
    return {record.begin() + kNonceSize, record.end() - kTagSize};
}
