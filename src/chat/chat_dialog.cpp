/*
 * Runs a prompt window whose outcome is settled in its destructor. The constructor creates the
 * children, Open sizes and places them once the parent is known, and Focus picks the field that
 * HandleKeyPress feeds. The buttons, a right click and an entered line all end in Close, which
 * records the verdict and deletes the object; a deletion from elsewhere leaves the verdict at
 * cancel. The destructor then reads the fields and reports to the chat parent, or sends the first
 * field as the chat name when there is no parent.
 */
#include "chat/chat_dialog.h"

#include "app/core/exit_list.h"
#include "chat/chat_gump.h"
#include "chat/chat_menu.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "ui/button_gump.h"

namespace {

constexpr GumpArt kEdgeArt = 2700;
constexpr GumpArt kSideArt = 2701;
constexpr int kWidth = 200;
constexpr int kPromptRoom = 480; // so that the prompt wraps and shows its whole height
constexpr int kRowHeight = kChatLineHeight;
constexpr int kLabelMargin = 4;
constexpr Size kScreen{640, 480};

constexpr Pixel kPromptColour = 0x7C1F;
constexpr Pixel kLabelColour = 0x7FE0;
constexpr Pixel kInputColour = 0x7FFF;

enum DialogButton { Cancel = 0, Okay = 1 };

// The line is added even when the text is empty, because an input box edits its newest line and so
// needs one.
ChatTextBox& AddBox(CGump& dialog, std::u16string_view text, Pixel colour)
{
    ChatTextBox& box = dialog.AddChild<ChatTextBox>(true, false, 1, 0, gChatColorDialogBackground);
    box.AddLine(text, colour);
    return box;
}

} // namespace

ChatDialog::ChatDialog(int id, std::u16string_view prompt, std::u16string_view firstLabel,
                       std::optional<std::u16string_view> secondLabel)
    : id_(id), pPrompt_(&AddBox(*this, prompt, kPromptColour)), pFirstLabel_(&AddBox(*this, firstLabel, kLabelColour)),
      pFirstInput_(&AddBox(*this, u"", kInputColour))
{
    typeLabel = "ChatDialog";
    if (secondLabel) {
        pSecondLabel_ = &AddBox(*this, *secondLabel, kLabelColour);
        pSecondInput_ = &AddBox(*this, u"", kInputColour);
        pSecondInput_->SetMasked(true);
    }
    // With one field, the strip under the first row and the strip above the buttons fall on the
    // same place, so the seventh is left out.
    const int pieces = pSecondInput_ ? 7 : 6;
    for (int i = 0; i < pieces; ++i)
        borders_.push_back(&AddChild<ChatBorder>());
    pCancel_ = &AddButton(*this, {.art = {2708, 2709}, .action = ForwardButtonPress, .id = Cancel});
    pOkay_ = &AddButton(*this, {.art = {2714, 2715}, .action = ForwardButtonPress, .id = Okay});
}

// Any way of closing but OK and Enter is a cancel; a window that is torn down hears nothing.
ChatDialog::~ChatDialog()
{
    if (gTearingDown)
        return;
    const std::u16string first(pFirstInput_->GetInputText());
    const std::optional<std::u16string> second =
        pSecondInput_ ? std::optional<std::u16string>(pSecondInput_->GetInputText()) : std::nullopt;
    // The parent gets the dialog while this destructor body is still running: it may read id() and
    // the fields during the call but must not keep the reference.
    if (ChatGumpBase* pParent = ChatParent(*this)) {
        if (accepted_)
            pParent->HandleDialogAccept(*this, first, second ? &*second : nullptr);
        else
            pParent->HandleDialogCancel(*this);
    } else if (!parent() && accepted_) {
        SendOpenChat(first);
    }
}

void ChatDialog::Open()
{
    // Comes first because centring needs the final size: 200 wide in a 640 wide area gives x =
    // 220.
    Layout();
    const Size area = parent() ? parent()->size : kScreen;
    position = {(area.width - size.width) / 2, (area.height - size.height) / 2};
    Focus(*pFirstInput_);
}

