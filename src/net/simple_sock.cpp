/*
 * Makes one attempt per call and never waits: each result passes through Succeeded, whose stored
 * error tells Connect whether to keep the socket for another try.
 */
#include "net/simple_sock.h"

CSimpleSock::CSimpleSock(platform::Endpoint peer) : peer_(peer)
{
    if (!Succeeded(socket_.Open(platform::Socket::Kind::Tcp)))
        return;
    socket_.SetReuseAddress();
    socket_.SetBlocking(false);
}

bool CSimpleSock::Connect()
{
    if (Succeeded(socket_.Connect(peer_)))
        return true;
    if (!lastError_.wouldBlock())
        socket_.Close();
    return false;
}

bool CSimpleSock::Send(Bytes bytes)
{
    const platform::Transfer sent = socket_.Send(bytes);
    return Succeeded(sent.error) && sent.count == bytes.size();
}

Bytes CSimpleSock::Receive()
{
    const platform::Transfer read = socket_.Receive(received_);
    // A read of zero bytes without an error marks the end, and later reads never clear it.
    ended_ |= !read.error && read.count == 0;
    return Succeeded(read.error) ? Bytes(received_).first(read.count) : Bytes();
}

bool CSimpleSock::Succeeded(platform::SocketError error)
{
    if (error)
        lastError_ = error;
    return !error;
}
