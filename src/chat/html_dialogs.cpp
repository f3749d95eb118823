// The three small dialogs of the HTML windows. A dialog is its window's child and tells it of a confirmation; a
// window that destroys itself over the answer has destroyed the dialog with it.

#include "chat/gm_chat.h"
#include "chat/html_box.h"
#include "chat/html_gump.h"

namespace {

constexpr Size kQuestionMinimum{150, 100};
constexpr Size kEditMinimum{150, 75};
// Of the bits HTMLBox reads, this sets ShortField, NoScrollBar and NoLinksA. ReadOnly is clear, so
// the line can be edited.
constexpr int kEditFlags = 0x0135;
constexpr std::u16string_view kEditTitle = u"Edit Description";

void Place(HTMLGump& dialog, HTMLGump* pParent, const Rect& area, Size minimum)
{
    dialog.minimum = minimum;
    dialog.position = area.corner();
    dialog.AddToParent(pParent);
    // The constructors call Place after adding their text and buttons, so the sizing finds the
    // whole content there.
    dialog.SetSize(area.width(), area.height());
}

} // namespace

HTMLYesNoGump::HTMLYesNoGump(HTMLGump* pParent, Rect area, int action, std::u16string_view text, bool withCancel)
    : HTMLGump(area.corner(), area.size()), action_(action), question_(withCancel)
{
    typeLabel = "HTMLYesNoGump";
    SetBodyText(text);
    if (withCancel) {
        AddStandardButton(StandardButton::Confirm, ButtonPlace::Left);
        AddStandardButton(StandardButton::Cancel, ButtonPlace::Right);
    } else {
        AddStandardButton(StandardButton::Confirm, ButtonPlace::Centre);
    }
    Place(*this, pParent, area, kQuestionMinimum);
}

// Cancel closes the dialog without telling the owner. Confirm goes to the owner if that is an
// HTMLGump; without such an owner the dialog acts by itself.
void HTMLYesNoGump::HandleButtonPress(int id)
{
    if (id == StandardButton::Cancel) {
        delete this;
        return;
    }
    if (id != StandardButton::Confirm)
        return;
    if (auto* pOwner = dynamic_cast<HTMLGump*>(parent())) {
        // True means that the dialog is still there and should close. After false no member may be
        // touched, as the owner may have taken the dialog down with it.
        if (pOwner->HandleDialogResult(action_, {}, 0))
            delete this;
        return;
    }
    // Worked out before the delete, since the members are gone after it. A notice has question_
    // false, so without an owner it just closes.
    const bool opensGMChat = question_ && action_ == kOpenGMChatAction;
    delete this;
    if (opensGMChat)
        OpenGMChatGump();
}

HTMLNoticeGump::HTMLNoticeGump(HTMLGump* pParent, Rect area, int action, std::u16string_view text)
    : HTMLYesNoGump(pParent, area, action, text, false)
{
    // Set after the base constructor, which has put its own label there.
    typeLabel = "HTMLNoticeGump";
}

EditDescriptionGump::EditDescriptionGump(HTMLGump* pParent, Rect area, int action, std::u16string_view label,
                                         std::u16string_view text)
    : HTMLGump(area.corner(), area.size()), action_(action)
{
    typeLabel = "EditDescriptionGump";
    centreTitle = true;
    editLine = true;
    SetTitle(kEditTitle);
    SetBodyText(label);
    // AddChild already attaches the box, so the last argument keeps the constructor from adding it
    // to the parent again.
    pBodyView = &AddChild<HTMLBox>(this, 0, kEditFlags, false, false);
    pBodyView->SetText(text);
    // The text is a real description, not a prompt, so the first click must not empty it.
    pBodyView->placeholder = false;
    AddStandardButton(StandardButton::Confirm, ButtonPlace::Left);
    AddStandardButton(StandardButton::Cancel, ButtonPlace::Right);
    Place(*this, pParent, area, kEditMinimum);
}

void EditDescriptionGump::HandleButtonPress(int id)
{
    if (id == StandardButton::Cancel) {
        delete this;
        return;
    }
    if (id != StandardButton::Confirm)
        return;
    // The owner may destroy itself and this dialog while it handles the result. The weak reference
    // is then null, and deleting null does nothing.
    const Weak<EditDescriptionGump> self = this;
    if (auto* pOwner = dynamic_cast<HTMLGump*>(parent()); pOwner && pBodyView && pBodyView->document())
        pOwner->HandleDialogResult(action_, std::u16string(pBodyView->text()), 0);
    delete self.get();
}