void ChatDialog::Layout()
{
    const ChatFrameMetrics f = GetChatFrameMetrics();
    const int W = kWidth;
    pPrompt_->SetRect(Rect::At({f.side, f.edge}, {W - 2 * f.side, kPromptRoom}));
    const int P = pPrompt_->GetLastLineHeight();
    const int B = pOkay_->size.height;
    // With edge 4, prompt 36 and button 20, one field gives 36 + 20 + 16 + 18 = 90; a second adds
    // 4 + 18, giving 112.
    const int T = P + B + 4 * f.edge + kRowHeight + (pSecondInput_ ? f.edge + kRowHeight : 0);
    size = {W, T};
    CreateFrame(0, size, "ChatDialog frame0").Clear(0);

    const int firstRow = P + 2 * f.edge;
    // Counted from the bottom: in that two-field case 112 - 8 - 20 - 18 = 66, which is the first
    // row's 44 plus its height and one edge.
    const int secondRow = T - 2 * f.edge - B - kRowHeight;
    const struct {
        Axis axis;
        Point at;
        int length;
    } pieces[] = {
        {Axis::Horizontal, {0, 0}, W},
        {Axis::Horizontal, {0, T - f.edge}, W},
        {Axis::Vertical, {0, f.edge}, T - 2 * f.edge},
        {Axis::Vertical, {W - f.side, f.edge}, T - 2 * f.edge},
        {Axis::Horizontal, {0, P + f.edge}, W},
        {Axis::Horizontal, {0, firstRow + kRowHeight}, W},
        {Axis::Horizontal, {0, T - 2 * f.edge - B}, W},
    };
    // Bounded by the strips that exist, not by the table, so the last entry goes unused with one
    // field.
    for (size_t i = 0; i < borders_.size(); ++i) {
        const GumpArt art = pieces[i].axis == Axis::Vertical ? kSideArt : kEdgeArt;
        borders_[i]->Layout(pieces[i].axis, art, pieces[i].at, pieces[i].length);
    }
    // Shrinks the prompt from its measuring height to the height its text really takes.
    pPrompt_->SetRect(Rect::At({f.side, f.edge}, {W - 2 * f.side, P}));
    pPrompt_->SetScrollPos(0);

    const auto placeRow = [&](ChatTextBox& label, ChatTextBox& input, int y) {
        const int measured = label.GetInputTextWidth();
        const int labelWidth = measured == 0 ? kLabelMargin : measured;
        label.SetRect(Rect::At({f.side, y}, {labelWidth, kRowHeight}));
        input.SetRect(Rect::At({f.side + labelWidth, y}, {W - 2 * f.side - labelWidth, kRowHeight}));
    };
    placeRow(*pFirstLabel_, *pFirstInput_, firstRow);
    if (pSecondInput_)
        placeRow(*pSecondLabel_, *pSecondInput_, secondRow);
    pCancel_->position = {W - pCancel_->size.width - f.side, T - B - f.edge};
    pOkay_->position = {pCancel_->position.x - pOkay_->size.width, T - B - f.edge};
}

void ChatDialog::Close(bool accepted)
{
    // Must precede the delete, as the destructor reads it; callers may not touch the dialog after
    // Close.
    accepted_ = accepted;
    delete this;
}

// The dialog holds the keyboard focus itself and passes keys on to the chosen box. Choosing the
// same box again only moves its caret to the end.
void ChatDialog::Focus(ChatTextBox& input)
{
    CGumpManager::SetFocus(this);
    if (ChatTextBox* pFormer = focused_; pFormer && pFormer != &input)
        pFormer->HandleKillFocus();
    focused_ = &input;
    input.PlaceCaretAtEnd();
}

void ChatDialog::HandleLButtonDown(Point)
{
    BringToFront(true);
}

void ChatDialog::HandleLButtonUp(Point at)
{
    MouseManager::ReleaseCapture(this);
    // Only the height of the click counts: everything below the first field selects the second,
    // and the prompt and labels above select the first.
    const bool second = pSecondInput_ && at.y >= pFirstInput_->position.y + pFirstInput_->size.height;
    Focus(second ? *pSecondInput_ : *pFirstInput_);
}

void ChatDialog::HandleRButtonUp(Point)
{
    MouseManager::ReleaseRButtonCapture();
    Close(false);
}

void ChatDialog::HandleKeyPress(int code)
{
    if (ChatTextBox* pInput = focused_)
        pInput->HandleKeyPress(code);
}

void ChatDialog::HandleKillFocus()
{
    if (ChatTextBox* pInput = focused_)
        pInput->HandleKillFocus();
    focused_ = nullptr;
}

void ChatDialog::HandleButtonPress(int buttonId)
{
    Close(buttonId == Okay);
}

int ChatDialog::HandleTextEntered(std::u16string_view, CGump&)
{
    Close(true);
    // Zero tells the box that the text was not taken, so it starts no new line; the dialog is
    // already gone by now.
    return 0;
}
