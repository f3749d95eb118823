// The window that shows a character's profile, which the player may edit for their own character.
#pragma once

#include "app/core/types.h"
#include "ui/window_gump.h"

#include <string>
#include <string_view>

struct ReceivedProfile {
    Serial serial = 0;
    std::string title;
    std::u16string staticText;
    std::u16string profileText;
};

// Opens the profile unless a window shows that character already.
void ShowProfile(const ReceivedProfile& profile);

// The title, the owner's text under a bar and the server's own text under another, on a scroll that can be made
// longer. Closing it sends the owner's text back when the player has changed it.
class CProfileGump : public CWindowGump {
public:
    // Longest text the player can type, and longest any text is kept.
    static constexpr size_t kMaxTypedLength = 511;
    static constexpr size_t kMaxTextLength = 1023;

    CProfileGump(std::u16string_view title, std::u16string_view staticText, std::u16string_view profileText,
                 bool editable, Serial serial);
    ~CProfileGump() override;

    bool HitTest(Point at) const override { return HitTestFrame(at, shownFrame()); }
    void HandleLButtonUp(Point at) override;
    void HandleScroll(int offset, int range, CThumbGump& thumb) override;
    void HandleKeyPress(int code) override;
    void HandleKillFocus() override { EndEdit(); }
    void Resize(Size extent, int argument) override;

    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return true; }
    bool IsProfileGump() const override { return true; }

    void Redraw();
    void EndEdit();

    Serial serial() const { return serial_; }
    bool canEdit() const { return canEdit_; }
    bool editing() const { return editing_; }
    const std::u16string& profileText() const { return profileText_; }
    size_t caret() const { return caret_; }
    int scrollOffset() const { return scrollOffset_; }
    int scrollExtent() const { return scrollExtent_; }
    // Where the caret was last drawn, in the window's coordinates; the bottom of the owner's text below it.
    Point caretAt() const { return caretAt_; }
    int profileBottom() const { return profileBottom_; }

private:
    int ThumbTrackEnd() const;
    std::u16string& editText() { return canEdit_ ? profileText_ : staticText_; }
    // One pass of drawing; false when the scroll offset had to change and the picture must be drawn again.
    bool DrawOnce();
    void DrawCaret(PixelView target, std::u16string_view text, int wrapWidth, Point at, Pixel colour, const Rect& clip);
    void Insert(char16_t character);

    bool canEdit_;
    Serial serial_;
    std::u16string title_;
    std::u16string staticText_;
    std::u16string staticTextReceived_;
    std::u16string profileText_;
    std::u16string profileTextReceived_;
    size_t caret_ = 0;
    Weak<CThumbGump> thumb_;
    int scrollOffset_ = 0;
    int scrollExtent_ = 0;
    bool editing_ = false;
    Point caretAt_;
    int profileBottom_ = 0;
};
