// HTMLGump, the window of the in-game browser, the messenger and their small dialogs: a resizable nine-piece frame
// with a title, a wrapped body text and header lines, standard buttons placed along the bottom bar by position
// codes, and one main view laid out in the rest. Minimised it is an icon that shows when unread mail waits.
#pragma once

#include "chat/chat_kit.h"
#include "ui/click_tracker.h"

#include <array>
#include <string>

class CButtonGump;
class HTMLBox;

// The kinds of standard button. Each kind has its own picture in every window; which action an id button has is
// the window's own.
namespace StandardButton {
enum : int {
    Resize = 0,
    Minimise = 1,
    Close = 2,
    Confirm = 3,
    Cancel = 4,
    Back = 5, // the browser's
    Toggle = 14,
    Count = 15,
};
} // namespace StandardButton

// Where a standard button goes on the bottom bar; Own is the kind's own place.
namespace ButtonPlace {
enum : int { Own = 0, Left = 1, Centre = 2, LeftMiddle = 3, RightMiddle = 4, Right = 5, FirstOfFour = 6 };
} // namespace ButtonPlace

constexpr int kMaxHTMLGumpText = 255;

class HTMLGump : public ChatGumpBase {
public:
    HTMLGump(Point at, Size extent);
    ~HTMLGump() override;

    // A child dialog's confirmation. False when the window destroyed itself, and the dialog with it.
    virtual bool HandleDialogResult(int /*action*/, std::u16string_view /*value*/, int /*extra*/) { return true; }

    // Before every draw: the disabled state of each standard button, from the window's data.
    virtual void UpdateButtonStates() {}

    // A kind that exists already, or one outside 0-14, is ignored.
    void AddStandardButton(int type, int place);
    CButtonGump* button(int type) const;

    // A side of 0 or less keeps the current one; the size is kept to the minimum.
    void SetSize(int width, int height);
    void RedrawFrame();
    void LayoutControls();

    void SetTitle(std::u16string_view text);
    void SetBodyText(std::u16string_view text);

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override;
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override;
    void Resize(Size extent, int argument) override;
    void HandleKeyPress(int code) override;

    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return true; }
    bool IsHTMLGump() const override { return true; }

    bool centreTitle = false;
    bool editLine = false; // the body view is a one-line edit box under the body text
    std::u16string title;
    std::u16string bodyText;
    bool showTo = false, showFrom = false, showDate = false, showSubject = false;
    std::u16string to, from, date, subject;
    std::u16string toggleLabel;
    CGump* pAddressList = nullptr;
    CGump* pMessageList = nullptr;
    HTMLBox* pToBox = nullptr;
    HTMLBox* pSubjectBox = nullptr;
    HTMLBox* pBodyView = nullptr;
    Size minimum{320, 160};

protected:
    void PaintIcon();

private:
    void PlaceButtons();
    int PlaceHeaderBoxes();
    void PlaceMainView(int top);
    void DrawToggleLabel();

    std::array<CButtonGump*, StandardButton::Count> buttons_{};
    std::array<int, StandardButton::Count> places_{};
    ClickTracker click_;
    bool pressed_ = false;
};

// Asks a question of its parent window, or of nobody.
class HTMLYesNoGump : public HTMLGump {
public:
    HTMLYesNoGump(HTMLGump* pParent, Rect area, int action, std::u16string_view text, bool withCancel = true);
    void HandleButtonPress(int id) override;

private:
    int action_;
    bool question_; // a notice without a window only closes
};

// Tells something, with one button.
class HTMLNoticeGump : public HTMLYesNoGump {
public:
    HTMLNoticeGump(HTMLGump* pParent, Rect area, int action, std::u16string_view text);
};

// One line of text to edit, under a label.
class EditDescriptionGump : public HTMLGump {
public:
    EditDescriptionGump(HTMLGump* pParent, Rect area, int action, std::u16string_view label, std::u16string_view text);
    void HandleButtonPress(int id) override;

private:
    int action_;
};

// The opening of the GM chat window; a yes/no dialog without a parent asks for it.
constexpr int kOpenGMChatAction = 51;
