// The settings: one global for each key of "zo.cfg", with the value that it has before any file is read. The key has
// the global's name, unless a comment gives another. config.h reads and writes them, named_options.h edits them.
#pragma once

#include "app/core/types.h"

#include <array>
#include <string>

// An IPv4 address, its first number in the most significant byte, and a port.
struct HostAddress {
    uint32_t address = 0;
    uint16_t port = 0;

    bool operator==(const HostAddress&) const = default;
};

constexpr uint32_t kLoopbackAddress = 0x7F000001;

// Data files

namespace CApp {
enum HdConfig { MinHD, MaxHD };   // MaxHD: every data file is used from the hard disk, and there is no cache file
inline HdConfig hdConfig = MaxHD; // HdUsage
} // namespace CApp

inline std::string gCdRomDataPath;
inline int gCacheSize = 0; // in units of 1,000,000 bytes
inline bool gOrderCacheOnStartup = false;
inline bool gUseVerData = true;

// Account and character

constexpr size_t kMaxNameLength = 30;

namespace CApp {
inline std::string name = "ZO Player"; // PlayerName: the current character
} // namespace CApp

inline std::string gCharacterPassword; // Password
inline std::string gAcctID;
inline std::string gAcctLastName;
inline std::string gAcctPassword;
inline bool gRememberAcctPW = false;
inline bool gForgetAcctPassword = false; // no key: while set, the password's keys are kept out of every file
inline uint8_t gNextLoginKey = 0;
constexpr int kCharacterSlots = 5;
inline int gDefaultChar = 0;
inline std::string gLoginServerFile;
inline int gLastServerID = 0;
inline bool gAutoLogIn = false;
// Where a blocked account learns how to have it opened again.
inline std::string gAccountPageAddress = "https://accounts.example.invalid/";
inline bool gGlobalQueue = false;
inline HostAddress gUserCentral;

// The web pages of the pre-game buttons. No key of "zo.cfg" names them: a build for a real service sets them here.
inline std::string gAccountManagementAddress = "https://account.example.invalid/cgi-bin/gms_web.pl";
inline std::string gAccountSiteAddress = "account.example.invalid";
inline std::string gRegistrationSiteAddress = "register.example.invalid";
inline std::string gSupportSiteAddress = "support.example.invalid";
// The host of the in-game browser's start page, which lies at its "/default.htm".
inline std::string gStartPageHost = "www.example.invalid";
// Written after the at sign of the player's own address in outgoing mail.
inline std::string gMessengerMailDomain = "example.invalid";

// Sound and music

inline bool gSound = true;
inline int gSoundVol = 255;
inline bool gMusic = true;
inline int gMusicVol = 255;
inline bool gFootsteps = true;
inline bool gSound8Bit = false;
inline bool gReverseSpeakers = false;
inline bool gShowIntroAnim = false;
inline bool gClientFirstLaunch = true;

// Display

inline bool gFullScreenOption = false; // FullScreen
inline std::string gFullScreenRes = "640x480";
inline std::string gGamePlayWindowSize = "640x480";
inline bool gAllowWindowResize = true;
inline bool gPageFlip = true;
inline bool gGDIFullScreen = false;
inline bool gUse565 = false;
inline bool gMouseThread = true; // also Mouse
inline bool gFrameCounter = false;
inline bool gFrameSkipping = false;
inline bool gUseCircleTrans = false;
inline int gCircleTransRadius = 64;
inline int gCombatHueColor = 0;
inline bool gColoredLighting = true;
inline bool gDarkNights = false;
inline bool gShadedFonts = false;
inline bool gCensorFlesh = false;
inline bool gCensorBlood = false;
inline int gCensoredBloodColor = 0x03E0;
inline bool gFilterWeather = false;
inline bool gTreeCanopies = false;
inline bool gDesolation = true;

// HighlightColorInnocent, Friend, CanAttack, Criminal, Enemy and Murderer: notoriety n has entry n - 1. A key's value
// is kept both as a hue number and as a colour.
constexpr int kNotorietyCount = 6;
inline std::array<int, kNotorietyCount> gHighlightHues = {89, 63, 946, 946, 144, 34};
inline std::array<int, kNotorietyCount> gHighlightColors = {};

// Play

