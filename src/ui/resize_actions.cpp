// The resize handles of the windows that can be resized. Each puts the outline over its window; the window takes the
// new size in its Resize when the button comes up.
#include "chat/chat_gump.h"
#include "render/back_buffer.h"
#include "ui/button_actions.h"
#include "ui/resize_gump.h"

namespace {

constexpr int kBottomGap = 20; // kept free below the long windows
constexpr Size kSmallestFreeWindow{93, 98};

constexpr int kPaneArgument = 1;
constexpr Size kPaneBorder{5, 4};
constexpr Size kSmallestPane{39, 80};
constexpr Size kPaneRoom{60, 8}; // of the window, beside and below the pane

void StartResize(CGump& window, const ResizeRequest& request)
{
    OpenTopLevel<CResizeGump>(window.position, window, request);
}

// Only the height changes, down to the bottom of the screen less a gap.
void StartHeightResize(CGump& window, int minimumHeight)
{
    const int width = window.size.width;
    StartResize(window, {.start = window.size,
                         .minimum = {width, minimumHeight},
                         .maximum = {width, gScreenHeight - window.position.y - kBottomGap}});
}

// Any size up to the screen's bottom-right corner.
void StartFreeResize(CGump& window)
{
    StartResize(window, {.start = window.size,
                         .minimum = kSmallestFreeWindow,
                         .maximum = {gScreenWidth - window.position.x, gScreenHeight - window.position.y}});
}

constexpr int kSkillMinimumHeight = 220;
constexpr int kTextMinimumHeight = 220;
constexpr int kBoardMessageMinimumHeight = 260;

} // namespace

void StartSkillGumpResize(CGump& window)
{
    StartHeightResize(window, kSkillMinimumHeight);
}

void StartTextWindowResize(CGump& window)
{
    StartHeightResize(window, kTextMinimumHeight);
}

void StartBBMsgGumpResize(CGump& window)
{
    StartHeightResize(window, kBoardMessageMinimumHeight);
}

void StartGMChatGumpResize(CGump& window)
{
    StartFreeResize(window);
}

void StartHTMLGumpResize(CGump& window)
{
    StartFreeResize(window);
}

void StartChatWindowResize(CGump& window)
{
    StartFreeResize(window);
}

void StartChatPaneResize(CGump& window)
{
    const Size pane = GetChatPaneSize(window);
    StartResize(window, {.start = {pane.width + kPaneBorder.width, pane.height + kPaneBorder.height},
                         .minimum = kSmallestPane,
                         .maximum = {window.size.width - kPaneRoom.width, window.size.height - kPaneRoom.height},
                         .argument = kPaneArgument});
}
