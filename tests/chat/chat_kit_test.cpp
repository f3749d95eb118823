/*
 * Tests the parts the chat windows are built from, each on its own: text box, scroll bar, menu and
 * border. Most are made children of an Owner window, which records what they report, so a test can
 * check both the part's own state or pixels and the calls its parent got. Owner's accepting value
 * decides whether an entered line is taken or refused. The expected numbers follow from a line
 * height of 18 pixels and the sizes of the sample art.
 */
#include "chat/chat_kit.h"
#include "chat/chat_menu.h"

#include "render/skip_draw.h"
#include "ui/gump_fixture.h"

namespace {

// The sample art: the thin borders are 64 x 4 and 4 x 64, the arrows 19 x 19, the thumb 19 x 22.
constexpr int kEdge = 4;
constexpr int kArrow = 19;

struct Extent {
    int scrollPosition;
    int extent;
    int boxId;
    // Lets a report be compared with a literal in one expectation.
    bool operator==(const Extent&) const = default;
};

// Takes what the kit reports.
class Owner : public ChatGumpBase {
public:
    Owner()
    {
        // Set first, as the frame is created from it.
        size = {400, 300};
        CreateFrame(0, size, "owner");
    }

    void HandleScrollExtent(int scrollPosition, int extent, int boxId) override
    {
        extents.push_back({scrollPosition, extent, boxId});
    }
    int HandleTextEntered(std::u16string_view text, CGump&) override
    {
        // Stored as a string of its own, because a view is good only as long as the text behind
        // it.
        entered.emplace_back(text);
        return accepting;
    }
    void HandleLineSelected(std::u16string_view text, CGump&) override { selected.emplace_back(text); }
    void HandleScrollStep(bool down, CGump&) override { steps.push_back(down); }

    std::vector<Extent> extents;
    std::vector<std::u16string> entered;
    std::vector<std::u16string> selected;
    std::vector<bool> steps;
    int accepting = 1;
};

class ChatKit : public GumpFixture {
protected:
    void SetUp() override
    {
        StartOnSampleData();
        pOwner = &OpenTopLevel<Owner>();
    }

    // The limit is the most lines the box keeps, and boxId comes back in its scroll reports, so 7
    // marks them as this box's.
    ChatTextBox& Box(bool wraps, bool isList, int limit, const Rect& area, int boxId = 7)
    {
        ChatTextBox& box = pOwner->AddChild<ChatTextBox>(wraps, isList, limit, boxId, 0);
        box.SetRect(area);
        return box;
    }

    // The rows of the box's frame that hold something but the black background.
    static std::pair<int, int> InkedRows(const ChatTextBox& box)
    {
        int first = -1;
        int last = -1;
        const PixelView frame = box.frame();
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (frame.at({x, y}) != 0) {
                    // The first inked row is kept and the last one overwritten as the scan goes
                    // down. A blank box leaves both at -1.
                    first = first < 0 ? y : first;
                    last = y;
                }
            }
        }
        return {first, last};
    }

    Owner* pOwner = nullptr;
};

} // namespace

TEST_F(ChatKit, ShortContentSitsAtTheLowerEdgeUntilScrolledToTheTopAndATitleBoxKeepsOneLine)
{
    ChatTextBox& title = Box(false, false, 1, {0, 0, 120, 60});
    title.AddLine(u"one", 0x7FFF);
    title.AddLine(u"two", 0x7FFF);
    ASSERT_EQ(title.lineCount(), 1);
    EXPECT_EQ(title.lines().back().text, u"two");
    // The extent is the content's height less the box's. Here it is -42: negative, because one
    // line does not fill the box.
    EXPECT_EQ(title.extent(), 18 - 60);
    // At the extent the content ends at the lower edge, so the line takes rows 42 to 59.
    EXPECT_EQ(title.scrollPosition(), title.extent());
    EXPECT_GE(InkedRows(title).first, 60 - 18);

    // Position 0 puts the content's top at the box's top, so the same line takes rows 0 to 17.
    title.SetScrollPos(0);
    EXPECT_LT(InkedRows(title).second, 18);
    EXPECT_EQ(pOwner->extents.back(), (Extent{0, -42, 7}));
}

