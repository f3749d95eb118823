// What every connection of the client starts from: the check that there is a network, and a socket that can be closed.
#pragma once

#include "platform/sockets.h"

// Made once at start-up, before any socket. Tells the player when there can be none; the client goes on regardless.
class CNetInfo {
public:
    CNetInfo();
};

class CSocket {
public:
    CSocket();
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;
    virtual ~CSocket() = default;

    bool isOpen() const { return m_sock.isOpen(); }
    void Close() { m_sock.Close(); }
    void SetBlocking() { m_sock.SetBlocking(true); }
    void SetNonBlocking() { m_sock.SetBlocking(false); }

protected:
    platform::Socket m_sock;
};
