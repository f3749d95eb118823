// The sample install with one file taken away: the client ends with the message that names it, or goes on without
// it, as each file's reader has it.
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "ui/waiting_gump.h"
#include "windows/pregame/main_menu_gump.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

using headless::gDevices;
using testing::HasSubstr;

namespace {

enum class Outcome {
    Ends,    // with a message box that says what is missing
    GoesOn,  // to the main menu, without a word
    Refuses, // the login, with a box
};

struct MissingFile {
    const char* pName;
    Outcome outcome;
    std::string message; // the box's, for an outcome that has one
};

const MissingFile kCases[] = {
    // The sample install is a maximum one, which has its own text; the fonts of 16-bit text are looked for only at
    // their first glyph, which the unicode font tests reach.
    {"art.mul", Outcome::Ends, "art.mul' from HD using a maximum install."},
    {"gumpidx.mul", Outcome::Ends, "gumpidx.mul' from HD using a maximum install."},
    {"fonts.mul", Outcome::Ends, "FontManager::LoadFonts: cannot open '"},
    {"tiledata.mul", Outcome::GoesOn},
    {"palette.mul", Outcome::GoesOn},
    {"hues.mul", Outcome::GoesOn},
    {"verdata.mul", Outcome::GoesOn},
    {"animdata.mul", Outcome::GoesOn},
    {"regions.mul", Outcome::GoesOn},
    {"login.cfg", Outcome::Refuses, "Couldn't connect to Zorlan Online.  Please try again in a few moments."},
};

TEST(MissingData, EachFileEndsTheClientWithItsMessageOrHasItsFallback)
{
    for (const MissingFile& missing : kCases) {
        SCOPED_TRACE(missing.pName);
        Sandbox sandbox;
        sandbox.UseSampleData();
        WriteFile("zo.cfg", ReadFile("zo.cfg") + "ClientFirstLaunch=no\n");
        ASSERT_EQ(std::remove(missing.pName), 0);

        const ProcessEnd end = InSeparateProcess([&missing] {
            Scenario client;
            client.RunFrame();
            if (missing.outcome == Outcome::Refuses)
                client.Type(u"\r"); // the account form's accept
            std::vector<std::string> boxes;
            for (const headless::Box& box : gDevices.boxes)
                boxes.push_back(box.text);
            EXPECT_EQ(boxes, std::vector<std::string>{});
            EXPECT_TRUE(gMainMenuGump);
            if (missing.outcome == Outcome::Refuses) {
                ASSERT_TRUE(gWaitingGump);
                EXPECT_EQ(gWaitingGump->text, missing.message);
            }
        });
        if (missing.outcome == Outcome::Ends) {
            EXPECT_EQ(end.exitCode, 1);
            EXPECT_THAT(end.errorOutput, HasSubstr(missing.message));
            EXPECT_THAT(end.errorOutput, HasSubstr(missing.pName));
        } else {
            EXPECT_EQ(end.exitCode, 0) << end.errorOutput;
        }
    }
}

} // namespace
