// A minimal TCP client that never blocks, for the translation server. Errors are only kept, never shown.
#pragma once

#include "app/core/types.h"
#include "platform/sockets.h"

#include <array>

class CSimpleSock {
public:
    // Does not connect yet.
    explicit CSimpleSock(platform::Endpoint peer);

    // To be called again while it answers false and the socket stays open; a refusal closes it.
    bool Connect();

    // One attempt, which succeeds only if every byte went.
    bool Send(Bytes bytes);

    // What has arrived, good until the next call. Empty also after an error or the end of the connection.
    Bytes Receive();

    bool isOpen() const { return socket_.isOpen(); }
    // The peer has closed the connection.
    bool hasEnded() const { return ended_; }
    platform::SocketError lastError() const { return lastError_; }

private:
    // Whether there was no error to keep.
    bool Succeeded(platform::SocketError error);

    platform::Socket socket_;
    platform::Endpoint peer_;
    std::array<uint8_t, 1024> received_{};
    platform::SocketError lastError_;
    bool ended_ = false;
};
