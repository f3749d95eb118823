// What the player does in the conference chat window: typed lines and their command words, the two menus, the
// conference list and the answers of the prompt dialogs.

#include "chat/chat_dialog.h"
#include "chat/chat_gump.h"

#include "LanguageSection.h"
#include "app/core/exit_list.h"
#include "net/builders_speech.h"
#include "net/client_sock.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "text/language_manager.h"

#include <algorithm>

namespace {

constexpr std::string_view kChatSection = "chat";

constexpr int kJoinPrompt = 18;
constexpr int kJoinNameLabel = 19;
constexpr int kJoinPasswordLabel = 20;
constexpr int kJoinCommandWord = 65;
constexpr int kPrivateCommandWord = 68;
constexpr int kFirstCommandPrompt = 96;
// Negative, so that it cannot meet the ids of the command dialogs, which are 2 * index + 1 and so
// start at 1.
constexpr int kJoinDialogId = -1;

// A command text that ends in this mark is complete and goes straight into the input;
// ChooseCommand opens a dialog for the argument of one that does not.
constexpr char16_t kEnterMark = u'$';
constexpr char16_t kArgumentMark = u' ';
constexpr char16_t kQuote = u'"';
constexpr char16_t kJoinLetter = u'c';

// The menu's text and the command word of each command.
constexpr std::pair<int, int> kCommands[] = {{3, 68}, {4, 71},  {5, 84},  {6, 83},  {7, 80},
                                             {9, 72}, {10, 73}, {11, 75}, {12, 76}, {14, 85}};

// Pairs the number of a language text, which holds the word to type, with the letter that is sent
// in its place. The first entry that matches wins, so where one word begins another, their order
// decides.
struct CommandWord {
    int text;
    char16_t letter;
};
// In the order they are tried: 65 to 89 stand for b to z.
constexpr auto kCommandWords = [] {
    std::array<CommandWord, 28> words{};
    for (int k = 0; k < 25; ++k)
        words[k] = {65 + k, static_cast<char16_t>(u'b' + k)};
    words[25] = {92, u'z'};
    words[26] = {93, u'z'};
    words[27] = {90, u'A'};
    return words;
}();

bool EndsWithEnterMark(std::u16string_view text)
{
    return !text.empty() && text.back() == kEnterMark;
}

bool StartsWithNoCase(std::u16string_view line, std::u16string_view word)
{
    // The length is checked first, so a line shorter than the word never matches on its beginning
    // alone.
    return line.size() >= word.size() && UnicodeStrNICmp(line, word, static_cast<int>(word.size())) == 0;
}

} // namespace

// Empty when the section or the text is missing, which callers have to allow for. The view borrows
// the language section's string, so LoadCommands copies what it keeps.
std::u16string_view GetChatText(int n)
{
    const LanguageSection* pSection = LanguageManager::loadSection(kChatSection);
    const CUnicodeString* pText = pSection ? pSection->getStr(n, true) : nullptr;
    return pText ? pText->view() : std::u16string_view{};
}

ChatFormatted FormatChatText(int n, std::u16string_view first, std::u16string_view second)
{
    return FormatChatPattern(GetChatText(n), first, second);
}

// A "%" at the very end has nothing to escape and stays as it is.
ChatFormatted FormatChatPattern(std::u16string_view pattern, std::u16string_view first, std::u16string_view second)
{
    // "%1" puts in the first text, and "%" before any other character the second. The name's range
    // counts both ends: "[%1] %2" with "Ann" and "hi" gives "[Ann] hi", with nameFirst 1 and
    // nameLast 3. An empty name leaves the range at its defaults, and if "%1" comes twice the
    // later place is kept.
    ChatFormatted out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != u'%' || i + 1 == pattern.size()) {
            out.text += pattern[i];
            continue;
        }
        const bool isName = pattern[++i] == u'1';
        if (isName && !first.empty()) {
            out.nameFirst = static_cast<int>(out.text.size());
            out.nameLast = out.nameFirst + static_cast<int>(first.size()) - 1;
        }
        out.text += isName ? first : second;
    }
    return out;
}

ChatColours ChatSenderColours(int kind)
{
    const auto colours = [](int text, int name) {
        return ChatColours{static_cast<Pixel>(text), static_cast<Pixel>(name)};
    };
    switch (kind) {
    case 1:
    case 3:
        return colours(gChatColorOpsText, gChatColorOpsName);
    case 2:
        return colours(gChatColorMutedText, gChatColorMutedName);
    case 4:
        return colours(gChatColorSelfText, gChatColorSelfName);
    case 5:
        return colours(gChatColorSystemMessage, gChatColorSystemMessage);
    default:
        return colours(gChatColorText, gChatColorName);
    }
}