TEST_F(ChatKit, TheViewFollowsNewLinesOnlyFromTheBottomAndLineStepsStayInRange)
{
    ChatTextBox& box = Box(true, false, 3, {0, 0, 120, 20});
    for (const char16_t* pText : {u"a", u"b", u"c", u"d"})
        box.AddLine(pText, 0x7FFF);
    EXPECT_EQ(box.lines().front().text, u"b") << "the oldest goes at the limit";
    EXPECT_EQ(box.extent(), 3 * 18 - 20);
    EXPECT_EQ(box.scrollPosition(), 34);

    box.ScrollLine(false);
    // One line up from the bottom: 34 - 18.
    EXPECT_EQ(box.scrollPosition(), 16);
    box.AddLine(u"e", 0x7FFF);
    // Adding "e" drops "b" at the limit, which moves the rest up by 18. The position follows, and
    // 16 - 18 stops at 0.
    EXPECT_EQ(box.scrollPosition(), 0) << "scrolled up, the view stays on the lines it showed";

    const size_t reports = pOwner->extents.size();
    box.ScrollLine(false);
    EXPECT_EQ(pOwner->extents.size(), reports) << "no change, no report";
    box.ScrollLine(true);
    // The first step goes to 18; the second would reach 36 and stops at the extent, 34.
    box.ScrollLine(true);
    EXPECT_EQ(box.scrollPosition(), 34);
    EXPECT_EQ(pOwner->extents.back(), (Extent{34, 34, 7}));
    box.AddLine(u"f", 0x7FFF);
    EXPECT_EQ(box.scrollPosition(), 34) << "at the bottom it follows";
}

TEST_F(ChatKit, TheInputLineIsEditedAtItsCaret)
{
    struct Step {
        int key;
        std::u16string text;
        int caret;
    };
    // The steps run in turn on one box, each starting from the text and caret the one before left.
    // Backspace at the start and Delete at the end change nothing, Tab puts nothing in, and with
    // one line Up and Down go to its ends.
    const Step kSteps[] = {
        {GumpKey::Backspace, u"ab", 2}, {GumpKey::Home, u"ab", 0}, {GumpKey::Backspace, u"ab", 0},
        {GumpKey::Delete, u"b", 0},     {GumpKey::End, u"b", 1},   {GumpKey::Delete, u"b", 1},
        {GumpKey::Left, u"b", 0},       {GumpKey::Left, u"b", 0},  {GumpKey::Right, u"b", 1},
        {GumpKey::Right, u"b", 1},      {'x', u"bx", 2},           {GumpKey::Tab, u"bx", 2},
        {GumpKey::Up, u"bx", 0},        {'y', u"ybx", 1},          {GumpKey::Down, u"ybx", 3},
    };
    ChatTextBox& input = Box(true, false, 12, {0, 0, 200, 40});
    // The box starts without lines, so an empty one is added to be the line that is edited.
    input.AddLine(u"", 0x7BDE);
    input.SetInputText(u"abc");
    input.PlaceCaretAtEnd();
    for (const Step& step : kSteps) {
        input.HandleKeyPress(step.key);
        EXPECT_EQ(input.GetInputText(), step.text) << step.key;
        EXPECT_EQ(input.caret(), step.caret) << step.key;
    }

    input.SetInputText(std::u16string(kChatInputLimit, u'z'));
    input.PlaceCaretAtEnd();
    input.HandleKeyPress('q');
    // The line is already full, so the typed letter is dropped.
    EXPECT_EQ(input.GetInputText().size(), size_t{kChatInputLimit});
}

TEST_F(ChatKit, EnterHandsTheLineToTheOwnerAndATrailingMarkEntersACommandAtOnce)
{
    ChatTextBox& input = Box(true, false, 12, {0, 0, 200, 40});
    input.AddLine(u"", 0x7BDE);
    input.SetInputText(u"hello");
    pOwner->accepting = 0;
    input.HandleKeyPress(GumpKey::Enter);
    EXPECT_EQ(input.lineCount(), 1) << "a refused line stays";
    EXPECT_EQ(input.GetInputText(), u"hello");

    pOwner->accepting = 1;
    input.HandleKeyPress(GumpKey::Enter);
    // The accepted line stays above as it was entered, and a new empty one in the same colour
    // becomes the input.
    EXPECT_EQ(input.lineCount(), 2);
    EXPECT_EQ(input.GetInputText(), u"");
    EXPECT_EQ(input.caret(), 0);
    EXPECT_EQ(input.lines().back().textColour, 0x7BDE);

    // The '$' is taken off and "/quiet" goes to the owner at once, which leaves the line empty for
    // the next text.
    input.SetInputText(u"/quiet$");
    input.AppendInputText(u"Bob$", ChatTextBox::Input::Literal);
    EXPECT_EQ(input.GetInputText(), u"Bob$") << "a literal text is only put in";
    // The line still ends in '$' from the literal text, so this shows that an empty addition does
    // not set it off.
    input.AppendInputText(u"");
    EXPECT_EQ(input.GetInputText(), u"Bob$") << "adding nothing enters nothing";
    // "hello" is there twice, because the refused attempt was handed over too.
    EXPECT_EQ(pOwner->entered, (std::vector<std::u16string>{u"hello", u"hello", u"/quiet"}));
}

