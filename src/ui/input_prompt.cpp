#include "shared/base/multcli_speech.h"
#include "ui/input_window.h"

void CInputWindow::SendPromptReply(PromptAnswer type, std::string_view text)
{
    // Bytes are widened as unsigned, so an accented letter stays itself.
    std::u16string wide;
    for (const char c : text)
        wide.push_back(static_cast<unsigned char>(c));
    SendPromptAnswer(type == PromptAnswer::Given ? 1 : 0, wide);
    UpdatePrompt();
}
