// The two scrolling lists of the messenger's windows: the stored messages in groups, one title row per recipient
// (or sender) with the group of the selection opened into one row per message; and the address book, one row per
// entry. The rows are rebuilt from the stores on every redraw, so they never outlive a change of a store.
#pragma once

#include "app/core/live_object.h"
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

protected:
    // A row's press goes first to its list, and from there to the window; the answer is the list, while it still
    // exists. The list's redraw deletes its rows, so a row reads nothing of itself after this.
    template <typename List>
    List* PressThroughList(Point at)
    {
        const Weak<List> list = dynamic_cast<List*>(parent());
        if (list)
            PassToParent(at, &CGump::HandleLButtonDown);
        return list.get();
    }
};

// What the two lists share: the content inside their frame, the scroll bar along their right side, scrolling by
// whole rows, and the keys and presses they hand on.
class MessengerScrollList : public MessengerListPart {
public:
    MessengerScrollList();

    virtual void SetRect(const Rect& area) = 0;
    virtual void Redraw() = 0;

    void Resize(Size extent, int argument) override;
    void HandleLButtonDown(Point at) override;
    void HandleKeyPress(int code) override;
    void HandleScrollBarMoved(int thumbPosition, int range, CGump& scrollBar) override;
    void HandleScrollStep(bool down, CGump& scrollBar) override;
    bool IsMessengerBox() const override { return true; }

    int scrollPosition = 0;
    int contentHeight = 1;
    Rect content;

protected:
    // Moves and sizes the list, and lays out its content and its scroll bar.
    void PlaceList(const Rect& area);

    ChatScrollBar* pScrollBar_;
};

class CMessageListBox : public MessengerScrollList {
public:
    CMessageListBox();

    void SetRect(const Rect& area) override { SetRect(area, -1, -1, -1); }
    // -1 for a column computes it.
    void SetRect(const Rect& area, int fromX, int subjectX, int dateX);
    void Redraw() override;
    // A row's press, after the list has passed it on.
    void SelectMessage(int index);
    void PressTitle(int firstIndex, bool open);

    int firstSelected = -1;
    int lastSelected = -1;
    int fromX = -1, subjectX = -1, dateX = -1;

private:
    void DrawHeader();
    void BuildRows();
    void AskToRead();
};

class CAddressListBox : public MessengerScrollList {
public:
    CAddressListBox();

    void SetRect(const Rect& area) override;
    void Redraw() override;

    int selected = -1;

private:
    void BuildRows();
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
