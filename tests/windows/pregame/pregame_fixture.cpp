/*
 * Starts the pregame tests on sample data and feeds them keys, and reads single lines back from
 * the settings file.
 */
#include "windows/pregame/pregame_fixture.h"

#include "shared/base/hue.h"
#include "shared/base/multcli.h"

#include <sstream>

void PregameFixture::SetUp()
{
    StartOnSampleData();
    HueManager::startup();
}

void PregameFixture::Type(std::string_view keys)
{
    // The cast keeps a byte above 127 from reaching Key as a negative code.
    for (const char key : keys)
        Key(static_cast<unsigned char>(key));
}

void PregameFixture::Key(int code)
{
    HandleSpecialKey(code);
}

std::string PregameFixture::ConfigLine(std::string_view key)
{
    std::istringstream lines(ReadFile("zo.cfg"));
    std::string found;
    for (std::string line; std::getline(lines, line);) {
        // With the "=" a longer key that starts the same does not match; of several matches the
        // last one wins.
        if (line.starts_with(std::string(key) + "="))
            found = line;
    }
    if (found.ends_with('\r'))
        found.pop_back();
    return found;
}
