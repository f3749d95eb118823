/*
 * Keeps the journal's lines in one bounded queue, writes them to a file when saving is on, and
 * tells the open journal windows about changes. A message passes through three steps: it is added
 * to the queue, saved, and then shown by refreshing the windows, which read the queue and so need
 * the line in it first. Narrow and wide messages share the queue and the file. While
 * gJournalSuppressed is set, AddMessage() and AddUnicodeMessage() drop the message before all
 * three steps.
 */
#include "text/text_manager.h"

#include "app/core/report.h"
#include "app/core/strings.h"
#include "platform/files.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "text/bark_gump.h"
#include "text/font_manager.h"
#include "text/text_gump.h"
#include "text/unicode_font.h"

namespace {

constexpr char16_t kLineFeed = 10;
constexpr char16_t kCarriageReturn = 13;

std::deque<JournalLine> gJournal;
platform::File gJournalFile;

template <class Each>
void ForEachJournalWindow(Each each)
{
    for (CGump* pGump : TopLevelGumps()) {
        if (pGump->IsTextGump())
            each(*pGump);
    }
}

// A full journal gives up its oldest line; a window that showed it first starts at the next one.
void MakeRoom()
{
    // Called before each line is added, so the queue never grows past kMaxJournalLines.
    if (gJournal.size() < TextManager::kMaxJournalLines)
        return;
    // The windows hear of it before the line goes, so that they can shift their positions to
    // match.
    ForEachJournalWindow(JournalDroppingOldest);
    gJournal.pop_front();
}

void RefreshJournalWindows()
{
    ForEachJournalWindow(RefreshJournal);
}

// Opened at the first line that is saved; one that cannot be opened is tried again at the next.
std::FILE* JournalFile()
{
    if (!gSaveJournal || gJournalSaveFile.empty())
        return nullptr;
    // Mode "a+" adds to what the file already holds. The file stays open, so a changed name takes
    // effect only after CloseJournalFile().
    if (!gJournalFile)
        gJournalFile = platform::OpenFile(platform::ResolvePath(gJournalSaveFile), "a+");
    return gJournalFile.get();
}

void WriteUnits(std::FILE* pFile, std::u16string_view units)
{
    std::fwrite(units.data(), sizeof(char16_t), units.size(), pFile);
    constexpr char16_t kEnd[] = {kLineFeed, kCarriageReturn};
    std::fwrite(kEnd, sizeof(char16_t), std::size(kEnd), pFile);
    // Flushed after each line, so that lines already saved don't wait in the buffer.
    std::fflush(pFile);
}

void WriteBytes(std::FILE* pFile, std::string_view text)
{
    // The length is passed along because a view need not end in a zero.
    std::fprintf(pFile, "%.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(pFile);
}

} // namespace

void TextManager::startup()
{
    ZOReport::message("TextManager::startup: begin.\n");
    gJournal.clear();
    gJournalPrefix = JournalPrefix::None;
    gJournalSpeaker.clear();
}

void TextManager::shutdown()
{
    gJournal.clear();
    CloseJournalFile();
}

void TextManager::CloseJournalFile()
{
    gJournalFile.reset();
}

const std::deque<JournalLine>& TextManager::JournalLines()
{
    return gJournal;
}

int TextManager::AddJournalLine(std::string_view text, Hue hue)
{
    // Room is made first, so the returned count is the journal's size with the new line. Saving
    // and refreshing are left to the caller.
    MakeRoom();
    gJournal.push_back({.text = std::string(text),
                        .hue = hue,
                        .height = FontManager::CalcInfo(kJournalFont, text).height,
                        .unicode = false});
    return static_cast<int>(gJournal.size());
}

int TextManager::AddUnicodeJournalLine(std::u16string_view text, Hue hue)
{
    MakeRoom();
    gJournal.push_back({.wideText = std::u16string(text), .hue = hue, .height = kUnicodeLineHeight, .unicode = true});
    return static_cast<int>(gJournal.size());
}

void TextManager::SaveJournalLine(std::string_view text)
{
    std::FILE* pFile = JournalFile();
    if (!pFile)
        return;
    if (gJournalSaveUnicode)
        WriteUnits(pFile, Widen(text));
    else
        WriteBytes(pFile, text);
}

void TextManager::SaveUnicodeJournalLine(std::u16string_view text)
{
    std::FILE* pFile = JournalFile();
    if (!pFile)
        return;
    if (gJournalSaveUnicode) {
        WriteUnits(pFile, text);
        return;
    }
    std::string narrow;
    for (const char16_t c : text) {
        // Characters outside ASCII are left out, not replaced: "café" is saved as "caf".
        if (c < 128)
            narrow += static_cast<char>(c);
    }
    WriteBytes(pFile, narrow);
}

void TextManager::AddMessage(std::string_view text, Hue hue)
{
    if (gJournalSuppressed)
        return;
    AddJournalLine(text, hue);
    SaveJournalLine(text);
    RefreshJournalWindows();
}

void TextManager::AddUnicodeMessage(std::u16string_view text, Hue hue)
{
    if (gJournalSuppressed)
        return;
    AddUnicodeJournalLine(text, hue);
    SaveUnicodeJournalLine(text);
    RefreshJournalWindows();
}

CGump* TextManager::ShowSystemMessage(Hue hue, int font, std::string_view text)
{
    // A font that isn't loaded yields null, and the prefix stays as it was.
    if (!FontManager::IsFontLoaded(font))
        return nullptr;
    gJournalPrefix = JournalPrefix::None;
    return OpenOwnerlessBark(text, hue, font);
}
