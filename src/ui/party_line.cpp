// A line typed in party mode: a word from the slash-command table acts on the party; anything else is said to the
// whole party, or, outside a party, stands over the world as a note to oneself.
#include "app/core/strings.h"
#include "net/handlers/targets.h"
#include "shared/base/settings.h"
#include "text/bark_gump.h"
#include "text/text_manager.h"
#include "ui/input_window.h"
#include "ui/slash_commands.h"
#include "windows/character/party.h"
#include "world/player.h"

namespace {

constexpr Hue kNoteHue = 0;
constexpr const char* kNotInParty = "You are not in a party.";
constexpr const char* kNotInvited = "No one has invited you to be in a party.";

bool PlayerIsMember()
{
    return pPlayerObject && gParty.IsMember(pPlayerObject->serial);
}

Serial PlayerSerial()
{
    return pPlayerObject ? pPlayerObject->serial : 0;
}

void ShowLine(const char* pText)
{
    TextManager::ShowSystemMessage(0, kSystemFont, pText);
}

void ShowNote(std::string_view text)
{
    OpenOwnerlessBark(Format("Note to self: %.*s", static_cast<int>(text.size()), text.data()), kNoteHue, kSystemFont);
}

// What follows the first word and its separator, in the line's own characters.
std::u16string_view RestOfLine(std::u16string_view line)
{
    const size_t start = std::min(line.find_first_not_of(u' '), line.size());
    const size_t end = std::min(line.find(u' ', start), line.size());
    return line.substr(std::min(end + 1, line.size()));
}

void Accept()
{
    if (gParty.invitePending)
        SendPartyAccept();
    else
        ShowLine(PlayerIsMember() ? "You have already joined the party." : kNotInvited);
    gParty.invitePending = false;
}

void Decline()
{
    if (gParty.invitePending)
        SendPartyDecline();
    else
        ShowLine(PlayerIsMember() ? "Too late to decline, you are already in the party. Try /quit." : kNotInvited);
    gParty.invitePending = false;
}

void Tell(int row, std::u16string_view line, std::string_view narrowRest)
{
    if (!PlayerIsMember()) {
        ShowNote(narrowRest);
        return;
    }
    const Serial member = gParty.members[row].serial;
    if (member != 0)
        SendPartyTellMember(member, RestOfLine(line));
}

void SayToParty(std::u16string_view line, std::string_view narrow)
{
    if (PlayerIsMember())
        SendPartyMessage(line);
    else
        ShowNote(narrow);
}

} // namespace

// In the single-byte form each character of the line holds a byte, so the line is its own widened copy.
void CInputWindow::ProcessLine()
{
    const std::string narrow = SingleByteView(text_);
    std::string word;
    const std::string_view rest = NextLowerWord(narrow, word);
    const int id = FindSlashCommand(word);
    if (id >= SlashCommandId::TellFirstMember && id <= SlashCommandId::TellLastMember) {
        Tell(id - SlashCommandId::TellFirstMember, text_, rest);
        return;
    }
    switch (id) {
    case SlashCommandId::RemoveMember:
        if (PlayerIsMember())
            SendPartyRemoveMember(0); // the server asks for the member
        else
            ShowLine(kNotInParty);
        break;
    case SlashCommandId::AddMember:
        if (!gTargeting)
            SendPartyAddMember(0);
        break;
    case SlashCommandId::Quit:
        SendPartyRemoveMember(PlayerSerial());
        break;
    case SlashCommandId::Accept:
        Accept();
        break;
    case SlashCommandId::Decline:
        Decline();
        break;
    case SlashCommandId::Blank:
    case SlashCommandId::List:
        break; // the line is used up
    default:
        // The words of the table without an action of their own count as any other text.
        SayToParty(text_, narrow);
        break;
    }
}
