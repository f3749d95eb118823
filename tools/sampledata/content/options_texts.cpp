/*
 * Turns a table of option tabs into one flat list of strings that describes the whole options
 * window. Each tab becomes a header of four strings, followed by a label and a directive for each
 * of its entries, and a closing mark ends the list. The table's order is the order of the output,
 * and no counts are written, so the place of a string and the # marks are all that tell its role.
 * The table is filled while this file's static objects are built, and OptionsSectionTexts must not
 * be called before that.
 */
#include "sampledata/content/options_texts.h"

namespace sample {
namespace {

// One line of a tab. Its two strings are always written as a pair, label first, so neither may be
// left out: even a label whose control is built elsewhere carries a #DUMMY directive to keep the
// pairs in step.
struct Entry {
    std::string label;
    // The kind of control after #, in some cases a list in brackets, then % and the name of the
    // setting. Sliders give a range such as [0-255], radio buttons their choices parted by |. The
    // text is copied as it stands and not checked here. A doubled %% is not a slip:
    // PartyMessageColor occurs once with one sign and once with two, and these are different
    // entries. Directives that end in $ all have labels that mention a restart, but the size of
    // the game area mentions one without the $.
    std::string directive;
};

// A page of the window with its heading and its lines.
struct Tab {
    // A character and not a number: it is appended to #TAB as it is, so '0' gives #TAB0. One
    // character has room for the ten digits, and the table uses them all.
    char number;
    // The same word is drawn on the tab's picture in options_art.cpp, where the tabs stand in the
    // same order, so a new name or order has to be made in both.
    std::string title;
    std::string description;
    // Written in this order. An empty list would leave just the four header strings.
    std::vector<Entry> entries;
};

// The labels of the macro and filter tabs stand beside their controls, in the window's fixed order.
const std::vector<Tab> kTabs = {
    {'0',
     "Sound",
     "Music, sound effects and how loud they play.",
     {
         {"Play sound effects", "#CHECKBOX%Sound"},
         {"Play music", "#CHECKBOX%Music"},
         {"Play the sound of footsteps", "#CHECKBOX%Footsteps"},
         {"Sound effects volume", "#SLIDER[0-255]%SoundVol"},
         {"Music volume", "#SLIDER[0-255]%MusicVol"},
         {"Play sound in 8 bits (after a restart)", "#CHECKBOX%Sound8Bit$"},
         {"Swap the left and right speakers (after a restart)", "#CHECKBOX%ReverseSpeakers$"},
     }},
    {'1',
     "Display",
     "The size of the game and how the world is drawn.",
     {
         {"Play full screen", "#CHECKBOX%FullScreen"},
         {"Full screen size", "#RADIO[640x480|800x600]%FullScreenRes"},
         {"Size of the game area (after a restart)", "#RADIO[640x480|800x600]%GamePlayWindowSize"},
         {"Coloured light from lamps and spells", "#CHECKBOX%ColoredLighting"},
         {"Dark nights", "#CHECKBOX%DarkNights"},
         {"Show the tops of trees", "#CHECKBOX%TreeCanopies"},
         {"Show the greyness of dead lands", "#CHECKBOX%Desolation"},
         {"See through what stands in front of your character", "#CHECKBOX%UseCircleTrans"},
         {"Size of that see-through circle", "#SLIDER[32-200]%CircleTransRadius"},
         {"Skip frames when the game falls behind", "#CHECKBOX%FrameSkipping"},
         {"Play the introduction at start", "#CHECKBOX%ShowIntroAnim"},
         {"Flip full-screen pages (after a restart)", "#CHECKBOX%PageFlip$"},
         {"Draw full screen through the desktop (after a restart)", "#CHECKBOX%GDIFullScreen$"},
         {"Use 5:6:5 colours (after a restart)", "#CHECKBOX%Use565$"},
         {"Move the pointer on its own timer (after a restart)", "#CHECKBOX%MouseThread$"},
     }},
    {'2',
     "Windows",
     "Where windows open, and the help that appears over them.",
     {
         {"Open each window a little below the last", "#CHECKBOX%OffsetGumps"},
         {"Line up minimised windows by themselves", "#CHECKBOX%AutoArrangeMinimized"},
         {"Show tool tips", "#CHECKBOX%UseToolTips"},
         {"Wait before a tool tip (milliseconds)", "#SLIDER[0-5000]%ToolTipPreDelay"},
         {"Tool tip font", "#UNIFONT%ToolTipFont"},
         {"Tool tip text colour", "#COLOR%ToolTipTextColor"},
         {"Show popup help", "#CHECKBOX%PopupHelpEnabled"},
         {"Keep popup help open until the pointer moves away", "#CHECKBOX%PopupHelpSticky"},
         {"Keep popup help open while the pointer rests", "#CHECKBOX%PopupHelpPersistant"},
         {"Wait before popup help (milliseconds)", "#SLIDER[0-5000]%PopupHelpPreDelay"},
         {"Popup help font", "#UNIFONT%PopupHelpTextFont"},
         {"Popup help text colour", "#COLOR%PopupHelpTextColor"},
     }},
    {'3',
     "Play",
     "How your character moves, fights and reports.",
     {
         {"Walk to a clicked place by the best path", "#CHECKBOX%AllowPathfind"},
         {"Always run", "#CHECKBOX%AlwaysRun"},
         {"Hold Tab for war mode", "#CHECKBOX%HoldTabForCombat"},
         {"Play on as a ghost when you die", "#CHECKBOX%AssumePlayAsGhost"},
         {"Ask before attacking an innocent", "#CHECKBOX%NotorietyQuery"},
         {"Report changes of your statistics", "#CHECKBOX%StatReport"},
         {"Smallest skill change reported (tenths)", "#SLIDER[1-100]%SkillReportDiff"},
         {"Show the names of those who come near", "#CHECKBOX%ShowIncomingNames"},
         {"Order the data cache at start", "#CHECKBOX%OrderCacheOnStartup"},
         {"Remember the account password", "#CHECKBOX%RememberAcctPW"},
         {"Send help requests to every shard's queue", "#CHECKBOX%GlobalQueue"},
     }},
    {'4',
     "Macros",
     "Give a key a list of commands. Apply or OK stores them.",
     {
         {"Key", "#DUMMY"},
         {"with", "#DUMMY"},
         {"Shift", "#DUMMY"},
         {"Alt", "#DUMMY"},
         {"Ctrl", "#DUMMY"},
         {"Commands", "#DUMMY"},
     }},
    {'5',
     "Speech",
     "The colours and fonts of what is said over heads.",
     {
         {"Your speech colour", "#HUE%%SpeechHue"},
         {"Your emote colour", "#HUE%%EmoteHue"},
         {"Your party message colour", "#HUE%%PartyMessageColor"},
         {"Party message colour of new characters", "#HUE%PartyMessageColor"},
         {"Speech font", "#UNIFONT%BarkFontNumber"},
         {"Shade the letters of speech", "#CHECKBOX%ShadedFonts"},
         {"How long speech stays (percent)", "#SLIDER[10-400]%BarkTimeModifier"},
         {"Longer speech stays longer", "#CHECKBOX%ScaleBarkTimes"},
         {"Send speech as Unicode (after a restart)", "#CHECKBOX%UnicodeSpeech$"},
     }},
    {'6',
     "Chat",
     "The colours and font of the chat window, and the messenger.",
     {
         {"Chat font", "#UNIFONT%ChatFontNumber"},
         {"What you type", "#COLOR%ChatColorInput"},
         {"Menu entries", "#COLOR%ChatColorMenuOption"},
         {"Names", "#COLOR%ChatColorName"},
         {"Messages", "#COLOR%ChatColorText"},
         {"Names of muted people", "#COLOR%ChatColorMutedName"},
         {"Messages of muted people", "#COLOR%ChatColorMutedText"},
         {"Names of moderators", "#COLOR%ChatColorOpsName"},
         {"Messages of moderators", "#COLOR%ChatColorOpsText"},
         {"Your name", "#COLOR%ChatColorSelfName"},
         {"Your messages", "#COLOR%ChatColorSelfText"},
         {"System messages", "#COLOR%ChatColorSystemMessage"},
         {"Behind the messages", "#COLOR%ChatColorTextBackground"},
         {"Behind what you type", "#COLOR%ChatColorInputBackground"},
         {"Behind the list of people", "#COLOR%ChatColorUserListBackground"},
         {"Behind the conference menu", "#COLOR%ChatColorConferenceMenuBackground"},
         {"Behind the command menu", "#COLOR%ChatColorCommandMenuBackground"},
         {"Behind questions", "#COLOR%ChatColorDialogBackground"},
         {"Use the messenger (after a restart)", "#CHECKBOX%EnableMessenger$"},
         {"Measure the messenger's delay (after a restart)", "#CHECKBOX%ZOMessengerPing$"},
     }},
    {'7',
     "Names",
     "The colours that show who is who when you point at them.",
     {
         {"Innocent", "#HUE%HighlightColorInnocent"},
         {"Friend", "#HUE%HighlightColorFriend"},
         {"Can be attacked", "#HUE%HighlightColorCanAttack"},
         {"Criminal", "#HUE%HighlightColorCriminal"},
         {"Enemy", "#HUE%HighlightColorEnemy"},
         {"Murderer", "#HUE%HighlightColorMurderer"},
     }},
    {'8',
     "Text",
     "Language, translation and the journal.",
     {
         {"Language", "#RADIO[English|German]%Language"},
         {"Use the translation server", "#CHECKBOX%TranslationServer"},
         {"Translate all speech at once (else on a click)", "#CHECKBOX%TranslationServerAutomatic"},
         {"Save the journal", "#CHECKBOX%SaveJournal"},
         {"Save the journal as Unicode", "#CHECKBOX%JournalSaveUnicode"},
     }},
    {'9',
     "Filter",
     "Whose speech you do not see, and which words are masked.",
     {
         {"Mask bad words", "#DUMMY"},
         {"Ignored players", "#DUMMY"},
         {"Use a password", "#DUMMY"},
         {"Change password", "#DUMMY"},
     }},
};

} // namespace

// Builds a new list on each call and leaves the table as it was, so the caller may change what it
// gets.
std::vector<std::string> OptionsSectionTexts()
{
    // This general remark stands ahead of the first ## and belongs to no tab.
    std::vector<std::string> texts = {"Some changes take effect only when the game is started again."};
    // The Sound tab, with 7 entries, adds 4 + 2 * 7 = 18 strings; Filter, with 4, adds 12.
    for (const Tab& tab : kTabs) {
        // The explicit std::string is needed: a bare literal plus a char would move a pointer by
        // the character's code instead of joining text. The ## comes first, so it also marks where
        // the entries of the tab before end.
        texts.insert(texts.end(), {"##", std::string("#TAB") + tab.number, tab.title, tab.description});
        // Label and directive go in together, which keeps every entry at exactly two strings after
        // the header.
        for (const Entry& entry : tab.entries)
            texts.insert(texts.end(), {entry.label, entry.directive});
    }
    // No ## follows the last tab, so this mark is what ends its entries.
    texts.push_back("#END");
    return texts;
}

} // namespace sample
