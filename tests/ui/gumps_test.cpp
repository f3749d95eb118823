/*
 * Sends a simulated player's clicks, drags and keys through the window manager on a 640 x 480
 * screen and checks which gump answers, where it ends up and what is drawn. The fixture's mouse
 * calls reach the gump under the pointer, whose overridden handlers here log the event or delete a
 * gump. Results are read from globals such as gFrontGump, gBackGump and gFocusGump, and from the
 * pixels that DrawFrame answers. A gump opened later lies in front of the earlier ones, so the
 * order of the OpenTopLevel calls matters.
 */
#include "shared/base/gumps_manager.h"

#include "render/back_buffer.h"
#include "shared/base/mouse.h"
#include "shared/base/multcli.h"
#include "shared/base/settings.h"
#include "support/headless/devices.h"
#include "ui/gump_fixture.h"
#include "ui/resize_gump.h"

#include <functional>

namespace {

using CGumpManager::GetGumpAt;

constexpr GumpArt kArt = 40; // 10 x 10, its top-left pixel transparent

class Gumps : public GumpFixture {
    void SetUp() override
    {
        PutArt(kArt, {10, 10}, 1);
        Start();
    }
};

TEST_F(Gumps, ABareGumpIsHitOnItsArtOrOnItsShownFrame)
{
    // Reports itself opaque, so its rectangle alone decides a hit: 19, 19 counts although nothing
    // was painted in its frame.
    struct Opaque : CGump {
        using CGump::CGump;
        bool IsTransparent() const override { return false; }
    };
    // The gump is 50 x 50 but its art 10 x 10, and the art sets the bounds, so 10, 5 misses.
    auto& ofArt = OpenTopLevel<CGump>("art", Point{}, Size{50, 50});
    ofArt.gumpArt = kArt;
    auto& ofFrames = OpenTopLevel<CGump>("frames", Point{}, Size{20, 20});
    ofFrames.CreateFrame(0, {20, 20}, "frame0").Clear(1);
    ofFrames.CreateFrame(1, {20, 20}, "frame1").Clear(1);
    ofFrames.frame(1).row(5)[5] = 0;
    ofFrames.currentFrame = 1;
    auto& opaque = OpenTopLevel<Opaque>("opaque", Point{}, Size{20, 20});
    opaque.CreateFrame(0, {20, 20}, "frame0");

    struct Case {
        const CGump* pGump;
        Point at;
        bool hit;
    };
    const Case kCases[] = {
        {&ofArt, {0, 0}, false},     {&ofArt, {9, 9}, true},     {&ofArt, {10, 5}, false},
        {&ofArt, {-1, 5}, false},    {&ofFrames, {5, 5}, false}, {&ofFrames, {6, 5}, true},
        {&ofFrames, {20, 5}, false}, {&opaque, {19, 19}, true},  {&opaque, {19, -1}, false},
    };
    for (const Case& test : kCases)
        EXPECT_EQ(test.pGump->HitTest(test.at), test.hit)
            << test.pGump->typeLabel << ' ' << test.at.x << ", " << test.at.y;
}

TEST_F(Gumps, TheFrontMostVisibleGumpOfThePageIsHit)
{
    auto& back = OpenTopLevel<PlainWindow>(Rect{0, 0, 100, 100});
    auto& front = OpenTopLevel<PlainWindow>(Rect{50, 50, 150, 150});
    auto& child = front.AddChild<PlainWindow>(Rect{10, 10, 20, 20});
    EXPECT_EQ(GetGumpAt({65, 65}), &child);
    // The second argument makes the search go on behind that gump: from the child to its parent,
    // then to the next window.
    EXPECT_EQ(GetGumpAt({65, 65}, &child), &front);
    EXPECT_EQ(GetGumpAt({65, 65}, &front), &back);

    // The window shows another page, so the child no longer takes the hit. The pixel cleared next
    // is 65 - 50 = 15 in the window's own coordinates.
    child.page = 2;
    EXPECT_EQ(GetGumpAt({65, 65}), &front);
    front.frame().row(15)[15] = 0;
    EXPECT_EQ(GetGumpAt({65, 65}), &back);

    Click({5, 5});
    EXPECT_EQ(GetGumpAt({70, 70}), &back);
    EXPECT_EQ(gBackGump, &front);

    // With a modal gump set, a point outside it finds nothing, and the gump itself is hit although
    // it now lies behind.
    gModalGump = &front;
    EXPECT_EQ(GetGumpAt({5, 5}), nullptr);
    EXPECT_EQ(GetGumpAt({70, 70}), &front);
    // The right click closes the modal window and so lifts the limit. The references front and
    // child dangle from here on.
    RightClick({70, 70});
    EXPECT_EQ(GetGumpAt({5, 5}), &back);
    EXPECT_EQ(gBackGump, &back);

    // A bare gump draws its children of every page, though only those of its own page are hit.
    auto& bare = OpenTopLevel<CGump>("bare", Point{300, 0}, Size{50, 50});
    bare.CreateFrame(0, {50, 50}, "bare").Clear(1);
    bare.page = 1;
    bare.AddChild<PlainWindow>(Rect{10, 10, 20, 20}, 0x222).page = 2;
    EXPECT_EQ(DrawFrame().at({315, 15}), 0x222);
    EXPECT_EQ(GetGumpAt({315, 15}), &bare);
}

TEST_F(Gumps, ADraggedWindowKeepsFiftyPixelsOnTheScreen)
{
    auto& window = OpenTopLevel<PlainWindow>(Rect{0, 0, 300, 200});
    Drag({10, 10}, {40, 30});
    EXPECT_EQ(window.position, (Point{30, 20}));
    // 50 pixels must stay in view: 640 - 50 = 590 and 480 - 50 = 430 at the far edges, 50 - 300 =
    // -250 and 50 - 200 = -150 at the near ones.
    Drag({40, 30}, {2000, 2000});
    EXPECT_EQ(window.position, (Point{590, 430}));
    window.Move({-5000, -5000});
    EXPECT_EQ(window.position, (Point{-250, -150}));

    auto& small = OpenTopLevel<PlainWindow>(Rect{0, 0, 20, 20});
    small.Move({5000, -5000});
    EXPECT_EQ(small.position, (Point{620, 0}));
}

struct ClickLog : PlainWindow {
    using PlainWindow::PlainWindow;
    void OnClick(Point) override { seen += "click "; }
    void OnDoubleClick(Point) override { seen += "double "; }
    void OnLongPress(Point) override { seen += "long "; }
    std::string seen;
};

TEST_F(Gumps, ClicksAreToldApartByTimeAndDistance)
{
    auto& window = OpenTopLevel<ClickLog>(Rect{0, 0, 200, 200});
    const auto taken = [&] { return std::exchange(window.seen, ""); };

    // A click is held back until a second one can no longer join it: nothing after 500
    // milliseconds, the event after 501.
    Click({50, 50});
    Wait(500);
    EXPECT_EQ(taken(), "");
    Wait(1);
    EXPECT_EQ(taken(), "click ");

    // The second press comes in time but reports nothing while the button is down. The pair ends
    // as one double click, with no single click beside it.
    Click({50, 50});
    Wait(400);
    Press({50, 50});
    EXPECT_EQ(taken(), "");
    Release({50, 50});
    Wait(600);
    EXPECT_EQ(taken(), "double ");

    Press({50, 50});
    Wait(501);
    Release({50, 50});
    Wait(501);
    EXPECT_EQ(taken(), "long ");

    Drag({50, 50}, {55, 50});
    Wait(501);
    EXPECT_EQ(taken(), "");
}

TEST_F(Gumps, AGumpWithNoUseForClicksLetsGoOfTheMouse)
{
    OpenTopLevel<CGump>("bare", Point{}, Size{50, 50}).CreateFrame(0, {50, 50}, "bare").Clear(1);
    Click({5, 5});
    EXPECT_EQ(MouseManager::GetCapture(), nullptr);
    RightClick({5, 5});
    EXPECT_EQ(MouseManager::GetCapture(), nullptr);
}

TEST_F(Gumps, AnEditIsCommittedWhenTheFocusGoesButNotWhenItsWindowDoes)
{
    struct Field : CGump {
        explicit Field(int& count) : commits(count) {}
        void HandleKillFocus() override { ++commits; }
        int& commits;
    };
    int commits = 0;
    auto& window = OpenTopLevel<PlainWindow>(Rect{0, 0, 50, 50});
    OpenTopLevel<PlainWindow>(Rect{100, 0, 150, 50});
    auto& field = window.AddChild<Field>(commits);

    CGumpManager::SetFocus(&field);
    Click({10, 10});
    EXPECT_EQ(gFocusGump, &field);
    Click({110, 10});
    EXPECT_EQ(gFocusGump, nullptr);
    EXPECT_EQ(commits, 1);

    CGumpManager::SetFocus(&field);
    // The focused child goes with its window. The focus must be cleared without calling the
    // handler, so the count stays at 1.
    delete &window;
    EXPECT_EQ(gFocusGump, nullptr);
    EXPECT_EQ(commits, 1);
}

enum class Moment {
    Press,
    Release,
    RightPress,
    RightRelease,
    Move,
    MoveAway,
    Drag,
    Tick,
    Key,
    FocusLost,
    Update,
    Draw,
    Count
};
// The order must match the array of pointers from which the test picks its victim.
enum class Victim { Itself, Parent, SiblingInFront, SiblingBehind, Count };

// Deletes its victim from inside one chosen handler. If that is itself or its parent, this object
// is gone once Strike returns, so each handler calls Strike last, after any work of the base
// class.
struct Saboteur : PlainWindow {
    Saboteur(Moment when) : PlainWindow({0, 0, 50, 50}), moment(when) {}

