/*
 * Checks the sockets over real loopback connections, and the message shown when no socket can be
 * had. A CSimpleSock does not block: a call that cannot finish yet returns at once,
 * lastError().wouldBlock() is true, and the caller tries again, as ConnectOrGiveUp does. Open and
 * Bind of the platform socket return an error, so false means success.
 */
#include "net/simple_sock.h"

#include "app/core/byte_reader.h"
#include "app/core/report.h"
#include "net/socket.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

using platform::Socket;

// EXPECT is used because ASSERT cannot stand in a function that returns a value. The system picks
// the port, and callers read it back from localEndpoint().
Socket BoundToLoopback(Socket::Kind kind)
{
    Socket socket;
    EXPECT_FALSE(socket.Open(kind));
    EXPECT_FALSE(socket.Bind({.address = platform::kLoopbackAddress}));
    return socket;
}

// A connection on this machine stands after a call or two; one that keeps the socket open after a refusal must not
// keep the test waiting.
bool ConnectOrGiveUp(CSimpleSock& sock)
{
    for (int attempt = 0; attempt < 1000 && sock.isOpen(); ++attempt) {
        if (sock.Connect())
            return true;
    }
    return false;
}

} // namespace

TEST(SimpleSock, TalksInPiecesAndOwnsUpToAShortSend)
{
    Socket listener = BoundToLoopback(Socket::Kind::Tcp);
    listener.Listen();
    CSimpleSock sock(listener.localEndpoint());
    EXPECT_FALSE(sock.Connect()) << "the system answers later";
    EXPECT_TRUE(sock.lastError().wouldBlock());
    ASSERT_TRUE(ConnectOrGiveUp(sock));
    EXPECT_TRUE(sock.Connect()) << "already connected";
    Socket peer = listener.Accept();

    EXPECT_TRUE(sock.Receive().empty());
    EXPECT_TRUE(sock.lastError().wouldBlock());

    std::vector<uint8_t> buffer(1500, 7);
    peer.Send(buffer);
    // One call hands out at most 1024 bytes, so 1500 take two: 1024 and then the other 476.
    EXPECT_EQ(sock.Receive().size(), 1024u);
    EXPECT_EQ(sock.Receive().size(), 476u);

    EXPECT_TRUE(sock.Send(AsBytes("abc")));
    EXPECT_EQ(peer.Receive(buffer).count, 3u);
    // The peer reads none of these 64 MiB, more than the system takes in one go, so the send falls
    // short and has to report it.
    EXPECT_FALSE(sock.Send(std::vector<uint8_t>(64 << 20)));

    platform::LimitStreamSends(2);
    EXPECT_FALSE(sock.Send(AsBytes("abc"))) << "one byte did not go";
}

TEST(SimpleSock, ARefusalClosesIt)
{
    // This socket holds its port without listening, so a connection to it is refused.
    const Socket notListening = BoundToLoopback(Socket::Kind::Tcp);
    CSimpleSock sock(notListening.localEndpoint());
    EXPECT_FALSE(ConnectOrGiveUp(sock));
    EXPECT_EQ(sock.lastError().code, ECONNREFUSED);
}

TEST(Sockets, ADatagramReachesAResolvedAddress)
{
    const std::vector<uint32_t> addresses = platform::ResolveHost("127.0.0.1");
    ASSERT_EQ(addresses, std::vector{platform::kLoopbackAddress});
    Socket receiver = BoundToLoopback(Socket::Kind::Udp);
    BoundToLoopback(Socket::Kind::Udp).SendTo({addresses[0], receiver.localEndpoint().port}, AsBytes("ping"));
    uint8_t datagram[40];
    EXPECT_EQ(receiver.Receive(datagram).count, 4u);
}

TEST(NetInfo, WithoutSocketsItSaysSoAndTheClientGoesOn)
{
    const Sandbox sandbox;
    // The limit on open files holds for a whole process, so it is lowered in a separate one and
    // the other tests keep theirs.
    const ProcessEnd end = InSeparateProcess([] {
        ZOReport::start(); // as the client does first
        // Zero forbids new descriptors and leaves those already open working, so it is set after
        // the report has started.
        const rlimit noFiles{};
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &noFiles), 0);
        const CNetInfo network;
        ASSERT_EQ(headless::gDevices.boxes.size(), 1u);
        EXPECT_EQ(headless::gDevices.boxes[0].text, "\r\nCNetInfo::CNetInfo()  WSAStartup failed.");
        EXPECT_EQ(headless::gDevices.boxes[0].caption, "SockLib Error");
    });
    EXPECT_EQ(end.exitCode, 0) << end.errorOutput;
}
