// The sample install's art and fonts, the window manager and the mouse, and a connection to a stand-in that reads
// back what the map windows send.
#pragma once

#include "net/sent_packets.h"
#include "ui/gump_fixture.h"

#include <optional>

class MapWindows : public GumpFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    std::vector<std::vector<uint8_t>> Sent() { return SentSinceLastCall(*server); }

    static void Handle(void (*pHandler)(Packet), std::string_view hex)
    {
        const std::vector<uint8_t> bytes = FromHex(hex);
        pHandler(Packet(bytes));
    }

    // The window as the player sees it, with its controls: a frame is drawn first.
    PixelView OnScreen(const CGump& window);

    std::optional<standin::Server> server;
};
