// A bulletin board: a picture with the board's title, and a scrolling list with a header line for each of its
// messages. Replies stand indented under the message they answer and can be folded away. The messages are the items
// in the board's container; each header is bound to its message item.
#pragma once

#include "app/core/types.h"
#include "ui/window_gump.h"

#include <string>
#include <string_view>
#include <vector>

class CBBLineGump;
class CDynamicObj;
class CThumbGump;

// Set while a message body has been asked for and has not come; no other is asked for meanwhile.
inline bool gBBBodyPending = false;
// The parent message of the header whose body was last asked for, for the view that opens with it; 0 for none.
inline Serial gBBReplyParent = 0;

class CBBGump : public CWindowGump {
public:
    static constexpr int kLineHeight = 18;
    static constexpr Rect kListArea{109, 159, 354, 324};

    CBBGump(CDynamicObj& board, std::string_view title);
    ~CBBGump() override;

    void HandleScroll(int offset, int range, CThumbGump& thumb) override;

    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return true; }
    bool IsBBGump() const override { return true; }

    // A header for the message, under its parent's when it has one.
    void AddMessageLine(CDynamicObj& message, CDynamicObj* pParent, std::string_view poster, std::string_view subject,
                        std::string_view time);
    void RemoveMessageLine(CBBLineGump& line);

    // A new message, or a reply, written on this board.
    void OpenPostForm(Serial replyTo, std::string_view subject);

    void ScrollUp();
    void ScrollDown();

    // Every line in its place after a change: the shown lines 18 pixels apart from the first shown one at the
    // list's top, and visible where they lie wholly inside the list.
    void Layout();
    void SetThumb(int leastCount = 1);

    // Null for a message that has no header here.
    CBBLineGump* LineOf(const CDynamicObj* pMessage) const;
    const std::vector<CBBLineGump*>& lines() const { return lines_; }
    CBBLineGump* firstShown() const { return firstShown_; }
    bool closing() const { return closing_; }
    Serial boardSerial() const;

    // For a line that is deleted by other means.
    void Forget(const CBBLineGump& line);

private:
    std::vector<CBBLineGump*> ShownLines() const;

    bool closing_ = false;
    Weak<CBBLineGump> firstShown_;
    Weak<CThumbGump> thumb_;
    std::vector<CBBLineGump*> lines_; // in list order; each is a child
};

// One header: "poster - subject [time]", with a fold icon when the message has replies.
class CBBLineGump : public CGump {
public:
    enum ReplyState : int { kNoReplies = -1, kFolded = 0, kUnfolded = 1 };

    CBBLineGump(CDynamicObj& message, CDynamicObj* pParent, std::string text, int x, int width);
    ~CBBLineGump() override;

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override { return visible && bounds().contains(at); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override;
    void HandleRButtonUp(Point at) override { ForwardRButtonUp(at); }

    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return true; }
    bool IsBBLineGump() const override { return true; }

    // Shown in the list: a thread's start, or a reply whose thread is unfolded.
    bool IsShown() const;
    bool IsReply() const { return isReply_; }
    void Render();
    // Flips the fold when the point lies on the fold icon of a line with replies.
    void TryFold(Point at);

    CBBGump* board() const;
    Serial messageSerial() const;
    Serial parentSerial() const;

    Weak<CDynamicObj> parentMessage;
    int replyState = kNoReplies;

private:
    std::string text_;
    bool isReply_;
    ClickTracker click_;
    bool dragging_ = false;
};

// Takes the line off its board and deletes it.
void RemoveBulletinLine(CGump& line);
