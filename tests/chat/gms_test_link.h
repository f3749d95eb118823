// The GM link over a loopback connection, with the service's end of it held by the test.
#pragma once

#include "platform/sockets.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

std::vector<uint8_t> GMSWire(std::u16string_view text);
std::u16string GMSFromWire(const std::vector<uint8_t>& bytes);

class CGMSSock;

// Hands the link the client's end of a fresh loopback connection, and gives back the service's end (closed when the
// connection could not be made).
platform::Socket AdoptLoopbackConnection(CGMSSock& link);

class LoopbackGMSLink {
public:
    // Makes gGMSSock and hands it the client's end of a fresh connection; open() tells whether that worked.
    LoopbackGMSLink();
    ~LoopbackGMSLink();

    bool open() const { return service.isOpen(); }

    // Loopback delivery need not be immediate, so both ends poll until the bytes have come, or give up.
    static constexpr int kPatience = 1000000;

    void Send(const std::vector<uint8_t>& bytes);
    // One line and its terminator.
    void Say(std::u16string_view line);
    // What the link sends, once it has sent all that it holds.
    std::u16string Heard();
    std::vector<uint8_t> HeardBytes();

    platform::Socket service;

private:
    size_t heardTotal_ = 0;
};