Pixel ChatUserMarkColour(char16_t mark)
{
    // The marks are characters, not numbers, but '1' to '3' get the same name colours as kinds 1
    // to 3 in ChatSenderColours.
    if (mark == u'1' || mark == u'3')
        return static_cast<Pixel>(gChatColorOpsName);
    return static_cast<Pixel>(mark == u'2' ? gChatColorMutedName : gChatColorName);
}

// A word matches over all its characters but the last, which is a blank or the enter mark.
ChatCommand ParseChatCommand(std::u16string_view line)
{
    for (const CommandWord& word : kCommandWords) {
        // A missing text is empty, and has no last character to take off; a text of one character
        // would be cut to nothing and then match every line. Both are passed over.
        std::u16string_view text = GetChatText(word.text);
        if (text.size() < 2)
            continue;
        text.remove_suffix(1);
        if (!StartsWithNoCase(line, text))
            continue;
        // If the word's text is "/msg ", the line "/MSG Ann" matches on "/msg", and the rest "
        // Ann" loses one blank to become "Ann". Further blanks stay part of the argument. The rest
        // is a view into the line, so it lives no longer than the line does.
        std::u16string_view rest = line.substr(text.size());
        if (!rest.empty() && rest.front() == u' ')
            rest.remove_prefix(1);
        return {word.letter, rest};
    }
    // A line without a command word is plain talk, and goes out whole under 'a'.
    return {u'a', line};
}

void SendChatText(char16_t letter, std::u16string_view text)
{
    // Without a connection, or while the game is being torn down, the text is dropped without
    // notice.
    if (gClientSock && !gTearingDown)
        SendPacket(BuildChatText(LanguageManager::getUserLanguageCodeString(), letter, text));
}

void SendOpenChat(std::u16string_view name)
{
    if (gClientSock && !gTearingDown)
        SendPacket(BuildOpenChat(name));
}

// The order of kCommands carries over to the menu, and the index in it is what dialog ids and
// prompt numbers are worked out from. Index 0 must stay the private command, which
// HandleDialogAccept ends differently.
void ChatGump::LoadCommands()
{
    commands_.clear();
    for (const auto& [menuText, commandText] : kCommands)
        commands_.push_back({std::u16string(GetChatText(menuText)), std::u16string(GetChatText(commandText))});
}

int ChatGump::HandleTextEntered(std::u16string_view text, CGump& source)
{
    // Only the chat input is searched for command words; text from another source is sent as it
    // stands, even if it begins with one.
    const ChatCommand command = &source == pInput_ ? ParseChatCommand(text) : ChatCommand{u'a', text};
    SendChatText(command.letter, command.text);
    return 1;
}

void ChatGump::AddConference(std::u16string_view name, bool open)
{
    const char16_t mark = open ? kArgumentMark : kEnterMark;
    // The first entry is the menu's own item that opens the join dialog, so the search starts
    // after it and a conference of the same name is not mistaken for it. That entry has to be
    // there before this is called.
    const auto found = std::find_if(conferences_.begin() + 1, conferences_.end(),
                                    [name](const Conference& entry) { return entry.display == name; });
    if (found != conferences_.end()) {
        // For a name already listed only the closing mark changes, so its place in the menu is
        // kept.
        if (!found->command.empty())
            found->command.back() = mark;
        return;
    }
    std::u16string command(GetChatText(kJoinCommandWord));
    command += kQuote;
    command += name;
    command += kQuote;
    command += mark;
    conferences_.push_back({std::u16string(name), std::move(command)});
}

void ChatGump::RemoveConference(std::u16string_view name)
{
    // Skips the first entry as AddConference does, so the join item cannot be removed.
    const auto found = std::find_if(conferences_.begin() + 1, conferences_.end(),
                                    [name](const Conference& entry) { return entry.display == name; });
    if (found != conferences_.end())
        conferences_.erase(found);
}

void ChatGump::ForgetMenu(const ChatMenu& menu)
{
    // ToggleMenu takes a filled slot for an open menu, so emptying it makes the next press open a
    // new one.
    for (Weak<ChatMenu>* pMenu : {&conferenceMenu_, &commandMenu_}) {
        if (pMenu->get() == &menu)
            *pMenu = nullptr;
    }
}

void ChatGump::HandleButtonPress(int buttonId)
{
    const ChatFrameMetrics f = GetChatFrameMetrics();
    if (buttonId == 0)
        ToggleMenu(conferenceMenu_, conferences_, gChatColorConferenceMenuBackground, 0);
    else if (buttonId == 1)
        ToggleMenu(commandMenu_, commands_, gChatColorCommandMenuBackground, GetPaneWidth());
    // PlaceMenu sets only x, so the height below the arrow row is set here, for whichever menus
    // are open.
    for (ChatMenu* pMenu : {conferenceMenu_.get(), commandMenu_.get()}) {
        if (pMenu)
            pMenu->position.y = f.edge + f.arrow.height;
    }
}

