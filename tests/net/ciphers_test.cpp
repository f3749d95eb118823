#include "net/ciphers.h"

#include "app/core/byte_reader.h"
#include "net/cipher_file.h"
#include "net/client_sock.h"
#include "net/packet_output.h"
#include "net/wire.h"
#include "standin/decipher.h"
#include "standin/server.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace {

// With 1000 bytes per key the short texts here never reach a key change. Tests that want one pass
// a smaller number.
CipherKeys TestKeys(int bytesPerKey = 1000)
{
    return ParseCipherFile(TestCipherFile(bytesPerKey)).keys;
}

// The vectors come from the openssl command, with each key written out to 16 bytes:
//
//     printf 'TEXT' | openssl enc -bf-cfb -provider legacy -provider default -K KEY -iv IV | xxd -p
//
// TEXT                KEY                                IV                 output
// "Sixteen and more"  a141a141a141a141a141a141a141a141   0001020304050607   b94d39409475c95b1508f31e0e91282f
// "Two key "          a141a141a141a141a141a141a141a141   0001020304050607   be532e149a75de5b
// "changes "          a149a149a149a149a149a149a149a149   09f1f2f3f4f5f6f7   9181662563b9b9bb
// "here"              a151a151a151a151a151a151a151a151   11f1f2f3f4f5f6f7   24234a33
const std::vector<uint8_t> kSixteenAndMore = FromHex("b94d39409475c95b1508f31e0e91282f");
// One group for each key: eight bytes, eight bytes and the last four of the twenty in "Two key
// changes here".
const std::vector<uint8_t> kTwoKeyChanges = FromHex("be532e149a75de5b 9181662563b9b9bb 24234a33");

} // namespace

// Worked out apart from the client, by a few lines of script that follow docs/cipher-cfg.md.
TEST(Ciphers, LoginKeystreamIsTheOneWorkedOutApart)
{
    // Zeros go in, so that what comes out is the keystream itself.
    std::vector<uint8_t> stream(48);
    LoginCipher(TestKeys().login, 0x0A0B0C0D).Encrypt(stream);
    EXPECT_EQ(stream, FromHex("5a917406bf638d7a013ca2edca591034a6ef4b99f0c45e93 "
                              "f5c65f93f5c6dfd3d5d65717b7e7cf5b9174867f03bde2cd"));

    const standin::KeyFile serverKeys(TestCipherFile(1000));
    standin::LoginDecipher decipher(serverKeys, 0x0A0B0C0D);
    for (uint8_t& byte : stream)
        byte = decipher(byte);
    EXPECT_EQ(stream, std::vector<uint8_t>(48));
}

TEST(Ciphers, BlowfishInTwoCallsMatchesTheOpensslCommand)
{
    const KeyRing ring(TestKeys());
    CGameCipher cipher(ring);
    const Bytes plain = AsBytes("Sixteen and more");
    std::vector<uint8_t> out(plain.size());
    // Five bytes end inside an eight-byte block, so the second call has to go on in the middle of
    // it and not start a new one.
    cipher.Encrypt(plain.first(5), out);
    cipher.Encrypt(plain.subspan(5), std::span(out).subspan(5));
    EXPECT_EQ(out, kSixteenAndMore);
}

// Key 1 with its first vector, then after eight bytes key 9 and after eight more key 17, each with its second vector.
TEST(Ciphers, TwoKeyChangesMatchTheOpensslCommandAndTheStandInDeciphersThem)
{
    const KeyRing ring(TestKeys(8));
    const Bytes plain = AsBytes("Two key changes here");
    // The pieces meet the changes at bytes 8 and 16 in different ways: 1 and 8 end exactly there,
    // 3 straddles them (bytes 6 to 8), and 20 has both inside one call.
    for (const size_t piece : {1, 3, 8, 20}) {
        CGameCipher cipher(ring);
        std::vector<uint8_t> out(plain.begin(), plain.end());
        // The last piece may be short: in steps of 3 it starts at 18 and has 2 bytes.
        for (size_t at = 0; at < out.size(); at += piece)
            cipher.EncryptChangingKeys(std::span(out).subspan(at, std::min(piece, out.size() - at)));
        EXPECT_EQ(out, kTwoKeyChanges) << piece;
        EXPECT_EQ(cipher.keyNumber(), 17);
    }

    const standin::KeyFile serverKeys(TestCipherFile(8));
    standin::GameDecipher decipher(serverKeys);
    std::string recovered;
    for (const uint8_t byte : kTwoKeyChanges)
        recovered += static_cast<char>(decipher(byte));
    EXPECT_EQ(recovered, "Two key changes here");
}

