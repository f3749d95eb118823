/*
 * Turns the text of a configuration value into live settings. A table pairs each key name with its
 * ConfigKey and a function that parses the value and stores it, mostly in globals. The reader
 * finds a row by name with FindCfgDirective, and setConfigDirective then reaches it by id through
 * GetCfgDirective and calls its function. Simple keys share the templates, while keys with side
 * effects or fallbacks have functions of their own. Lines are applied in file order, so for a key
 * that plainly assigns, the last line wins.
 */
#include "shared/base/config_keys.h"

#include "app/core/strings.h"
#include "app/files/file_manager.h"
#include "app/saved_strings.h"
#include "render/circle_trans.h"
#include "render/graphic_manager.h"
#include "shared/base/config.h"
#include "shared/base/hue.h"
#include "shared/base/multcli_login.h"

#include <algorithm>
#include <climits>

namespace {

using Value = std::string_view;

constexpr int kLastFont = 2;
constexpr int kShortestDelay = 100;
constexpr int kDefaultSpamLimit = 30;
constexpr size_t kMaxMarkerLength = 16;
constexpr bool kNotPerCharacter = true;

// Set once a GDIFullScreen line has been applied and not cleared again, so it also holds for
// configuration files read later.
bool gGdiFullScreenGiven = false;

// The keys differ in which words they take for yes and no.

bool IsAnyOf(Value value, std::initializer_list<std::string_view> words)
{
    return std::any_of(words.begin(), words.end(), [&](std::string_view word) { return EqualsNoCase(value, word); });
}

// The strict form: "true" and "1" do not count as yes here.
bool IsOn(Value value)
{
    return IsAnyOf(value, {"on", "yes"});
}
bool IsAnyYes(Value value)
{
    return IsAnyOf(value, {"on", "yes", "true", "1"});
}
// Not the opposite of IsAnyYes: a word such as "maybe" is in neither list, and callers that use
// both can tell it apart from a real answer.
bool IsAnyNo(Value value)
{
    return IsAnyOf(value, {"off", "no", "false", "0"});
}

// Keys of the common forms. Where a setting has a saved and a live copy, both are named.

void Ignore(Value) {}

// Assigns in every case, so a word that IsOn does not know switches the setting off: "Sound=1"
// turns the sound off, just as "Sound=off" does.
template <bool& setting>
void SetFlag(Value value)
{
    setting = IsOn(value);
}
template <bool& setting>
void SetFlagOrTrue(Value value)
{
    setting = IsOn(value) || EqualsNoCase(value, "true");
}
// Stores the number in each of the named settings without a range check. A key whose number must
// stay within bounds belongs with SetWithin or needs a function of its own.
template <auto&... settings>
void SetInt(Value value)
{
    ((settings = ParseInt(value)), ...);
}
// Out-of-range numbers are moved to the nearest bound, not rejected: a ToolTipFont of 7 becomes 2,
// and a ToolTipPreDelay of 20 becomes 100. A row that needs one bound only passes INT_MIN or
// INT_MAX for the other.
template <int kLeast, int kMost, int&... settings>
void SetWithin(Value value)
{
    ((settings = std::clamp(ParseInt(value), kLeast, kMost)), ...);
}
template <int&... settings>
void SetColor(Value value)
{
    ((settings = ParseColor(value)), ...);
}
// Text beyond kMaxLength is cut off without a message. The default, npos, keeps the whole value.
template <std::string& setting, size_t kMaxLength = Value::npos>
void SetText(Value value)
{
    setting = value.substr(0, kMaxLength);
}
// For values that are stored encoded in the file. The setting holds the decoded text, so code that
// writes the key back has to encode it again.
template <std::string& setting>
void SetProtected(Value value)
{
    setting = DecodeSavedString(value);
}

// One number feeds two tables, as a hue and as a color, and both must be long enough for kIndex.
// The table rows use 0 to 5.
template <int kIndex>
void SetHighlight(Value value)
{
    gHighlightHues[kIndex] = ParseInt(value);
    // The lowest bit is forced on, so the stored color is never 0.
    gHighlightColors[kIndex] = ParseColor(value) | 1;
}

// Keys with a rule of their own

void SetHdUsage(Value value)
{
    // Any word but "max" selects MinHD, misspelled ones included.
    CApp::hdConfig = EqualsNoCase(value, "max") ? CApp::MaxHD : CApp::MinHD;
}

// The value "gdi" is not a yes, so it leaves page flipping off and asks for GDI full screen
// instead.
void SetPageFlip(Value value)
{
    gPageFlip = IsOn(value);
    // An explicit GDIFullScreen line wins whatever the order of the two keys. If it came first,
    // this test protects it; if it comes later, SetGdiFullScreen overwrites what was set here.
    if (!gGdiFullScreenGiven)
        gGDIFullScreen = EqualsNoCase(value, "gdi");
}

void SetGdiFullScreen(Value value)
{
    gGDIFullScreen = IsOn(value);
    gGdiFullScreenGiven = true;
}

// The text is kept as written, while the parsed size goes straight to GraphicManager, so applying
// this key has an effect beyond the stored setting.
void SetGamePlayWindowSize(Value value)
{
    gGamePlayWindowSize = value;
    const Size size = ParseScreenSize(value);
    GraphicManager::setGameplayWindowPixelWidthAndHeight(size.width, size.height);
}

void SetUserCentral(Value value)
{
    // A value that is not of the form "a.b.c.d,port" leaves the current address in place.
    gUserCentral = ParseNumericAddress(value).value_or(gUserCentral);
}

// Takes a list of words split by commas or spaces, and the flag ends up set if any of them is
// "startup". The OrderCacheOnStartup key writes the same flag, so the later of the two lines
// decides.
void SetOrderCache(Value value)
{
    // Cleared first because the loop only ever adds to it. Without this, a list that lacks
    // "startup" could not switch the flag off.
    gOrderCacheOnStartup = false;
    while (!value.empty())
        gOrderCacheOnStartup |= EqualsNoCase(NextToken(value, ", "), "startup");
}

void SetGlobalQueue(Value value)
{
    // Can only switch the queue on: a "no" leaves an earlier yes standing.
    gGlobalQueue |= IsOn(value);
}

// While gForgetAcctPassword is set, the password in the file is passed over and gAcctPassword
// keeps what it has. SaveKey in config.cpp tests the same flag before it writes the key, so the
// flag has to be set before either runs.
void SetAcctPassword(Value value)
{
    if (!gForgetAcctPassword)
        SetProtected<gAcctPassword>(value);
}

// Keeps the current slot unless the value starts with a number from 0 to kCharacterSlots - 1. "3x"
// therefore gives 3, while "x3" and "-1" change nothing.
void SetDefaultChar(Value value)
{
    int slot = -1;
    // The copy gives sscanf the terminating null that a string_view need not have, and the width
    // of nine keeps the number within the range of an int.
    if (std::sscanf(std::string(value).c_str(), "%9d", &slot) == 1 && slot >= 0 && slot < kCharacterSlots)
        gDefaultChar = slot;
}

// Shares gMouseThread with SetMouse, so the later line wins. Here every word other than a yes or
// "fast" switches it off, while SetMouse ignores words it does not know.
void SetMouseThread(Value value)
{
    gMouseThread = IsOn(value) || EqualsNoCase(value, "fast");
}

void SetMouse(Value value)
{
    if (IsAnyOf(value, {"slow", "fast"}))
        gMouseThread = EqualsNoCase(value, "fast");
}

void SetJournalSaveFile(Value value)
{
    gJournalSaveFile = value;
    // Naming a file is what turns journal saving on, since the row for SaveJournal ignores its
    // value.
    gSaveJournal = true;
}

// The number is stored and also handed to gCircleTrans. Setting only one of them would let the two
// drift apart.
void SetCircleTransRadius(Value value)
{
    gCircleTransRadius = ParseInt(value);
    gCircleTrans.SetRadius(gCircleTransRadius);
}

void SetCircleTransPos(Value value)
{
    // NextToken removes what it returns from value, so x has to be read before y: "100,50" yields
    // 100 here and leaves "50" for the next line.
    const int x = ParseInt(NextToken(value, ","));
    gCircleTrans.SetPos({x, ParseInt(value)});
}

void SetPopupHelpEnabled(Value value)
{
    gSavedPopupHelpEnabled = gPopupHelpEnabled = IsAnyYes(value);
    // Records that a file gave this key at all, whether the answer was yes or no.
    gPopupHelpConfigured = true;
}

// A file can move the live value of these two away from where it starts, but not back.
void SetPopupHelpSticky(Value value)
{
    // The saved copy follows the file exactly, while the live one can only go from false to true.
    // After "yes" and then "no", the saved value is false and the live one still true.
    gSavedPopupHelpSticky = IsAnyYes(value);
    gPopupHelpSticky |= gSavedPopupHelpSticky;
}

void SetPopupHelpPersistant(Value value)
{
    // The mirror image of SetPopupHelpSticky: only a clear no counts, and the live value can only
    // go from true to false. An unknown word is taken as yes.
    gSavedPopupHelpPersistant = !IsAnyNo(value);
    gPopupHelpPersistant &= gSavedPopupHelpPersistant;
}

void SetTranslationServer(Value value)
{
    gTranslationServer = IsAnyYes(value);
    // A yes enables translation, but a no does not disable it if it is already enabled. Only
    // gTranslationServer follows the file both ways.
    gTranslationSettings.enabled |= gTranslationServer;
}

void SetTranslationAddress(Value value)
{
    // An unreadable address falls back to the default of a fresh TranslationSettings, not to the
    // current value as in SetUserCentral.
    gTranslationSettings.server = ParseNumericAddress(value).value_or(TranslationSettings{}.server);
}
void SetTranslatorName(Value value)
{
    gTranslationSettings.translatorName = value;
}
void SetNotFoundWordMarker(Value value)
{
    gTranslationSettings.notFoundWordMarker = value.substr(0, kMaxMarkerLength);
}
void SetTopicalGlossaries(Value value)
{
    // Only the first character is used. front() needs a value that is not empty, which holds
    // because setConfigDirective drops empty values before it calls a row's function.
    // SetDocumentType relies on the same rule.
    gTranslationSettings.topicalGlossaries = value.front();
}
void SetDocumentType(Value value)
{
    gTranslationSettings.documentType = value.front();
}

void SetTranslationAutomatic(Value value)
{
    gTranslationServerAutomatic = gAutoTranslate = IsAnyYes(value);
    // Automatic and click translation exclude each other, so each value of this key sets both.
    gClickTranslate = !gAutoTranslate;
}

void SetSpamLimit(Value value)
{
    const int limit = ParseInt(value);
    // A limit below 1 is replaced by the default: "0" gives 30, while "5" stays 5.
    gSpamLimit = limit < 1 ? kDefaultSpamLimit : limit;
}

void SetAllowWindowResize(Value value)
{
    // A word that is neither a yes nor a no leaves the setting as it was, where plain flags would
    // switch off.
    if (IsAnyYes(value) || IsAnyNo(value))
        gAllowWindowResize = IsAnyYes(value);
}

// Adds to a list and does not replace anything, so a file may repeat this key and each line
// counts. Saving the key through saveConfigDirective would reduce those lines to one.
void AddSearchPath(Value value)
{
    FileManager::addSearchPath(value);
}

// The rows stand in the order of ConfigKey, because GetCfgDirective uses the id as an index. A new
// key needs its enumerator and its row at the same position. Rows with Ignore have no effect when
// read, but they keep the order intact and let the key still be found and saved. Rows marked
// kNotPerCharacter are skipped by readConfig once there is a character.
constexpr CfgDirective kDirectives[] = {
    {"CdRomDataPath", ConfigKey::CdRomDataPath, SetText<gCdRomDataPath, 259>},
    {"CacheSize", ConfigKey::CacheSize, SetInt<gCacheSize>},
    {"HdUsage", ConfigKey::HdUsage, SetHdUsage},
    {"PlayerName", ConfigKey::PlayerName, SetText<CApp::name, kMaxNameLength>},
    {"Password", ConfigKey::Password, SetProtected<gCharacterPassword>},
    {"Sound", ConfigKey::Sound, SetFlag<gSound>},
    {"SoundVol", ConfigKey::SoundVol, SetInt<gSoundVol>},
    {"Music", ConfigKey::Music, SetFlag<gMusic>},
    {"MusicVol", ConfigKey::MusicVol, SetInt<gMusicVol>},
    {"ObscenityFilter", ConfigKey::ObscenityFilter, SetFlag<gObscenityFilter>},
    {"ObsceneWord", ConfigKey::ObsceneWord, Ignore},
    {"FilterPassword", ConfigKey::FilterPassword, SetProtected<gFilterPassword>},
    {"PageFlip", ConfigKey::PageFlip, SetPageFlip},
    {"GDIFullScreen", ConfigKey::GDIFullScreen, SetGdiFullScreen},
    {"FrameCounter", ConfigKey::FrameCounter, SetFlag<gFrameCounter>},
    {"SavePassword", ConfigKey::SavePassword, Ignore},
    {"FullScreen", ConfigKey::FullScreen, SetFlag<gFullScreenOption>, kNotPerCharacter},
    {"FullScreenRes", ConfigKey::FullScreenRes, SetText<gFullScreenRes>},
    {"GamePlayWindowSize", ConfigKey::GamePlayWindowSize, SetGamePlayWindowSize},
    {"UserLanguageCodeString", ConfigKey::UserLanguageCodeString, Ignore},
    {"UserCentral", ConfigKey::UserCentral, SetUserCentral},
    {"ShowIntroAnim", ConfigKey::ShowIntroAnim, SetFlag<gShowIntroAnim>},
    {"use565", ConfigKey::Use565, SetFlag<gUse565>},
    {"EnableMessenger", ConfigKey::EnableMessenger, SetFlagOrTrue<gEnableMessenger>},
    {"ZOMessengerPing", ConfigKey::ZOMessengerPing, SetFlagOrTrue<gZOMessengerPing>},
    {"autoLogIn", ConfigKey::AutoLogIn, SetFlag<gAutoLogIn>},
    {"OrderCacheOnStartup", ConfigKey::OrderCacheOnStartup, SetFlag<gOrderCacheOnStartup>},
    {"OrderCache", ConfigKey::OrderCache, SetOrderCache},
    {"RememberAcctPW", ConfigKey::RememberAcctPW, SetFlag<gRememberAcctPW>, kNotPerCharacter},
    {"GlobalQueue", ConfigKey::GlobalQueue, SetGlobalQueue, kNotPerCharacter},
    {"LoginServerFile", ConfigKey::LoginServerFile, SetText<gLoginServerFile>},
    {"LoginServer", ConfigKey::LoginServer, AddLoginServer},
    {"BackupLoginServer", ConfigKey::BackupLoginServer, AddBackupLoginServer},
    {"AcctID", ConfigKey::AcctID, SetText<gAcctID>},
    {"AcctLastName", ConfigKey::AcctLastName, SetText<gAcctLastName>},
    {"AcctPassword", ConfigKey::AcctPassword, SetAcctPassword, kNotPerCharacter},
    {"NextLoginKey", ConfigKey::NextLoginKey, SetInt<gNextLoginKey>, kNotPerCharacter},
    {"DefaultChar", ConfigKey::DefaultChar, SetDefaultChar},
    {"MouseThread", ConfigKey::MouseThread, SetMouseThread},
    {"Mouse", ConfigKey::Mouse, SetMouse},
    {"UseVerData", ConfigKey::UseVerData, SetFlag<gUseVerData>},
    {"SaveJournal", ConfigKey::SaveJournal, Ignore},
    {"JournalSaveFile", ConfigKey::JournalSaveFile, SetJournalSaveFile},
    {"JournalSaveUnicode", ConfigKey::JournalSaveUnicode, SetFlag<gJournalSaveUnicode>},
    {"NotorietyQuery", ConfigKey::NotorietyQuery, SetFlag<gNotorietyQuery>},
    {"UseCircleTrans", ConfigKey::UseCircleTrans, SetFlag<gUseCircleTrans>},
    {"CircleTransRadius", ConfigKey::CircleTransRadius, SetCircleTransRadius},
    {"CircleTransPos", ConfigKey::CircleTransPos, SetCircleTransPos},
    {"FilterPWOn", ConfigKey::FilterPWOn, SetFlag<gFilterPWOn>},
    {"Footsteps", ConfigKey::Footsteps, SetFlag<gFootsteps>},
    {"ShowTips", ConfigKey::ShowTips, SetFlag<gShowTips>},
    {"LastTip", ConfigKey::LastTip, SetInt<gLastTip>},
    {"CurrentVer", ConfigKey::CurrentVer, SetInt<gCurrentVer>},
    {"BarkTimeModifier", ConfigKey::BarkTimeModifier, SetInt<gBarkTimeModifier>},
    {"ScaleBarkTimes", ConfigKey::ScaleBarkTimes, SetFlag<gScaleBarkTimes>},
    {"CombatHueColor", ConfigKey::CombatHueColor, SetColor<gCombatHueColor>},
    {"FrameSkipping", ConfigKey::FrameSkipping, SetFlag<gFrameSkipping>},
    {"AllowPathfind", ConfigKey::AllowPathfind, SetFlag<gAllowPathfind>},
    {"HoldTabForCombat", ConfigKey::HoldTabForCombat, SetFlag<gHoldTabForCombat>},
    {"OffsetGumps", ConfigKey::OffsetGumps, SetFlag<gOffsetGumps>},
    {"AutoArrangeMinimized", ConfigKey::AutoArrangeMinimized, SetFlag<gAutoArrangeMinimized>},
    {"UnicodeSpeech", ConfigKey::UnicodeSpeech, SetFlag<gUnicodeSpeech>},
    {"AltKeyModNum", ConfigKey::AltKeyModNum, SetInt<gAltKeyModNum>},
    {"Sound8Bit", ConfigKey::Sound8Bit, SetFlag<gSound8Bit>},
    {"ReverseSpeakers", ConfigKey::ReverseSpeakers, SetFlag<gReverseSpeakers>},
    {"ChatColorSelfText", ConfigKey::ChatColorSelfText, SetColor<gChatColorSelfText>},
    {"ChatColorSelfName", ConfigKey::ChatColorSelfName, SetColor<gChatColorSelfName>},
    {"ChatColorOpsText", ConfigKey::ChatColorOpsText, SetColor<gChatColorOpsText>},
    {"ChatColorOpsName", ConfigKey::ChatColorOpsName, SetColor<gChatColorOpsName>},
    {"ChatColorMutedText", ConfigKey::ChatColorMutedText, SetColor<gChatColorMutedText>},
    {"ChatColorMutedName", ConfigKey::ChatColorMutedName, SetColor<gChatColorMutedName>},
    {"ChatColorText", ConfigKey::ChatColorText, SetColor<gChatColorText>},
    {"ChatColorName", ConfigKey::ChatColorName, SetColor<gChatColorName>},
    {"ChatColorMenuOption", ConfigKey::ChatColorMenuOption, SetColor<gChatColorMenuOption>},
    {"ChatColorInput", ConfigKey::ChatColorInput, SetColor<gChatColorInput>},
    {"ChatColorSystemMessage", ConfigKey::ChatColorSystemMessage, SetColor<gChatColorSystemMessage>},
    {"ChatColorConferenceMenuBackground", ConfigKey::ChatColorConferenceMenuBackground,
     SetColor<gChatColorConferenceMenuBackground>},
    {"ChatColorCommandMenuBackground", ConfigKey::ChatColorCommandMenuBackground,
     SetColor<gChatColorCommandMenuBackground>},
    {"ChatColorUserListBackground", ConfigKey::ChatColorUserListBackground, SetColor<gChatColorUserListBackground>},
    {"ChatColorTextBackground", ConfigKey::ChatColorTextBackground, SetColor<gChatColorTextBackground>},
    {"ChatColorInputBackground", ConfigKey::ChatColorInputBackground, SetColor<gChatColorInputBackground>},
    {"ChatColorDialogBackground", ConfigKey::ChatColorDialogBackground, SetColor<gChatColorDialogBackground>},
    {"ChatFontNumber", ConfigKey::ChatFontNumber, SetInt<gChatFontNumber>},
    {"ChatSpaceWidth", ConfigKey::ChatSpaceWidth, SetInt<gChatSpaceWidth>},
    {"ChatAntiAlias", ConfigKey::ChatAntiAlias, SetFlag<gChatAntiAlias>},
    {"BarkFontNumber", ConfigKey::BarkFontNumber, SetInt<gBarkFontNumber>},
    {"ProfileColor1", ConfigKey::ProfileColor1, SetColor<gProfileColor1>},
    {"ProfileColor2", ConfigKey::ProfileColor2, SetColor<gProfileColor2>},
    {"HighlightColorInnocent", ConfigKey::HighlightColorInnocent, SetHighlight<0>},
    {"HighlightColorFriend", ConfigKey::HighlightColorFriend, SetHighlight<1>},
    {"HighlightColorCanAttack", ConfigKey::HighlightColorCanAttack, SetHighlight<2>},
    {"HighlightColorCriminal", ConfigKey::HighlightColorCriminal, SetHighlight<3>},
    {"HighlightColorEnemy", ConfigKey::HighlightColorEnemy, SetHighlight<4>},
    {"HighlightColorMurderer", ConfigKey::HighlightColorMurderer, SetHighlight<5>},
    {"AssumePlayAsGhost", ConfigKey::AssumePlayAsGhost, SetFlag<gAssumePlayAsGhost>},
    {"UseToolTips", ConfigKey::UseToolTips, SetFlag<gUseToolTips>},
    {"ToolTipFont", ConfigKey::ToolTipFont, SetWithin<0, kLastFont, gSavedToolTipFont, gToolTipFont>},
    {"ToolTipPreDelay", ConfigKey::ToolTipPreDelay, SetWithin<kShortestDelay, INT_MAX, gToolTipPreDelay>},
    {"ToolTipTextColor", ConfigKey::ToolTipTextColor, SetColor<gToolTipTextColor>},
    {"PopupHelpEnabled", ConfigKey::PopupHelpEnabled, SetPopupHelpEnabled},
    {"PopupHelpPreDelay", ConfigKey::PopupHelpPreDelay,
     SetWithin<kShortestDelay, INT_MAX, gSavedPopupHelpPreDelay, gPopupHelpPreDelay>},
    {"PopupHelpTextColor", ConfigKey::PopupHelpTextColor, SetColor<gSavedPopupHelpTextColor, gPopupHelpTextColor>},
    {"PopupHelpTextFont", ConfigKey::PopupHelpTextFont,
     SetWithin<0, kLastFont, gSavedPopupHelpTextFont, gPopupHelpTextFont>},
    {"PopupHelpSticky", ConfigKey::PopupHelpSticky, SetPopupHelpSticky},
    {"PopupHelpPersistant", ConfigKey::PopupHelpPersistant, SetPopupHelpPersistant},
    {"PartyMessageColor", ConfigKey::PartyMessageColor, SetInt<gSavedPartyMessageHue, gPartyMessageHue>},
    {"CensorFlesh", ConfigKey::CensorFlesh, SetFlag<gCensorFlesh>},
    {"CensorBlood", ConfigKey::CensorBlood, SetFlag<gCensorBlood>},
    {"CensoredBloodColor", ConfigKey::CensoredBloodColor, SetColor<gCensoredBloodColor>},
    {"TranslationServer", ConfigKey::TranslationServer, SetTranslationServer, kNotPerCharacter},
    {"TranslationServerIPAddress", ConfigKey::TranslationServerIPAddress, SetTranslationAddress, kNotPerCharacter},
    {"TranslationServerTranslatorName", ConfigKey::TranslationServerTranslatorName, SetTranslatorName,
     kNotPerCharacter},
    {"TranslationServerSystranNFWMarker", ConfigKey::TranslationServerSystranNFWMarker, SetNotFoundWordMarker,
     kNotPerCharacter},
    {"TranslationServerSystranTopicalGlossaries", ConfigKey::TranslationServerSystranTopicalGlossaries,
     SetTopicalGlossaries, kNotPerCharacter},
    {"TranslationServerSystranDocumentType", ConfigKey::TranslationServerSystranDocumentType, SetDocumentType,
     kNotPerCharacter},
    {"TranslationServerAutomatic", ConfigKey::TranslationServerAutomatic, SetTranslationAutomatic},
    {"SpamLimit", ConfigKey::SpamLimit, SetSpamLimit},
    {"AllowWindowResize", ConfigKey::AllowWindowResize, SetAllowWindowResize},
    {"FileManagerAddSearchPath", ConfigKey::FileManagerAddSearchPath, AddSearchPath},
    {"GMHelpQueueLinesPerRequest", ConfigKey::GMHelpQueueLinesPerRequest, Ignore},
    {"GMHelpQueueMaxCharactersPerLine", ConfigKey::GMHelpQueueMaxCharactersPerLine, Ignore},
    {"ColoredLighting", ConfigKey::ColoredLighting, SetFlag<gColoredLighting>},
    {"ShadedFonts", ConfigKey::ShadedFonts, SetFlag<gShadedFonts>},
    {"ClientFirstLaunch", ConfigKey::ClientFirstLaunch, SetFlag<gClientFirstLaunch>},
    {"SkillReportDiff", ConfigKey::SkillReportDiff, SetWithin<INT_MIN, 100, gSkillReportDiff>},
    {"ShowIncomingNames", ConfigKey::ShowIncomingNames, SetFlag<gShowIncomingNames>},
    {"StatReport", ConfigKey::StatReport, SetFlag<gStatReport>},
    {"LastServerID", ConfigKey::LastServerID, SetWithin<0, INT_MAX, gLastServerID>},
    {"DarkNights", ConfigKey::DarkNights, SetFlag<gDarkNights>},
    {"AlwaysRun", ConfigKey::AlwaysRun, SetFlag<gAlwaysRun>},
    {"SaveDesktop", ConfigKey::SaveDesktop, Ignore},
    {"CancelGumpOpen", ConfigKey::CancelGumpOpen, Ignore},
    {"FilterWeather", ConfigKey::FilterWeather, SetFlag<gFilterWeather>},
    {"Season", ConfigKey::Season, Ignore},
    {"NumPassTries", ConfigKey::NumPassTries, Ignore, kNotPerCharacter},
    {"TreeCanopies", ConfigKey::TreeCanopies, SetFlag<gTreeCanopies>},
    {"Desolation", ConfigKey::Desolation, SetFlag<gDesolation>},
};

// Counts up from 0 along the table and compares each row's id with its position. A row that is
// missing, swapped or doubled in the middle thus stops the build, where it would otherwise make
// GetCfgDirective return the wrong key.
constexpr bool RowsFollowTheirIds()
{
    int row = 0;
    return std::all_of(std::begin(kDirectives), std::end(kDirectives),
                       [&](const CfgDirective& directive) { return directive.id == ConfigKey{row++}; });
}
static_assert(RowsFollowTheirIds());

} // namespace

// The array itself is local to this file, so code elsewhere reaches the rows through this view.
const std::span<const CfgDirective> gCfgDirectiveTable = kDirectives;

// Compares names without regard to case, row by row. A name that is not in the table, such as the
// empty key of a blank line, gives null, and readConfig then skips the line.
const CfgDirective* FindCfgDirective(std::string_view keyName)
{
    for (const CfgDirective& directive : gCfgDirectiveTable) {
        if (EqualsNoCase(directive.keyName, keyName))
            return &directive;
    }
    return nullptr;
}

// The id must have a row, as the index is not checked. The result refers into the static table and
// stays valid for the whole run.
const CfgDirective& GetCfgDirective(ConfigKey id)
{
    return gCfgDirectiveTable[static_cast<size_t>(id)];
}
