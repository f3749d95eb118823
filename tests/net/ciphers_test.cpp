#include "net/ciphers.h"

#include "app/core/byte_reader.h"
#include "net/cipher_file.h"
#include "net/packet_output.h"
#include "net/wire.h"
#include "standin/decipher.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace {

CipherKeys TestKeys(int bytesPerKey = 1000)
{
    return ParseCipherFile(TestCipherFile(bytesPerKey)).keys;
}

} // namespace

TEST(Ciphers, LoginKeystreamIsTheOneWorkedOutApart)
{
    std::vector<uint8_t> stream(48);
    LoginCipher(TestKeys().login, 0x0A0B0C0D).Encrypt(stream);
    EXPECT_EQ(stream, FromHex("5a917406bf638d7a013ca2edca591034a6ef4b99f0c45e93 "
                              "f5c65f93f5c6dfd3d5d65717b7e7cf5b9174867f03bde2cd"));
}

// openssl enc -bf-cfb -provider legacy -provider default -K a15ea15ea15ea15ea15ea15ea15ea15e -iv 0001020304050607
TEST(Ciphers, BlowfishInTwoCallsMatchesTheOpensslCommand)
{
    const KeyRing ring(TestKeys());
    CGameCipher cipher(ring);
    const Bytes plain = AsBytes("Sixteen and more");
    std::vector<uint8_t> out(plain.size());
    cipher.Encrypt(plain.first(5), out);
    cipher.Encrypt(plain.subspan(5), std::span(out).subspan(5));
    EXPECT_EQ(out, FromHex("e134a80abdd76a140afc1d27b323736a"));
}

TEST(Ciphers, KeysChangeAtTheSameBytesHoweverTheOutputIsFlushedAndSent)
{
    const KeyRing ring(TestKeys(100));
    const standin::KeyFile serverKeys(TestCipherFile(100));
    for (const size_t piece : {1, 99, 100, 101, 250}) {
        PacketOutput output;
        output.StartCiphers(ring, 1);
        output.loginCipherSuppressed = output.gameMode = true;
        standin::GameDecipher decipher(serverKeys);
        std::vector<uint8_t> arrived;
        while (arrived.size() < 750) {
            output.Append(std::vector<uint8_t>(piece, 0x42));
            const Bytes sent = output.Prepare().first(piece / 3 + 1);
            for (const uint8_t byte : sent)
                arrived.push_back(decipher(byte));
            output.Sent(sent.size());
        }
        EXPECT_EQ(arrived, std::vector<uint8_t>(arrived.size(), 0x42)) << piece;
    }
}

TEST(Ciphers, OutputThatDoesNotFitIsDroppedWhole)
{
    PacketOutput output;
    output.Append(std::vector<uint8_t>(65530));
    output.Append(std::vector<uint8_t>(10));
    EXPECT_EQ(output.Prepare().size(), 65530u);
    output.Append(std::vector<uint8_t>(6));
    EXPECT_EQ(output.Prepare().size(), 65536u);
}

TEST(Ciphers, AFaultyEntryOfTheFileIsNamed)
{
    const std::string nextKeys = "NextKey=0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3";
    const std::pair<std::string, const char*> cases[] = {
        {" a = ffff \r\n#B=no\n" + nextKeys + ", 4", ""},
        {"C=10000", "C"},
        {"G=12x", "G"},
        {"E=", "E"},
        {"Key.24=0011223344", "Key.24"},
        {"IV2.3=-1F1F2F3F4F5F6F79999999999999999", "IV2.3"},
        {"BytesPerKey=0", "BytesPerKey"},
        {nextKeys, "NextKey"},
        {nextKeys + " -1", "NextKey"},
        {nextKeys + " 4 5", "NextKey"},
    };
    for (const auto& [lastLines, faulty] : cases)
        EXPECT_EQ(ParseCipherFile(TestCipherFile(1) + lastLines).faultyEntry, faulty) << lastLines;
    EXPECT_EQ(ParseCipherFile("").faultyEntry, "A");
}

TEST(Ciphers, TheSampleFileIsSound)
{
    EXPECT_EQ(ParseCipherFile(ReadFile(BuildFolder() + "sampledata/cipher.cfg")).faultyEntry, "");
}
