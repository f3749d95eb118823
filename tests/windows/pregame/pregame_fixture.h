// The pre-game screens over the sample install's art and fonts, with the keys a player types.
#pragma once

#include "shared/base/gumps_manager.h"
#include "ui/gump_fixture.h"
#include "windows/pregame/acct_login_gump.h"

#include <string_view>

class PregameFixture : public GumpFixture {
protected:
    void SetUp() override;

    // Each key as the window messages bring it.
    static void Type(std::string_view keys);
    static void Key(int code);

    static CAcctLoginGump& Form() { return static_cast<CAcctLoginGump&>(*gAcctLoginGump.get()); }
    template <class Window>
    static size_t CountTopLevel()
    {
        size_t count = 0;
        for (CGump* pGump : TopLevelGumps())
            count += dynamic_cast<Window*>(pGump) != nullptr;
        return count;
    }
    // The line of "zo.cfg" that sets the key, or empty.
    static std::string ConfigLine(std::string_view key);
};
