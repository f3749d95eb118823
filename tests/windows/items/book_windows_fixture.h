// The sample install's art and fonts, a connection to the stand-in to read back what the windows send, and the
// items that the book windows show.
#pragma once

#include "net/sent_packets.h"
#include "ui/gump_fixture.h"

#include <optional>
#include <string_view>

class BookWindows : public GumpFixture {
protected:
    static constexpr Serial kBook = 0x40000101;
    static constexpr Serial kSpellbook = 0x40000102;
    static constexpr Graphic kBookGraphic = 403;
    static constexpr Graphic kSpellbookGraphic = 3834;

    void SetUp() override;
    void TearDown() override;

    // As the main window passes keys on: to the gump with the focus.
    static void Type(std::string_view keys);
    static void Key(int code);

    // A click that the window takes as a single one once the double-click time has passed.
    void SingleClick(Point at);
    void DoubleClick(Point at);

    // Through the client's own handlers.
    static void Receive(const std::vector<uint8_t>& packet);

    std::vector<std::vector<uint8_t>> Sent() { return SentSinceLastCall(*server); }

    std::optional<standin::Server> server;
};
