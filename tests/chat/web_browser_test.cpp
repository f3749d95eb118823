/*
 * Checks which addresses reach the browser by reading the launches that the headless devices
 * record. Addresses come in by direct call and through a server packet, and a launch that fails
 * must show a message box.
 */
#include "chat/web_browser.h"

#include "net/handlers/speech.h"
#include "shared/base/gumps_manager.h"
#include "support/headless/devices.h"
#include "ui/gump_fixture.h"
#include "ui/waiting_gump.h"

namespace {

using headless::gDevices;

TEST(WebBrowser, AnAddressFromOutsideIsOneArgumentOfTheBrowserAndOnlyAWebPage)
{
    struct Case {
        std::string_view address;
        std::string_view opened; // empty: refused
    };
    const Case cases[] = {
        {"http://www.example.invalid/a b", "http://www.example.invalid/a b"},
        {"HTTPS://www.example.invalid/", "HTTPS://www.example.invalid/"},
        {"support.example.invalid", "http://support.example.invalid"},
        {"host.example.invalid:8080/x", "http://host.example.invalid:8080/x"},
        {"--version; rm -rf ~", "http://--version; rm -rf ~"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"http://a.example.invalid/\nsecond", ""},
        {"http://a.example.invalid/\x7F", ""},
        {"", ""},
    };
    for (const Case& test : cases) {
        // Cleared for each case, so the count of 1 below belongs to this address alone.
        gDevices.launches.clear();
        const bool opened = LaunchWebBrowser(test.address);
        EXPECT_EQ(opened, !test.opened.empty()) << test.address;
        if (test.opened.empty()) {
            EXPECT_TRUE(gDevices.launches.empty()) << test.address;
            continue;
        }
        ASSERT_EQ(gDevices.launches.size(), 1u);
        EXPECT_EQ(gDevices.launches[0].arguments, (std::vector<std::string>{"xdg-open", std::string(test.opened)}));
    }
}

TEST(WebBrowser, AnAddressFromTheServerGoesThroughTheSameChecks)
{
    // The length 0x14 is 20: three header bytes and 17 characters, with no closing zero.
    std::vector<uint8_t> packet = {0xA5, 0x00, 0x14};
    for (const char c : std::string_view("a.example.invalid"))
        packet.push_back(static_cast<uint8_t>(c));
    HandleOpenWebPage(Packet(packet));
    ASSERT_EQ(gDevices.launches.size(), 1u);
    EXPECT_EQ(gDevices.launches[0].arguments[1], "http://a.example.invalid");

    packet = {0xA5, 0x00, 0x0E, 'f', 'i', 'l', 'e', ':', '/', '/', '/', 'e', 't', 'c'};
    HandleOpenWebPage(Packet(packet));
    // Still the one launch from before: the file address added none.
    EXPECT_EQ(gDevices.launches.size(), 1u);
}

class BrowserMissing : public GumpFixture {};

TEST_F(BrowserMissing, ThePlayerIsToldAndTheResultIsFalse)
{
    StartOnSampleData();
    // The address is a valid one, so the false result comes from the failed launch.
    gDevices.refusesLaunches = true;
    EXPECT_FALSE(LaunchWebBrowser("http://www.example.invalid/"));
    const auto* pBox = dynamic_cast<const CWaitingGump*>(gModalGump.get());
    ASSERT_TRUE(pBox);
    EXPECT_EQ(pBox->text, "Web browser not found!");
}

} // namespace
