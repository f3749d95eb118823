// The window of one bulletin board message: a view of a message the server sent, with Reply and, for the player's own
// message without replies, Remove; or a form in which the player writes a new message or a reply and posts it.
#pragma once

#include "app/core/types.h"
#include "ui/window_gump.h"

#include <string>
#include <vector>

class CButtonGump;
class CDynamicObj;
class CInputControlGump;
class CThumbGump;

struct BBMessage {
    CDynamicObj* pOwner = nullptr; // the message of a view, the board of a form
    Serial replyTo = 0;            // of a form: the message it answers; of a view: the message's parent
    std::string poster;
    std::string subject;
    std::string time;
    bool form = false;
};

// Where a line too wide for the body, or too long for its 80 characters, breaks: the characters that stay, and where
// the rest that goes on to the next line starts (after the blank at the break, if there is one). None when it fits.
struct LineBreak {
    size_t keep = std::string::npos;
    size_t tailStart = std::string::npos;
};
LineBreak BreakOf(const std::string& line, int width);

class CBBMsgGump : public CWindowGump {
public:
    static constexpr int kOpenHeight = 300;
    static constexpr size_t kPosterLength = 29;
    static constexpr size_t kSubjectLength = 79;
    static constexpr size_t kTimeLength = 41;
    static constexpr size_t kLineLength = 80;
    static constexpr int kMostFormLines = 79;
    static constexpr int kMostViewLines = 80;
    static constexpr int kBodyLeft = 30;
    static constexpr int kBodyTop = 120;
    static constexpr int kBodyRight = 245;
    static constexpr int kTextFont = 9;
    static constexpr int kWrapWidth = 213; // for typing
    static constexpr int kJoinWidth = 215; // for joining two lines

    explicit CBBMsgGump(const BBMessage& message);
    ~CBBMsgGump() override;

    bool HitTest(Point at) const override { return HitTestFrame(at); }
    void HandleLButtonDown(Point at) override;
    void HandleScroll(int offset, int range, CThumbGump& thumb) override;
    void Resize(Size extent, int argument) override;
    void HandleKeyPress(int code) override;
    void HandleKillFocus() override { RedrawBody(); }

    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return true; }
    bool IsBBMsgGump() const override { return true; }

    // A line of a view, as the server sent it.
    void AddBodyLine(std::string_view line);
    void RedrawBody();

    // Of its buttons.
    void Post();
    void Reply();
    void Remove();
    void ScrollBody(int by);
    void DropRemoveButton();

    bool form() const { return form_; }
    Serial replyTo() const { return replyTo_; }
    const std::string& poster() const { return poster_; }
    const std::string& subject() const { return subject_; }
    const std::vector<std::string>& body() const { return body_; }
    int firstShownLine() const { return firstLine_; }
    int caretLine() const { return caretLine_; }
    int caretColumn() const { return caretColumn_; }
    int lineHeight() const { return lineHeight_; }
    int bodyBottom() const { return bodyBottom_; }
    CButtonGump* removeButton() const { return removeButton_; }
    CInputControlGump* subjectField() const { return subjectField_; }

private:
    void DrawBackground();
    void SetThumb();
    bool HasFocus() const;

    // The body editor of a form.
    void PlaceCaret(Point at);
    void Scroll();
    void Enter();
    void Backspace();
    void Insert(char character);
    void Wrap(int line);
    int LastFittingLine() const;

    bool form_;
    Serial replyTo_;
    std::string poster_;
    std::string subject_;
    std::string time_;
    std::vector<std::string> body_; // a form's caret may stand on the line after the last
    int firstLine_ = 0;
    int caretLine_ = 0;
    int caretColumn_ = 0;
    int lineHeight_ = 0;
    int bodyBottom_ = 0;
    Weak<CInputControlGump> subjectField_;
    Weak<CThumbGump> thumb_;
    Weak<CButtonGump> removeButton_;
};

// The views of the message lose their Remove button: it has a reply now.
void ForgetRemoveButtons(const CDynamicObj& message);