    void Strike(Moment now)
    {
        // A handler can run more than once in a variant. After the first strike the weak pointer
        // gives null, and deleting null does nothing.
        if (now == moment)
            delete victim.get();
    }

    void HandleLButtonDown(Point) override { Strike(Moment::Press); }
    void HandleLButtonUp(Point at) override
    {
        CGump::HandleLButtonUp(at);
        Strike(Moment::Release);
    }
    void HandleRButtonDown(Point) override { Strike(Moment::RightPress); }
    void HandleRButtonUp(Point at) override
    {
        CGump::HandleRButtonUp(at);
        Strike(Moment::RightRelease);
    }
    void HandleKeyPress(int) override { Strike(Moment::Key); }
    void HandleKillFocus() override { Strike(Moment::FocusLost); }
    void HandleMouseMove(Point) override { Strike(Moment::Move); }
    void HandleMouseMoveAway() override { Strike(Moment::MoveAway); }
    void HandleMouseDrag(Point) override { Strike(Moment::Drag); }
    void HandleMouseTick() override { Strike(Moment::Tick); }
    void Update() override { Strike(Moment::Update); }
    void Draw(const Rect&) override { Strike(Moment::Draw); }

    Moment moment;
    Weak<CGump> victim;
};

TEST_F(Gumps, AGumpMayDeleteItselfItsParentOrASiblingAtAnyMoment)
{
    const int aliveBefore = gLiveObjects.Count();
    // Each number stands for one mix of 2 nestings, 12 moments and 4 victims. Variant 31 is odd,
    // so nested; 31 / 2 = 15 gives moment 15 % 12 = 3, RightRelease, and victim 15 / 12 = 1,
    // Parent.
    for (int variant = 0; variant < 2 * int(Moment::Count) * int(Victim::Count); ++variant) {
        const bool nested = variant % 2;
        const auto moment = Moment(variant / 2 % int(Moment::Count));
        const int victim = variant / 2 / int(Moment::Count);
        // A top-level gump has no parent to delete, and that variant would pass without testing
        // anything.
        if (nested ? moment == Moment::Update : Victim(victim) == Victim::Parent)
            continue;

        CGump* pParent = nested ? &OpenTopLevel<PlainWindow>(Rect{0, 0, 200, 200}) : nullptr;
        auto* pSaboteur = new Saboteur(moment);
        CGump* pBehind = new PlainWindow({60, 0, 80, 20});
        CGump* pInFront = new PlainWindow({90, 0, 110, 20});
        for (CGump* pGump : std::initializer_list<CGump*>{pBehind, pSaboteur, pInFront})
            pGump->AddToParent(pParent);
        const Weak<CGump> doomed = pSaboteur->victim =
            std::array<CGump*, 4>{pSaboteur, pParent, pInFront, pBehind}[victim];

        CGumpManager::SetFocus(pSaboteur);
        Click({10, 10});
        RightClick({10, 10});
        HandleSpecialKey('x');
        Click({95, 10}); // the pointer leaves it, and raising the window in front takes the focus away
        CGumpManager::KillFocus();
        CGumpManager::Update();
        DrawFrame();
        // A victim still alive here means that its moment never came.
        EXPECT_FALSE(doomed) << variant;
        CGumpManager::CloseAllGumps();
        ASSERT_EQ(gLiveObjects.Count(), aliveBefore) << variant;
        ASSERT_EQ(gBackGump, nullptr);
    }
}

TEST_F(Gumps, WindowsAcrossTheRingsEndArePresentedWholeAndLeaveNoTrace)
{
    constexpr Rect kWindow{100, 100, 300, 200};
    constexpr Rect kOverhangingChild{290, 190, 330, 230};
    OpenTopLevel<PlainWindow>(kWindow, 0x7000)
        .AddChild<PlainWindow>(kOverhangingChild.moved(-kWindow.corner()), 0x7001);
    const std::span<Pixel> ring(gBackBufferBits.pPixels, 640 * 480);
    // The values run from 0 to 0x6000, so no world pixel can be taken for the windows' 0x7000 or
    // 0x7001, and neighbours differ, so a shift by one pixel shows.
    for (size_t i = 0; i < ring.size(); ++i)
        ring[i] = i % 0x6001;
    const std::vector<Pixel> world(ring.begin(), ring.end());

    for (const Point seam : {Point{200, 150}, Point{0, 150}, Point{639, 150}, Point{0, 480}}) {
        // Turns the screen point where the ring wraps into the ring's start. For 200, 150 that is
        // 307200 - 96200 = 211000, and screen pixel 96200 then reads entry 0. The seam 0, 480
        // gives start 0, with no wrap on the screen.
        const int start = 640 * 480 - (seam.y * 640 + seam.x);
        SetBackBufferStart(start);
        const PixelView screen = DrawFrame();
        int wrong = 0;
        for (int i = 0; i < 640 * 480; ++i) {
            const Point at{i % 640, i / 640};
            const Pixel under = kWindow.contains(at) ? 0x7000 : world[(start + i) % world.size()];
            wrong += screen.at(at) != (kOverhangingChild.contains(at) ? 0x7001 : under);
        }
        EXPECT_EQ(wrong, 0) << seam.x;
        EXPECT_TRUE(std::equal(ring.begin(), ring.end(), world.begin())) << seam.x;
    }
}

TEST_F(Gumps, TheResizeOutlineKeepsItsLimitsAndReportsOnce)
{
    struct Resizable : PlainWindow {
        using PlainWindow::PlainWindow;
        void Resize(Size extent, int argument) override
        {
            calls.insert(calls.end(), {extent.width, extent.height, argument});
        }
        std::vector<int> calls;
    };
    auto& window = OpenTopLevel<Resizable>(Rect{10, 20, 60, 70}, 5);
    const ResizeRequest request{.start = {301, 150}, .minimum = {99, 80}, .maximum = {400, 300}, .argument = 7};
    const Weak<CResizeGump> outline = &OpenTopLevel<CResizeGump>(window.position, window, request);
    EXPECT_EQ(outline->outline(), (Size{302, 150}));

    // The outline follows the pointer without a press. 131 - 10 = 121 is made even as 122, and 120
    // - 20 = 100 is the height, so the last pixel is 131, 119. The edge is two pixels thick:
    // column 130 is white, 129 is not.
    MoveTo({131, 120});
    const PixelView screen = DrawFrame();
    EXPECT_EQ(screen.at({131, 119}), kWhite);
    EXPECT_EQ(screen.at({130, 60}), kWhite);
    EXPECT_EQ(screen.at({129, 117}), 0);
    EXPECT_EQ(screen.at({132, 21}), 0);

    // The width of 10 is raised to the minimum of 99 and made even as 100; the height of 450 is
    // cut to 300.
    Release({20, 470});
    EXPECT_EQ(window.calls, (std::vector{100, 300, 7}));
    EXPECT_FALSE(outline);
}

TEST_F(Gumps, AnUnknownTypeOpensABareWindowAndAMissingOwnerOrArtOpensNone)
{
    // No window is known for type 40, so the number serves as the art, whose size the window
    // takes. It opens at the top right: 640 - 10 = 630.
    CGump* pBare = CGumpManager::OpenGump(nullptr, kArt);
    ASSERT_NE(pBare, nullptr);
    EXPECT_EQ(pBare->screenRect(), (Rect{630, 0, 640, 10}));
    EXPECT_EQ(gFrontGump, pBare);
    DrawFrame(); // its one frame has no bitmap to draw
    EXPECT_EQ(GetGumpAt({635, 5}), nullptr);

    // A shop without an owner is refused in silence, so the one message box below comes from the
    // options window.
    EXPECT_EQ(CGumpManager::OpenGump(nullptr, GumpType::Shop), nullptr);
    EXPECT_EQ(CGumpManager::OpenGump(nullptr, GumpType::Options), nullptr);
    ASSERT_EQ(headless::gDevices.boxes.size(), 1u);
    EXPECT_EQ(headless::gDevices.boxes[0].text, "Missing ClientCfg GUMP art!");
    EXPECT_EQ(headless::gDevices.boxes[0].caption, "Error");
    EXPECT_EQ(gFrontGump, pBare);
}

TEST(ContainerTables, KnowTheirRangesAndDefaults)
{
    // 2635 and 2636 lie on either side of a range's end, hence 81 and 78.
    for (const auto& [graphic, art] : {std::pair{3701, 60}, {2620, 81}, {2635, 81}, {2636, 78}, {2481, 65}, {1, 9}})
        EXPECT_EQ(GetContainerGumpArt(graphic), art) << graphic;
    EXPECT_EQ(GetContainerItemRect(74), (Rect{18, 105, 162, 178}));
    EXPECT_EQ(GetContainerItemRect(8), (Rect{0, 0, 200, 200}));
}

} // namespace