TEST(Ciphers, AKeyNumberIsTakenModuloTheCountOfKeys)
{
    const KeyRing ring(TestKeys(8));
    CGameCipher cipher(ring);
    // The file has 25 keys, so 34 becomes 9. The second table supplies the IV in use, and the one
    // from the first table is left as the spare.
    cipher.SelectKey(CGameCipher::IvTable::Second, 9 + 25);
    EXPECT_EQ(cipher.keyNumber(), 9);
    EXPECT_EQ(cipher.spareIv(), ring.keys().game[9].iv1);
    std::vector<uint8_t> out(8);
    cipher.Encrypt(AsBytes("changes "), out);
    EXPECT_EQ(out, std::vector(kTwoKeyChanges.begin() + 8, kTwoKeyChanges.begin() + 16));

    // In C++ -24 % 25 is -24, so a plain remainder would index before the table. The number has to
    // come out as -24 + 25 = 1.
    cipher.SelectKey(CGameCipher::IvTable::First, -24);
    EXPECT_EQ(cipher.keyNumber(), 1);
    EXPECT_EQ(cipher.spareIv(), ring.keys().game[1].iv2);
}

TEST(Ciphers, KeysChangeAtTheSameBytesHoweverTheOutputIsFlushedAndSent)
{
    const KeyRing ring(TestKeys(100));
    const standin::KeyFile serverKeys(TestCipherFile(100));
    // Appends just below, at and just above the 100 bytes of a key move the change through the
    // piece, and 250 puts at least two changes into one append.
    for (const size_t piece : {1, 99, 100, 101, 250}) {
        PacketOutput output;
        output.StartCiphers(ring, 1);
        // With both flags set the bytes pass through the game cipher alone, which is what the
        // decipher below undoes.
        output.loginCipherSuppressed = output.gameMode = true;
        standin::GameDecipher decipher(serverKeys);
        std::vector<uint8_t> arrived;
        while (arrived.size() < 750) {
            output.Append(std::vector<uint8_t>(piece, 0x42));
            // Only part of the output is taken each time, 34 bytes of 99 for example, so a tail
            // that is already enciphered waits in front of new plain bytes. Prepare must not
            // encipher that tail again, or the key position would run ahead of the server's.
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
    // The queue holds 65536 bytes. 65530 + 10 is too much, and not even the six bytes that would
    // fit are taken, since half a packet would break the stream. The later six fill it exactly.
    output.Append(std::vector<uint8_t>(10));
    EXPECT_EQ(output.Prepare().size(), 65530u);
    output.Append(std::vector<uint8_t>(6));
    EXPECT_EQ(output.Prepare().size(), 65536u);
}

TEST(Ciphers, AFaultyEntryOfTheFileIsNamed)
{
    // These are 24 numbers, one short of the 25 needed. The first case completes them with ", 4";
    // the later ones leave them short, add one out of range or add one too many.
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
    // The lines go behind a sound file, so a repeated entry has to replace the earlier one for its
    // fault to be seen. An empty name means that nothing is wrong.
    for (const auto& [lastLines, faulty] : cases)
        EXPECT_EQ(ParseCipherFile(TestCipherFile(1) + lastLines).faultyEntry, faulty) << lastLines;
    EXPECT_EQ(ParseCipherFile("").faultyEntry, "A");
}

TEST(Ciphers, TheSampleFileIsSound)
{
    EXPECT_EQ(ParseCipherFile(ReadFile(BuildFolder() + "sampledata/cipher.cfg")).faultyEntry, "");
}

TEST(Ciphers, AConnectWithoutUsableKeysFailsAndThePlayerIsToldOnce)
{
    using headless::gDevices;
    const Sandbox sandbox;
    const platform::Endpoint nowhere{.address = 0x7F000001, .port = 1};
    // The player is told once in a process. A separate one keeps this box and that memory away
    // from the checks below, but the file it writes stays on the disk and is removed afterwards.
    const ProcessEnd malformed = InSeparateProcess([&] {
        WriteFile("cipher.cfg", TestCipherFile(1) + "IV2.3=00F1\n");
        EXPECT_FALSE(CClientSock().Connect(nowhere));
        ASSERT_EQ(gDevices.boxes.size(), 1u);
        EXPECT_EQ(gDevices.boxes[0].text, "Cannot connect: the file \"cipher.cfg\" has no valid entry \"IV2.3\".");
    });
    EXPECT_EQ(malformed.exitCode, 0) << malformed.errorOutput;
    std::remove("cipher.cfg");

    CClientSock connection;
    EXPECT_FALSE(connection.Connect(nowhere));
    ASSERT_EQ(gDevices.boxes.size(), 1u);
    EXPECT_EQ(gDevices.boxes[0].text,
              "Cannot connect: the file \"cipher.cfg\" is missing from the install folder or cannot be read.");
    WriteFile("cipher.cfg", "A=1");
    // The fault is a different one now, yet the count stays at one box.
    EXPECT_FALSE(connection.Connect(nowhere));
    EXPECT_EQ(gDevices.boxes.size(), 1u);

    // The same socket object succeeds once the file is sound, so an earlier failure must not be
    // remembered as final.
    WriteFile("cipher.cfg", TestCipherFile(1));
    const standin::Server server(sandbox.installFolder());
    EXPECT_TRUE(connection.Connect(server.endpoint()));
    EXPECT_EQ(gDevices.boxes.size(), 1u);
}