inline bool gAllowPathfind = true;
inline bool gAlwaysRun = false;
inline bool gHoldTabForCombat = true;
inline bool gNotorietyQuery = true;
inline bool gAssumePlayAsGhost = true;
inline bool gShowIncomingNames = true;
inline bool gStatReport = true;
inline int gSkillReportDiff = 1;
inline int gAltKeyModNum = -1;

// Windows

inline bool gOffsetGumps = true;
inline bool gAutoArrangeMinimized = true;
inline bool gShowTips = true;
inline int gLastTip = -1;
inline int gCurrentVer = -1; // the last notice shown
inline int gProfileColor1 = 0x0860;
inline int gProfileColor2 = 0x0860;
inline bool gEnableMessenger = true;
inline bool gZOMessengerPing = true;

// Tool tips and popup help. The options window shows and saves the gSaved... values; the others are those in use.

inline bool gUseToolTips = true;
inline int gToolTipPreDelay = 1000;
inline int gToolTipTextColor = 0x7FFF;
inline int gToolTipFont = 1;
inline int gSavedToolTipFont = 1;

inline bool gPopupHelpConfigured = false; // whether a file gave PopupHelpEnabled
inline bool gPopupHelpEnabled = true;
inline bool gSavedPopupHelpEnabled = true;
inline int gPopupHelpPreDelay = 1000;
inline int gSavedPopupHelpPreDelay = 1000;
inline int gPopupHelpTextColor = 0x7FFF;
inline int gSavedPopupHelpTextColor = 0x7FFF;
inline int gPopupHelpTextFont = 1;
inline int gSavedPopupHelpTextFont = 1;
inline bool gPopupHelpSticky = false;
inline bool gSavedPopupHelpSticky = false;
inline bool gPopupHelpPersistant = true;
inline bool gSavedPopupHelpPersistant = true;

// Speech and the journal

inline bool gUnicodeSpeech = false;
inline std::string gLanguage = "English"; // written, and never read back
inline int gSpamLimit = 30;               // bytes a second
inline int gBarkTimeModifier = 100;       // per cent
inline bool gScaleBarkTimes = true;
inline int gBarkFontNumber = 0;
inline Hue gPartyMessageHue = 368;
inline int gSavedPartyMessageHue = 368; // PartyMessageColor
inline bool gObscenityFilter = true;
inline bool gFilterPWOn = false;
inline std::string gFilterPassword;
inline bool gSaveJournal = false; // set by JournalSaveFile; written as SaveJournal, which is never read back
inline std::string gJournalSaveFile;
inline bool gJournalSaveUnicode = false;

// Translation

struct TranslationSettings {
    bool enabled = false; // only a TranslationServer key that is read as on sets it
    HostAddress server = {kLoopbackAddress, 28888};
    std::string translatorName = "Systran";
    std::string notFoundWordMarker = ">?>";
    char topicalGlossaries = 'S';
    char documentType = 'S';
};

inline TranslationSettings gTranslationSettings;
inline bool gTranslationServer = true;
inline bool gTranslationServerAutomatic = true;
inline bool gAutoTranslate = true;
inline bool gClickTranslate = true; // until TranslationServerAutomatic is read, both ask

// Conference chat

inline int gChatColorSelfText = 0x7FFF;
inline int gChatColorSelfName = 0x3DEF;
inline int gChatColorOpsText = 0x7C1F;
inline int gChatColorOpsName = 0x3C0F;
inline int gChatColorMutedText = 0x001F;
inline int gChatColorMutedName = 0x000F;
inline int gChatColorText = 0x7FE0;
inline int gChatColorName = 0x3DE0;
inline int gChatColorMenuOption = 0x7FE0;
inline int gChatColorInput = 0x7BDE;
inline int gChatColorSystemMessage = 0x03E0;
inline int gChatColorConferenceMenuBackground = 0x0C63;
inline int gChatColorCommandMenuBackground = 0x0C63;
inline int gChatColorUserListBackground = 0;
inline int gChatColorTextBackground = 0;
inline int gChatColorInputBackground = 0;
inline int gChatColorDialogBackground = 0;
inline int gChatFontNumber = 2;
inline int gChatSpaceWidth = 6;
inline bool gChatAntiAlias = false;
