// What the conference chat window and the GM chat window share: no picture of their own while open, only their
// children; minimised, an icon in their second frame whose clear pixels do not count; a press brings them to the
// front and a held button drags them; a double click on the icon restores them. Both are framed by border strips,
// with close and minimise at the top right, a resize handle in the corner, and a conversation above an input pane.
#pragma once

#include "chat/chat_kit.h"

#include <cstdint>
#include <span>
#include <vector>

// A border strip's picture and direction.
struct ChatBorderPiece {
    GumpArt art;
    Axis axis;
};
inline constexpr ChatBorderPiece kChatEdge{2700, Axis::Horizontal};
inline constexpr ChatBorderPiece kChatSide{2701, Axis::Vertical};
inline constexpr ChatBorderPiece kChatTrack{256, Axis::Vertical};

// Where a border strip lies, and its length.
struct ChatBorderPlace {
    Point at;
    int length;
};

class ChatWindowGump : public ChatGumpBase {
public:
    ChatWindowGump();

    bool HitTest(Point at) const override;
    CGump* GetGumpAt(Point at, const CGump* pExcluded = nullptr) override;
    void Draw(const Rect& clip) override;
    void HandleLButtonDown(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override;
    // Keys go to the input line, which also gives up the caret with the focus.
    void HandleKeyPress(int code) override;
    void HandleKillFocus() override;

    virtual ChatTextBox& input() const = 0;
    virtual ChatTextBox& conversation() const = 0;

    // A line of the conversation, in the colours of its kind of sender.
    void AddText(std::u16string_view text, int kind, int nameFirst = -1, int nameLast = -1,
                 const char* pLanguage = nullptr);
    // The top of the input area.
    int GetPaneHeight() const;
    int bottomMargin() const { return bottomMargin_; }
    const std::vector<ChatBorder*>& borders() const { return borders_; }

protected:
    // A border strip of the window's own kind for each piece.
    template <class Border>
    void AddBorders(size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            borders_.push_back(&AddChild<Border>());
    }
    // Strip i as piece i at place i.
    void LayBorderStrips(std::span<const ChatBorderPiece> pieces, std::span<const ChatBorderPlace> places);
    // Close at the top right with minimise beside it, and the resize handle in the bottom right corner.
    void PlaceFrameButtons(CButtonGump& resizeHandle);

    // The start of every release: ends the press, and while minimised restores the window on a double click.
    // True when the window was minimised, so that the release has nothing more to do.
    bool ReleaseIcon();
    // The end of a release in the open window: the focus and the caret go to the input line, and with click
    // translation on, the conversation line under the pointer is translated.
    void FocusInput();
    // Paints the icon into its frame.
    virtual void DrawIcon();
    // The window has just been restored from its icon.
    virtual void HandleRestored() {}

    static constexpr int kIconFrame = 1;

    std::vector<ChatBorder*> borders_;
    CButtonGump* pMinimise_ = nullptr;
    CButtonGump* pClose_ = nullptr;
    int bottomMargin_ = 120; // from the bottom edge to the top of the input area

private:
    bool buttonDown_ = false;
    int clickCount_ = 0;
    uint32_t firstClickTime_ = 0;
    bool longPress_ = false;
};

// A window that the saved desktop reopens minimised. A minimised window is saved at its icon's place, so the icon goes
// back there, not onto the icon grid, and the window opens at `restoreAt` when it is restored.
void MinimiseAtSavedPlace(CGump& window, Point restoreAt);
