#include "ui/gump_fixture.h"

namespace {

struct GameWindow : PlainWindow {
    GameWindow() : PlainWindow({100, 100, 300, 300}) { dragWaitsForClick = true; }
    void OnClick(Point) override { ++clicks; }
    int clicks = 0;
};

class WindowDrag : public GumpFixture {
protected:
    void SetUp() override { Start(); }
};

TEST_F(WindowDrag, AGameWindowMovesOnlyOnceAPressIsADragOrALongPress)
{
    auto& window = OpenTopLevel<GameWindow>();

    // Four pixels are still a click, a fifth makes a drag that takes the window along from the press.
    Press({150, 150});
    MoveTo({154, 146});
    EXPECT_EQ(window.position, (Point{100, 100}));
    MoveTo({155, 150});
    EXPECT_EQ(window.position, (Point{105, 100}));
    Release({155, 152});
    EXPECT_EQ(window.position, (Point{105, 102}));
    Wait(600);
    EXPECT_EQ(window.clicks, 0);

    Click({150, 150});
    EXPECT_EQ(window.position, (Point{105, 102}));
    Wait(600);
    EXPECT_EQ(window.clicks, 1);

    // Held past the double-click time, it follows every pixel.
    Press({150, 150});
    Wait(501);
    MoveTo({151, 150});
    EXPECT_EQ(window.position, (Point{106, 102}));
    Release({151, 150});
}

TEST_F(WindowDrag, AnOrdinaryWindowFollowsThePointerFromThePress)
{
    auto& window = OpenTopLevel<PlainWindow>(Rect{100, 100, 300, 300});
    Press({150, 150});
    MoveTo({152, 150});
    EXPECT_EQ(window.position, (Point{102, 100}));
    Release({152, 150});
}

} // namespace