void ChatGump::ToggleMenu(Weak<ChatMenu>& menu, const std::vector<Conference>& items, ChatBackground background, int x)
{
    if (ChatMenu* pOpen = menu) {
        delete pOpen;
        return;
    }
    std::vector<ChatMenuItem> entries;
    for (const Conference& item : items)
        entries.push_back({item.display, item.command});
    ChatMenu& opened = AddChild<ChatMenu>(size, entries, background);
    menu = &opened;
    PlaceMenu(opened, x);
}

// At the pane's edge, but pushed left as far as the window's right edge needs, so that no item is cut.
void ChatGump::PlaceMenu(ChatMenu& menu, int x) const
{
    // In a window 300 wide, a menu 120 wide asked for at 200 goes to 180. One wider than the
    // window would get a negative x, and is held at 0 so that its left edge shows.
    menu.position.x = std::max(std::min(x, size.width - menu.size.width), 0);
}

void ChatGump::HandleLineSelected(std::u16string_view chosen, CGump& source)
{
    const std::u16string text(chosen);
    bool dialogOpened = false;
    if (&source == conferenceMenu_.get()) {
        ChooseConference(text);
        dialogOpened = text == conferences_.front().display;
    } else if (&source == commandMenu_.get()) {
        dialogOpened = ChooseCommand(text);
    } else if (&source == pUserList_) {
        ChooseUser(text);
    }
    // Comes after the last comparison with `source`, which is gone from here on for a menu; the
    // caller must not use it either. The user list stays.
    if (&source == conferenceMenu_.get() || &source == commandMenu_.get())
        delete &source;
    // A dialog that has just opened keeps the focus.
    if (!dialogOpened)
        ReturnFocus();
}

void ChatGump::ChooseConference(std::u16string_view text)
{
    const auto found = std::ranges::find(conferences_, text, &Conference::display);
    if (found == conferences_.begin()) {
        AddChild<ChatDialog>(kJoinDialogId, GetChatText(kJoinPrompt), GetChatText(kJoinNameLabel),
                             GetChatText(kJoinPasswordLabel))
            .Open();
    } else if (found != conferences_.end()) {
        pInput_->SetInputText(found->command);
    }
}

// Whether it opened a dialog for the command's argument.
bool ChatGump::ChooseCommand(std::u16string_view text)
{
    // Counts the earlier commands that need an argument, since the prompts are numbered over those
    // alone. If commands 0 and 2 need one and command 1 does not, choosing 2 shows text 96 + 1 =
    // 97 under dialog id 5.
    int prompted = 0;
    for (size_t index = 0; index < commands_.size(); ++index) {
        const Conference& command = commands_[index];
        if (command.display != text) {
            prompted += !EndsWithEnterMark(command.command);
            continue;
        }
        if (EndsWithEnterMark(command.command)) {
            pInput_->SetInputText(command.command);
            return false;
        }
        AddChild<ChatDialog>(static_cast<int>(2 * index + 1), GetChatText(kFirstCommandPrompt + prompted), u"").Open();
        return true;
    }
    return false;
}

void ChatGump::ChooseUser(std::u16string_view name)
{
    // Into an empty input the name goes as the start of a private message, ready for its text;
    // otherwise it is added to what is being typed.
    if (pInput_->GetInputText().empty()) {
        std::u16string text(GetChatText(kPrivateCommandWord));
        text += name;
        text += u' ';
        pInput_->AppendInputText(text, ChatTextBox::Input::Literal);
    } else {
        pInput_->AppendInputText(name, ChatTextBox::Input::Literal);
    }
}

void ChatGump::ReturnFocus()
{
    CGumpManager::KillFocus();
    CGumpManager::SetFocus(this);
    pInput_->PlaceCaretAtEnd();
}

void ChatGump::HandleDialogAccept(CGump& dialog, std::u16string_view first, const std::u16string* pSecond)
{
    // The cast is unchecked, so only a ChatDialog may be passed here.
    const int id = static_cast<const ChatDialog&>(dialog).id();
    if (id == kJoinDialogId) {
        std::u16string text(first);
        // The password follows the name in braces: "Lobby" with "abc" is sent as "Lobby{abc}", and
        // without a password as "Lobby".
        if (pSecond && !pSecond->empty())
            text += u"{" + *pSecond + u"}";
        SendChatText(kJoinLetter, text);
    } else if (const size_t index = static_cast<size_t>(id - 1) / 2; id > 0 && index < commands_.size()) {
        // Undoes the numbering of ChooseCommand: id 5 gives index (5 - 1) / 2 = 2. An id of 0 or
        // less, or one beyond the list, changes nothing in the input.
        pInput_->SetInputText(commands_[index].command, ChatTextBox::Input::Literal);
        pInput_->AppendInputText(first, ChatTextBox::Input::Literal);
        // The private command has only its name so far, so a blank follows and the player types
        // the message; the others are complete and get the enter mark.
        pInput_->AppendInputText(index == 0 ? u" " : u"$");
    }
    ReturnFocus();
}
