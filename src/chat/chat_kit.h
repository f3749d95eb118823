// The pieces that the chat windows and their kin are made of.
#pragma once

#include "ui/thumb_gump.h"

class ChatGumpBase : public CGump {
public:
    // What a text box and a scroll bar report to their parent.
    virtual void HandleScrollExtent(int /*scrollPosition*/, int /*extent*/, int /*boxId*/) {}
    virtual void HandleScrollBarMoved(int /*offset*/, int /*range*/, CGump& /*scrollBar*/) {}
    virtual void HandleScrollStep(bool /*down*/, CGump& /*scrollBar*/) {}

    bool IsTransparent() const override { return false; }
    bool IsChatFamily() const override { return true; }
};

class ChatBorder : public ChatGumpBase {
public:
    void Layout(Axis axis, GumpArt art, Point at, int length);
};

class ChatScrollBar : public ChatGumpBase {
public:
    void Layout(Point at, int length);
    void SetThumbPos(int index, int count);
};

struct ChatTextBoxOptions {
    bool wraps = false;
};

class ChatTextBox : public ChatGumpBase {
public:
    explicit ChatTextBox(const ChatTextBoxOptions& options);

    void SetRect(const Rect& area);
    void AddLine(std::u16string_view text, Pixel colour);
    void ScrollTo(int offset, int range);
    void ScrollLine(bool down);
};
