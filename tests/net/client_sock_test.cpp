#include "net/client_sock.h"

#include "net/builders.h"
#include "net/builders_login.h"
#include "net/wire.h"
#include "standin/server.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace {

using Wire = std::vector<uint8_t>;

constexpr int kBytesPerKey = 100;

class Connection : public testing::Test {
protected:
    void SetUp() override
    {
        WriteFile("cipher.cfg", TestCipherFile(kBytesPerKey));
        server.emplace(sandbox.installFolder());
        ASSERT_EQ(server->failure(), "");
        gClientSock = std::make_shared<CClientSock>();
    }

    void Send(const OutPacket& packet)
    {
        sent.push_back(packet.Finish());
        gClientSock->SendPacket(packet);
    }

    // Polls both ends until the server has had every packet sent, and compares them.
    void ExpectAllArrive()
    {
        // The limit on passes turns a lost packet into a failed check instead of an endless loop.
        for (int pass = 0; pass < 100'000 && server->received().size() < sent.size(); ++pass) {
            gClientSock->SelectPoll();
            server->Poll();
        }
        ASSERT_EQ(server->received().size(), sent.size());
        // Compared inside EXPECT_TRUE, so that a mismatch prints the packet's number and not up to
        // 30,000 bytes.
        for (size_t i = 0; i < sent.size(); ++i)
            EXPECT_TRUE(server->received()[i].bytes == sent[i]) << "packet " << i;
    }

    Sandbox sandbox;
    std::optional<standin::Server> server;
    std::vector<Wire> sent;
};

// The number makes the packets differ, so a lost or swapped one is noticed. The length is the size
// of the whole packet and lets a test choose where it falls among the key changes.
OutPacket Numbered(uint32_t number, size_t length)
{
    OutPacket packet = PacketBegin(PacketId::TextCommand);
    PacketAddLong(packet, number);
    PacketSetLength(packet, length);
    return packet;
}

} // namespace

TEST_F(Connection, TheServerReadsEveryByteThroughBothCiphersAcrossShortSendsAndKeyChanges)
{
    // At three bytes a send, the 62 bytes of the account login need at least 21 sends.
    platform::LimitStreamSends(3);
    ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
    Send(BuildAccountLogin("account", "secret", 7));
    Send(BuildKeepAlive());
    ExpectAllArrive();
    EXPECT_EQ(server->seed(), headless::gDevices.localAddress);

    // The relay comes while login output is still on its way: that is not enciphered again.
    Send(BuildTextCommand(TextCommand::UseSkill, "21 0"));
    gClientSock->SelectPoll();
    constexpr uint32_t kRelayKey = 0x7E57AB1E;
    server->AwaitGameLogin(kRelayKey);
    // The order matters: the server learns the key it is to expect, the login cipher is switched
    // off for what follows, and only then is the game login queued, with that same key.
    gClientSock->SuppressLoginCipher(true);
    Send(BuildGameServerLogin(kRelayKey, "account", "secret"));
    gClientSock->SetGameMode(true);
    // These are 20 + 21 + ... + 28 = 216 bytes. At 100 bytes per key at least two changes fall
    // among them.
    for (uint32_t number = 0; number < 9; ++number)
        Send(Numbered(number, 20 + number));
    Send(BuildWalkRequest(2, 1, 0x01020304));
    ExpectAllArrive();
    EXPECT_TRUE(server->inGameMode());
}

TEST_F(Connection, ASendThatWouldBlockKeepsItsBytesAndTheConnection)
{
    ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
    server->Poll(); // and from now on it reads nothing, until the system's buffers are full
    bool pending = false;
    while (!pending && sent.size() < 1000) {
        Send(Numbered(static_cast<uint32_t>(sent.size()), 30'000));
        // Flush returns true while bytes are left over. The loop stops at the first such answer,
        // before more packets could overfill the output queue and be dropped.
        pending = gClientSock->Flush();
    }
    ASSERT_TRUE(pending) << "the system took everything";
    // Trying again while the system takes nothing must neither lose bytes nor count as a broken
    // connection.
    for (int again = 0; again < 3; ++again)
        EXPECT_TRUE(gClientSock->Flush());
    EXPECT_TRUE(gClientSock->isOpen());
    ExpectAllArrive();
}

TEST_F(Connection, TheClosingFlushSendsAllThatIsQueuedThenTheNotice)
{
    platform::LimitStreamSends(5);
    ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
    // Set by hand, so that the check below shows Disconnect clearing it.
    gConnectionActive = true;
    Send(BuildAccountLogin("account", "secret", 7));
    Send(BuildKeepAlive());
    // Disconnect queues this notice itself, so it is only added to the expected list and not sent
    // from here.
    sent.push_back(FromHex("01 FFFFFFFF"));
    gClientSock->Disconnect();
    EXPECT_FALSE(gClientSock->isOpen());
    EXPECT_FALSE(gConnectionActive);

    ExpectAllArrive();
    server->Poll();
    EXPECT_FALSE(server->connected());
}

TEST_F(Connection, ItNeedsAnAddressAndFirstSendsTheSeedOfTheLoginCipher)
{
    EXPECT_FALSE(gClientSock->Connect({.address = 0, .port = server->endpoint().port})) << "0 is no host";
    EXPECT_FALSE(gClientSock->isOpen());
    server->Poll();
    EXPECT_EQ(server->connectionCount(), 0);

    ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
    server->Poll();
    EXPECT_EQ(server->seed(), headless::gDevices.localAddress);
    EXPECT_EQ(gRelayKey, headless::gDevices.localAddress) << "it is kept";

    // A key that is already there takes precedence over the local address as the seed, also for a
    // new socket. The count of two shows that the refused connect never reached the server.
    gRelayKey = 0x0BADF00D; // as a relay would leave it
    gClientSock = std::make_shared<CClientSock>();
    ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
    server->Poll();
    EXPECT_EQ(server->connectionCount(), 2);
    EXPECT_EQ(server->seed(), 0x0BADF00Du);
}
