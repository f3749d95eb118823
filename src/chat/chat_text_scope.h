// The chat font, space width and smoothing for as long as a text box measures or draws; the popup help window's font
// alone while that window is being built. What was selected before comes back at the end. A fixed style keeps the
// chat font but draws with the standard space width and without smoothing, whatever the chat settings say.
#pragma once

#include "text/unicode_font.h"
#include "ui/popup_help_gump.h"

class ChatTextScope {
public:
    explicit ChatTextScope(bool fixedStyle = false);
    ChatTextScope(const ChatTextScope&) = delete;
    ChatTextScope& operator=(const ChatTextScope&) = delete;
    ~ChatTextScope();

private:
    int font_ = UnicodeGetFont();
    int spaceWidth_ = UnicodeGetSpaceWidth();
    bool antiAlias_ = UnicodeGetAntiAlias();
};
