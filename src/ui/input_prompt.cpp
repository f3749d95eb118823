// The answer to the server's prompt, as the line sends it.
#include "net/builders_speech.h"
#include "shared/base/multcli_speech.h"
#include "text/unicode_string.h"
#include "ui/input_window.h"

void CInputWindow::SendPromptReply(PromptAnswer type, std::string_view text)
{
    const uint32_t answer = type == PromptAnswer::Given ? 1 : 0;
    if (gPrompt.unicode) {
        // Bytes are widened as unsigned, so an accented letter stays itself.
        SendPromptAnswer(answer, AsciiToUnicode(text));
    } else {
        // Every byte goes as it was typed.
        SendPacket(BuildAsciiPromptReply({.serial = gPrompt.serial, .promptId = gPrompt.id, .type = answer}, text));
        gPrompt = {};
        gPromptPending = false;
    }
    EndLine();
}
