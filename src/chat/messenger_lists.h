// The two scrolling lists of the messenger's windows: the stored messages in groups, one title row per recipient
// (or sender) with the group of the selection opened into one row per message; and the address book, one row per
// entry. The rows are rebuilt from the stores on every redraw, so they never outlive a change of a store.
#pragma once

#include "chat/chat_kit.h"

#include <array>
#include <string_view>

class HTMLBox;

constexpr int kMessengerRowHeight = 18;
constexpr int kMaxMessengerRows = 500;
// What a press on a selected message asks of its window.
constexpr int kReadMessageButton = 49;

// What the list boxes and their rows share: one frame, and the mouse handed to the parent.
class MessengerListPart : public ChatGumpBase {
public:
    MessengerListPart();
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
    bool IsClosable() const override { return true; }
    bool IsTransparent() const override { return true; }
    bool HitTest(Point at) const override { return bounds().contains(at); }
};

class CMessageListBox : public MessengerListPart {
public:
    CMessageListBox();

    // -1 for a column computes it.
    void SetRect(const Rect& area, int fromX = -1, int subjectX = -1, int dateX = -1);
    void Redraw();
    // A row's press, after the list has passed it on.
    void SelectMessage(int index);
    void PressTitle(int firstIndex, bool open);

    void Resize(Size extent, int argument) override;
    void HandleLButtonDown(Point at) override;
    void HandleKeyPress(int code) override;
    void HandleScrollBarMoved(int thumbPosition, int range, CGump& scrollBar) override;
    void HandleScrollStep(bool down, CGump& scrollBar) override;
    bool IsMessengerBox() const override { return true; }

    int firstSelected = -1;
    int lastSelected = -1;
    int scrollPosition = 0;
    int contentHeight = 1;
    Rect content;
    int fromX = -1, subjectX = -1, dateX = -1;

private:
    void DrawHeader();
    void BuildRows();
    void AskToRead();

    ChatScrollBar* pScrollBar_;
};

class CAddressListBox : public MessengerListPart {
public:
    CAddressListBox();

    void SetRect(const Rect& area);
    void Redraw();

    void Resize(Size extent, int argument) override;
    void HandleLButtonDown(Point at) override;
    void HandleKeyPress(int code) override;
    void HandleScrollBarMoved(int thumbPosition, int range, CGump& scrollBar) override;
    void HandleScrollStep(bool down, CGump& scrollBar) override;
    bool IsMessengerBox() const override { return true; }

    int selected = -1;
    int scrollPosition = 0;
    int contentHeight = 1;
    Rect content;

private:
    void BuildRows();

    ChatScrollBar* pScrollBar_;
};

// One group's title.
class CMessageTitleBox : public MessengerListPart {
public:
    CMessageTitleBox(CMessageListBox& list, int firstIndex, std::u16string_view text, bool unread, bool open);
    void SetRect(const Rect& area);
    void HandleLButtonDown(Point at) override;

    int firstIndex;
    bool open;

private:
    HTMLBox* pCell_;
};

// One message: sender, subject and date.
class CMessageLineBox : public MessengerListPart {
public:
    CMessageLineBox(CMessageListBox& list, int index, const std::array<std::u16string_view, 3>& texts, bool unread,
                    bool selected);
    void SetRect(const Rect& area, const std::array<int, 3>& columns);
    void HandleLButtonDown(Point at) override;

    int index;
    bool selected;

private:
    std::array<HTMLBox*, 3> cells_{};
};

// One address-book entry.
class CAddressLineBox : public MessengerListPart {
public:
    CAddressLineBox(CAddressListBox& list, int index, std::u16string_view text, bool selected);
    void SetRect(const Rect& area);
    void HandleLButtonDown(Point at) override;

    int index;
    bool selected;

private:
    HTMLBox* pCell_;
};

// The list's texts of an entry: its name, and its description in brackets unless it is fixed.
std::u16string AddressListText(int index);
