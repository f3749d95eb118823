// The window that the server lays out: a text of commands in braces places pictures, framed backgrounds, texts,
// buttons, switches, text entries and HTML views on pages and in groups. The window answers with the reply packet
// when a reply button is pressed, when the player closes it with the right button, or when the server closes it.
#pragma once

#include "shared/base/gumps.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class HTMLBox;
class GenericGump;

// The commands of a layout that make something, and those that set the window's state.
enum class GenericCommand : uint8_t {
    Page,
    NoDispose,
    NoMove,
    NoClose,
    Group,
    GumpPic,
    TilePic,
    ResizePic,
    Text,
    CroppedText,
    TextEntry,
    Button,
    CheckBox,
    Radio,
    HtmlGump,
    XmfHtmlGump,
};

// One command of a layout as it was written; an argument that was left out is 0.
struct GenericLayoutCommand {
    static constexpr size_t kMostArguments = 7;

    GenericCommand command = GenericCommand::Page;
    std::array<int, kMostArguments> arguments{};
};

// Commands with a keyword that is not known are left out, and so is a command longer than kMaxGenericCommand.
constexpr size_t kMaxGenericCommand = 1024;
std::vector<GenericLayoutCommand> ParseGenericLayout(std::string_view layout);

// No element reaches farther than this from the window's corner, so that a few bytes cannot ask for a huge frame.
constexpr int kMaxGenericExtent = 4096;
constexpr size_t kMaxGenericEntryLength = 239;

enum class GenericElementType : uint8_t {
    Group,
    GumpPic,
    TilePic,
    ResizePic,
    Text,
    Button,
    CheckBox,
    Radio,
    TextEntry,
    CroppedText,
    Html,
};

namespace GenericButtonFlag {
enum : uint8_t { Reply = 1, SwitchPage = 2 };
} // namespace GenericButtonFlag

class GenericGumpElement {
public:
    virtual ~GenericGumpElement();

    virtual void Draw(GenericGump& gump);
    virtual GenericGumpElement* HitTest(Point at);
    virtual void OnMouseMove(Point /*at*/) {}
    virtual int OnButtonDown(Point at, GenericGump& gump);
    // 0 when the gump has been deleted.
    virtual int OnButtonUp(Point at, GenericGump& gump);
    void HandleKey(int code, GenericGump& gump);

    // Its children on page 0 or on its own page.
    bool ShowsChild(const GenericGumpElement& child) const { return child.page == 0 || child.page == groupPage; }

    GenericGumpElement* pParentGroup = nullptr;
    int page = 0;
    int groupPage = 1;
    int groupId = 0;
    Rect area;
    int art1 = 0; // also the hue of a text
    int art2 = 0;
    std::vector<std::unique_ptr<GenericGumpElement>> children;
    GenericElementType type = GenericElementType::Group;
    std::u16string text;
    uint8_t buttonFlags = 0;
    int value = 0;
    int initial = 0;
    bool state = false;
};

// Its control draws itself, a child of the gump.
class GenericGumpHtmlElement : public GenericGumpElement {
public:
    ~GenericGumpHtmlElement() override;

    void Draw(GenericGump& /*gump*/) override { Show(true); }
    GenericGumpElement* HitTest(Point at) override;
    void OnMouseMove(Point at) override;
    int OnButtonDown(Point at, GenericGump& gump) override;
    int OnButtonUp(Point at, GenericGump& gump) override;

    void Show(bool shown);

    Weak<HTMLBox> control;
};

class GenericGump : public CGump {
public:
    GenericGump(Point at, std::string_view layout, std::vector<std::u16string> texts, uint32_t serial, uint32_t gumpId);
    ~GenericGump() override;

    void SendReply(uint32_t buttonId);
    // Replies and closes when the id is this window's.
    void CloseFromServer(uint32_t gumpId, uint32_t buttonId);
    void Redraw();
    void GrowFrame(const Rect& area);

    bool HitTest(Point at) const override;
    void Draw(const Rect& clip) override;
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleMouseMove(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleKeyPress(int code) override;
    void HandleKillFocus() override;

    bool IsGenericGump() const override { return true; }
    bool IsClosable() const override { return disposable; }

    bool ShowsElement(const GenericGumpElement& element) const
    {
        return element.page == 0 || element.page == currentPage;
    }

    int currentPage = 1;
    bool pressed = false;
    Point pressPoint;
    bool movable = true;
    bool disposable = true;
    bool closable = true;
    uint32_t serial = 0;
    uint32_t gumpId = 0;
    std::vector<std::unique_ptr<GenericGumpElement>> elements;
    GenericGumpElement* pPressedElement = nullptr;
    GenericGumpElement* pFocusedEntry = nullptr;

private:
    void Build(const std::vector<GenericLayoutCommand>& commands, const std::vector<std::u16string>& texts);
    void AddElement(std::unique_ptr<GenericGumpElement> element, int currentGroup);
    std::unique_ptr<GenericGumpElement> MakeElement(const GenericLayoutCommand& command,
                                                    const std::vector<std::u16string>& texts);
    std::unique_ptr<GenericGumpElement> MakeHtml(const GenericLayoutCommand& command, std::u16string text);
};

// Draws the element and its shown children into the gump's frame; the HTML views of hidden ones are hidden.
void DrawGenericElementTree(GenericGumpElement& element, GenericGump& gump);
void HideGenericHtml(GenericGumpElement& element);
// Widens the extent to the right and bottom edges of what the element and its shown children draw.
void GrowToCover(const GenericGumpElement& element, Size& extent);

// If the window has that id, closes it as that button would.
void CloseGenericGumpWithId(CGump& window, uint32_t gumpId, uint32_t buttonId);