TEST_F(ChatKit, AMaskedBoxDrawsAStarForEachCharacterAndKeepsTheText)
{
    // Draws the text in a new box of the same size each time, so the pixels can be compared one by
    // one.
    const auto drawn = [this](std::u16string_view text, bool masked) {
        ChatTextBox& box = Box(false, false, 1, {0, 0, 80, 18});
        box.SetMasked(masked);
        box.AddLine(text, 0x7FFF);
        EXPECT_EQ(box.GetInputText(), text);
        std::vector<Pixel> pixels;
        for (int y = 0; y < 18; ++y) {
            for (int x = 0; x < 80; ++x)
                pixels.push_back(box.frame().at({x, y}));
        }
        return pixels;
    };
    const std::vector<Pixel> secret = drawn(u"pw", true);
    EXPECT_EQ(secret, drawn(u"**", false));
    EXPECT_NE(secret, drawn(u"pw", false));
}

TEST_F(ChatKit, AListReportsTheClickedLineAndInvertsTheLineUnderThePointer)
{
    ChatTextBox& list = Box(false, true, 100, {10, 10, 130, 110});
    for (const char16_t* pName : {u"Brin", u"Tamsin", u"Wren"})
        list.AddLine(pName, 0x3DE0);
    // Three lines are shorter than the box and would sit at its lower edge; at 0 the first one
    // starts at the top.
    list.SetScrollPos(0);
    // The box starts at 10, so this is the middle of the second line.
    Click({50, 10 + 18 + 9});
    EXPECT_EQ(pOwner->selected, (std::vector<std::u16string>{u"Tamsin"}));

    MoveTo({50, 10 + 36 + 2});
    list.Redraw();
    // Frame positions count from the box's own corner, so the 10 of the pointer's position is left
    // out.
    EXPECT_EQ(list.frame().at({100, 36 + 2}), 0x7FFF) << "black becomes white";
    EXPECT_EQ(list.frame().at({100, 18 + 2}), 0);
    EXPECT_EQ(list.frame().at({1, 36 + 2}), 0) << "the margin stays";
}

TEST_F(ChatKit, AMenuShowsElevenRowsAtMostAndFitsItsWindow)
{
    std::vector<ChatMenuItem> items;
    for (int i = 0; i < 20; ++i)
        items.push_back({u"Item " + std::u16string(1, u'a' + i), u""});
    // Twenty items are cut to eleven rows: 8 + 198 = 206.
    EXPECT_EQ(ChatMenu({640, 480}, items, 0).size.height, 2 * kEdge + 11 * 18);
    // In a low window the height is bounded by the window instead: 100 - 4 - 19 = 77.
    EXPECT_EQ(ChatMenu({640, 100}, items, 0).size.height, 100 - kEdge - kArrow);
    // A single row would be lower than a scroll bar needs, so the menu keeps room for both arrows
    // and the 22-pixel thumb: 68.
    EXPECT_EQ(ChatMenu({640, 480}, std::span(items).first(1), 0).size.height, 22 + 2 * kEdge + 2 * kArrow);
}

TEST_F(ChatKit, APressOnTheTrackStepsTowardItAndRepeatsWhileHeld)
{
    ChatScrollBar& bar = pOwner->AddChild<ChatScrollBar>();
    bar.Layout({0, 0}, 200);
    Press({5, 150});
    EXPECT_EQ(pOwner->steps, (std::vector<bool>{true}));
    // Holds the button for 200 ms in short waits, long enough for at least one repeat.
    for (int tick = 0; tick < 8; ++tick)
        Wait(25);
    Release({5, 150});
    EXPECT_GT(pOwner->steps.size(), 1u);
    EXPECT_EQ(std::count(pOwner->steps.begin(), pOwner->steps.end(), false), 0);

    pOwner->steps.clear();
    // Puts the thumb at the far end, so a press at 30 is above it and steps up.
    bar.SetThumbPos(100, 100);
    Click({5, 30});
    EXPECT_EQ(pOwner->steps, (std::vector<bool>{false}));
}

TEST_F(ChatKit, ABorderRepeatsItsPictureAlongItsLength)
{
    ChatBorder& border = pOwner->AddChild<ChatBorder>();
    border.Layout(Axis::Horizontal, 2700, {0, 0}, 150);
    ASSERT_EQ(border.size, (Size{150, kEdge}));
    // The picture is 64 wide, so 63 and 64 test the seam, and 149 falls on column 21 of the third,
    // cut copy.
    for (const int x : {0, 63, 64, 149})
        EXPECT_EQ(border.frame().at({x, 1}), GetGumpArtPixel(2700, {x % 64, 1})) << x;
}
