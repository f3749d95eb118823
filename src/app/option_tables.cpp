/*
 * Ties each option's name to the variable that holds it, its default and, for some, a callback
 * that carries a change into the running program. The setters in named_options.cpp find rows by
 * name and write through the pointers; save_options.cpp walks the same rows to write the file and
 * to recognise its old lines. A default here does not initialise the variable. It answers the
 * default getters and, outside the plain checkboxes, decides whether a line is written, so it has
 * to agree with the value the variable starts with.
 */
#include "app/option_tables.h"

#include "app/main_window.h"
#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "render/circle_trans.h"

namespace {

// Makes a plain function for one variable, since onSet is a bare function pointer and cannot carry
// a target. The parameter has the variable's exact type, so a live variable of another type than
// its row's value does not compile.
template <auto& live>
void SetLive(std::remove_reference_t<decltype(live)> value)
{
    live = value;
}

void SetCircleRadius(int radius)
{
    gCircleTrans.SetRadius(radius);
}

// Where one name begins another, the shorter must come first, or looking it up would find the
// longer: TranslationServer stands before TranslationServerAutomatic. The file gets these lines in
// this order.
constexpr Option<bool> kCheckboxes[] = {
    {"Sound", &gSound, true, SoundManager::Enable},
    {"Music", &gMusic, true, MusicManager::Enable},
    {"Footsteps", &gFootsteps, true},
    {"AllowPathfind", &gAllowPathfind, true},
    {"HoldTabForCombat", &gHoldTabForCombat, true},
    {"OffsetGumps", &gOffsetGumps, true},
    {"AutoArrangeMinimized", &gAutoArrangeMinimized, true},
    {"AssumePlayAsGhost", &gAssumePlayAsGhost, false},
    {"UseCircleTrans", &gUseCircleTrans, false},
    {"ScaleBarkTimes", &gScaleBarkTimes, true},
    {"FrameSkipping", &gFrameSkipping, false},
    {"NotorietyQuery", &gNotorietyQuery, true},
    {"ShowIntroAnim", &gShowIntroAnim, false},
    {"OrderCacheOnStartup", &gOrderCacheOnStartup, false},
    {"SaveJournal", &gSaveJournal, false},
    {"JournalSaveUnicode", &gJournalSaveUnicode, false},
    {"RememberAcctPW", &gRememberAcctPW, false},
    {"GlobalQueue", &gGlobalQueue, false},
    {"FilterPWOn", &gFilterPWOn, false},
    {"ObscenityFilter", &gObscenityFilter, true},
    {"FullScreen", &gFullScreenOption, false, SetFullScreen},
    {"UseToolTips", &gUseToolTips, true},
    {"PopupHelpEnabled", &gSavedPopupHelpEnabled, true, SetLive<gPopupHelpEnabled>},
    {"PopupHelpSticky", &gSavedPopupHelpSticky, false, SetLive<gPopupHelpSticky>},
    {"PopupHelpPersistant", &gSavedPopupHelpPersistant, true, SetLive<gPopupHelpPersistant>},
    {"TranslationServer", &gTranslationServer, true},
    {"TranslationServerAutomatic", &gTranslationServerAutomatic, true},
    {"ColoredLighting", &gColoredLighting, true},
    {"ShadedFonts", &gShadedFonts, false},
    {"ShowIncomingNames", &gShowIncomingNames, true},
    {"StatReport", &gStatReport, true},
    {"DarkNights", &gDarkNights, false},
    {"AlwaysRun", &gAlwaysRun, false},
    {"TreeCanopies", &gTreeCanopies, false},
    {"Desolation", &gDesolation, true},
};

// Not const, because a choice is kept in the row's pending field. That starts empty, so chosen()
// answers with the running value until the player picks something.
RestartOption gRestartCheckboxes[] = {
    {"Sound8Bit", &gSound8Bit, false},
    {"ReverseSpeakers", &gReverseSpeakers, false},
    {"UnicodeSpeech", &gUnicodeSpeech, false},
    {"MouseThread", &gMouseThread, true},
    {"PageFlip", &gPageFlip, true},
    {"GDIFullScreen", &gGDIFullScreen, false},
    {"Use565", &gUse565, false},
    {"EnableMessenger", &gEnableMessenger, true},
    {"ZOMessengerPing", &gZOMessengerPing, true},
};

// The same order rule puts ChatColorInput before ChatColorInputBackground, and ChatColorText
// before ChatColorTextBackground. A row without a kind is a 5:5:5 colour: 0x7C1F is full red and
// full blue. A hue row must say HueNumber, or its number would be saved as a colour, 144 as
// "#002080".
constexpr ColorOption kColors[] = {
    {"ChatColorInput", &gChatColorInput, 0x7BDE},
    {"ChatColorMenuOption", &gChatColorMenuOption, 0x7FE0},
    {"ChatColorName", &gChatColorName, 0x3DE0},
    {"ChatColorText", &gChatColorText, 0x7FE0},
    {"ChatColorMutedName", &gChatColorMutedName, 0x000F},
    {"ChatColorMutedText", &gChatColorMutedText, 0x001F},
    {"ChatColorOpsName", &gChatColorOpsName, 0x3C0F},
    {"ChatColorOpsText", &gChatColorOpsText, 0x7C1F},
    {"ChatColorSelfName", &gChatColorSelfName, 0x3DEF},
    {"ChatColorSelfText", &gChatColorSelfText, 0x7FFF},
    {"ChatColorSystemMessage", &gChatColorSystemMessage, 0x03E0},
    {"ChatColorTextBackground", &gChatColorTextBackground, 0},
    {"ChatColorInputBackground", &gChatColorInputBackground, 0},
    {"ChatColorUserListBackground", &gChatColorUserListBackground, 0},
    {"ChatColorConferenceMenuBackground", &gChatColorConferenceMenuBackground, 0x0C63},
    {"ChatColorCommandMenuBackground", &gChatColorCommandMenuBackground, 0x0C63},
    {"ChatColorDialogBackground", &gChatColorDialogBackground, 0},
    {"ToolTipTextColor", &gToolTipTextColor, 0x7FFF},
    {"HighlightColorInnocent", &gHighlightHues[0], 89, ColorKind::HueNumber},
    {"HighlightColorFriend", &gHighlightHues[1], 63, ColorKind::HueNumber},
    {"HighlightColorCanAttack", &gHighlightHues[2], 946, ColorKind::HueNumber},
    {"HighlightColorCriminal", &gHighlightHues[3], 946, ColorKind::HueNumber},
    {"HighlightColorEnemy", &gHighlightHues[4], 144, ColorKind::HueNumber},
    {"HighlightColorMurderer", &gHighlightHues[5], 34, ColorKind::HueNumber},
    {"PopupHelpTextColor", &gSavedPopupHelpTextColor, 0x7FFF, ColorKind::Color, SetLive<gPopupHelpTextColor>},
    {"PartyMessageColor", &gSavedPartyMessageHue, 144, ColorKind::HueNumber},
};

// Values are stored and handed to the callbacks as they come; the setter does no range check.
constexpr Option<int> kSliders[] = {
    {"SkillReportDiff", &gSkillReportDiff, 1},
    {"SoundVol", &gSoundVol, 255, SoundManager::SetVolume},
    {"MusicVol", &gMusicVol, 255, MusicManager::SetVolume},
    {"BarkTimeModifier", &gBarkTimeModifier, 100},
    {"CircleTransRadius", &gCircleTransRadius, 64, SetCircleRadius},
    {"ToolTipPreDelay", &gToolTipPreDelay, 1000},
    {"PopupHelpPreDelay", &gSavedPopupHelpPreDelay, 1000, SetLive<gPopupHelpPreDelay>},
};

// Kept apart from the sliders, though the rows have the same type, because the setters for fonts
// search only this table.
constexpr Option<int> kFonts[] = {
    {"ChatFontNumber", &gChatFontNumber, 2},
    {"BarkFontNumber", &gBarkFontNumber, 0},
    {"PopupHelpTextFont", &gSavedPopupHelpTextFont, 1, SetLive<gPopupHelpTextFont>},
    {"ToolTipFont", &gSavedToolTipFont, 1, SetLive<gToolTipFont>},
};

// SetSavedRadioConfigOption writes these itself and not through Store, so a callback added to a
// row here would not be called. What must follow a change is chosen there by the variable's
// address.
constexpr TextOption kTexts[] = {
    {"FullScreenRes", &gFullScreenRes, "640x480"},
    {"GamePlayWindowSize", &gGamePlayWindowSize, "640x480"},
    {"Language", &gLanguage, "English"},
};

} // namespace

// These take their length from the arrays, so a new row needs no other change here. The extern
// declarations in the header give the const spans external linkage; without them other files could
// not link to them.
const std::span<const Option<bool>> gCheckboxConfigOptions = kCheckboxes;
const std::span<RestartOption> gRestartCheckboxConfigOptions = gRestartCheckboxes;
const std::span<const ColorOption> gColorConfigOptions = kColors;
const std::span<const Option<int>> gSliderConfigOptions = kSliders;
const std::span<const Option<int>> gUnifontConfigOptions = kFonts;
const std::span<const TextOption> gRadioConfigOptions = kTexts;
