#include "net/simple_sock.h"

#include "app/core/byte_reader.h"

#include <gtest/gtest.h>

namespace {

using platform::Socket;

Socket BoundToLoopback(Socket::Kind kind)
{
    Socket socket;
    EXPECT_FALSE(socket.Open(kind));
    EXPECT_FALSE(socket.Bind({.address = platform::kLoopbackAddress}));
    return socket;
}

bool ConnectOrGiveUp(CSimpleSock& sock)
{
    while (sock.isOpen()) {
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
    ASSERT_TRUE(ConnectOrGiveUp(sock));
    EXPECT_TRUE(sock.Connect()) << "already connected";
    Socket peer = listener.Accept();

    EXPECT_TRUE(sock.Receive().empty());
    EXPECT_TRUE(sock.lastError().wouldBlock());

    std::vector<uint8_t> buffer(1500, 7);
    peer.Send(buffer);
    EXPECT_EQ(sock.Receive().size(), 1024u);
    EXPECT_EQ(sock.Receive().size(), 476u);

    EXPECT_TRUE(sock.Send(AsBytes("abc")));
    EXPECT_EQ(peer.Receive(buffer).count, 3u);
    EXPECT_FALSE(sock.Send(std::vector<uint8_t>(64 << 20)));
}

TEST(SimpleSock, ARefusalClosesIt)
{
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
