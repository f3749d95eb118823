/*
 * Sends text to a translation server over one socket and hands each reply to the callback that was
 * given with its request. The caller names the language with setTargetLanguageCode, then calls
 * requestTranslation, which writes the message first and keeps the request in the pending list
 * only once it has gone out. Polling update collects whatever bytes have come, cuts whole replies
 * out of them and finds their requests by id. All of this shares gLink, and nothing is sent until
 * install has found or started a server. If the link breaks, the waiting texts are shown
 * untranslated; shutdown and forgetRequestsFor drop them silently.
 */
#include "text/translation.h"

#include "app/core/byte_writer.h"
#include "app/core/report.h"
#include "app/core/strings.h"
#include "app/files/file_manager.h"
#include "net/simple_sock.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/instance_marker.h"
#include "platform/process.h"
#include "platform/window.h"
#include "shared/base/settings.h"
#include "text/language_manager.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace LanguageTranslationServer {
namespace {

constexpr uint16_t kDefaultPort = 28888;
constexpr std::string_view kDefaultTranslator = "Systran";
constexpr std::string_view kServerProgram = "TranServ.exe";
// The server holds this marker while it runs.
constexpr std::string_view kServerMarker = "Zorlan Online Local Translation Server";
// Longer codes are cut to this length by CodeOf.
constexpr size_t kCodeLength = 3;
// Only these letters decide whether two codes mean the same language, so "ENU" and "ENG" do.
constexpr size_t kComparedLetters = 2;
// With the pause of kConnectRetry between tries, this allows about 60 of them before connect gives
// up.
constexpr uint32_t kConnectPatience = 3000; // milliseconds
constexpr uint32_t kConnectRetry = 50;
// The text follows in 16-bit units up to a zero unit, so the shortest possible reply has 14 bytes.
constexpr size_t kHeaderSize = 12; // id, and two words that a reply does not use
// A reply that goes on longer without its terminator is not one.
constexpr size_t kMaxReplySize = 64 * 1024;

// Owns copies of its texts and codes, as the views given to requestTranslation need not outlive
// that call. The user data is only pointed to: whoever owns it must call forgetRequestsFor before
// it goes, or a late reply reaches the callback with a dangling pointer.
struct TranslationRequest {
    Callback callback = nullptr;
    void* pUserData = nullptr;
    int32_t value = 0;
    std::u16string text;
    std::u16string prefix;
    int32_t id = 0;
    std::string sourceCode;
    std::string userCode;
    Speaker speaker;
    // May be empty; the text is then dropped when the link closes.
    Unanswered unanswered;
};

struct Reply {
    int32_t id = 0;
    std::u16string text;
};

struct Link {
    // Set even when no server could be reached, so install does nothing more until shutdown clears
    // it.
    bool installed = false;
    // A server was found or started. It stays set when the link breaks, so it does not mean that
    // anything can be sent; `connected` does.
    bool serverRunning = false;
    // While this is set, `socket` holds a value; send and update use it without a check of their
    // own.
    bool connected = false;
    std::string userCode;
    std::string sourceCode;
    std::optional<CSimpleSock> socket;
    platform::ChildProcess server;
    std::vector<TranslationRequest> pending; // newest first
    // The start of a reply whose end has not come yet stays here from one update to the next.
    std::vector<uint8_t> received;
    int32_t lastId = 0;
};

Link gLink;

// Takes fields with or without a terminator: "EN" followed by a zero gives "EN", and four letters
// give the first three.
std::string CodeOf(std::string_view code)
{
    return std::string(code.substr(0, std::min(code.find('\0'), kCodeLength)));
}

// A code of fewer than two letters is the same as none, so while the player's code is not set, no
// language counts as the player's own.
bool SameLanguage(std::string_view a, std::string_view b)
{
    return a.size() >= kComparedLetters && b.size() >= kComparedLetters &&
           EqualsNoCase(a.substr(0, kComparedLetters), b.substr(0, kComparedLetters));
}

// The third letter in the upper half, the language's number in the lower.
uint32_t LanguageWord(const std::string& code)
{
    // Goes through unsigned char so that a byte above 0x7F does not spread its sign over the upper
    // bits. For "ENU" the upper half is 0x0055, the letter U.
    const uint32_t third = code.size() > 2 ? static_cast<unsigned char>(code[2]) : 0;
    return third << 16 | static_cast<uint32_t>(LanguageManager::getLanguageId(code.c_str()));
}

// What was asked on the link is never answered now.
void Disconnect()
{
    gLink.connected = false;
    gLink.socket.reset();
    gLink.received.clear();
    gLink.pending.clear();
}

// The speaker goes on the journal line of what the callback shows, and on that line alone.
template <typename Show>
void ShowAs(const Speaker& speaker, Show&& show)
{
    // The prefix and the name are global and may already be meant for some other overhead text, so
    // they are set aside while `show` runs and put back after it.
    const JournalPrefix pendingPrefix = std::exchange(gJournalPrefix, speaker.prefix);
    std::string pendingSpeaker = std::exchange(gJournalSpeaker, speaker.name);
    show();
    gJournalPrefix = pendingPrefix;
    gJournalSpeaker = std::move(pendingSpeaker);
}

// The server has gone or cannot be written to: what still waits for it is shown as it came, in the order it was
// asked, rather than never at all.
void CloseLink()
{
    // The list is taken out before Disconnect empties it. The functions called below therefore
    // find the link already down, and a new request from one of them is refused instead of being
    // added to the list that is being walked.
    std::vector<TranslationRequest> waiting = std::move(gLink.pending);
    Disconnect();
    // The list has its newest request first, so ids 7, 6, 5 are walked backwards and shown as 5,
    // 6, 7.
    for (auto request = waiting.rbegin(); request != waiting.rend(); ++request) {
        if (request->unanswered)
            ShowAs(request->speaker, [&] { request->unanswered(request->text); });
    }
}

// Replies are cut from the stream at their terminators, however the stream was divided when it arrived.
std::optional<Reply> TakeReply(std::vector<uint8_t>& stream)
{
    // Steps by whole 16-bit units from the end of the header. The bytes 41 00 00 01 have two zeros
    // side by side, but these belong to different units and do not end the text.
    for (size_t at = kHeaderSize; at + 1 < stream.size(); at += 2) {
        if (stream[at] != 0 || stream[at + 1] != 0)
            continue;
        ByteReader reader(stream);
        Reply reply{.id = reader.s32le()};
        reader.seek(kHeaderSize);
        while (reader.offset() < at)
            reply.text.push_back(reader.u16le());
        // The terminator goes too, so the next header stands at the front. A reply of "Hi" ends at
        // byte 16, and 18 bytes are removed.
        stream.erase(stream.begin(), stream.begin() + static_cast<ptrdiff_t>(at + 2));
        return reply;
    }
    // Tested only after no terminator was found, so a long stream of whole replies is not thrown
    // away.
    if (stream.size() > kMaxReplySize) {
        ZOReport::warning("LanguageTranslationServer::update: a reply has no end. dropping it.\n");
        stream.clear();
    }
    return std::nullopt;
}

// The request goes before the callback runs, so that the callback may ask again or delete what it likes.
void Answer(const Reply& reply)
{
    const auto found = std::find_if(gLink.pending.begin(), gLink.pending.end(),
                                    [&](const TranslationRequest& request) { return request.id == reply.id; });
    // The request was forgotten while its reply was on the way.
    if (found == gLink.pending.end())
        return;
    const TranslationRequest request = std::move(*found);
    gLink.pending.erase(found);
    ShowAs(request.speaker, [&] { request.callback(request.pUserData, request.value, request.prefix, reply.text); });
}

void StartServer()
{
    const std::string folder = FileManager::getHDPath();
    const std::vector<std::string> arguments = {
        platform::ResolvePath(folder + std::string(kServerProgram)),
        Format("-p=%d", gTranslationSettings.server.port),
        "-d=" + platform::ResolvePath(folder),
    };
    if (!gLink.server.Start(arguments)) {
        ZOReport::warning("LanguageTranslationServer::install: cannot start '%s'.\n", arguments.front().c_str());
        return;
    }
    // Set before connecting and kept if that fails. If the program does not start at all, it stays
    // false and requestTranslation refuses everything.
    gLink.serverRunning = true;
    // The program may need a moment before it listens, which the retries in connect allow for.
    connect();
}

} // namespace

namespace Packet {
namespace {

// The whole message in one call.
bool send(const TranslationRequest& request)
{
    if (!gLink.connected)
        return false;
    // Id, source language, player's language, then the text and a zero unit: "Hi" makes 12 + 4 + 2
    // = 18 bytes.
    ByteWriter message;
    message.u32le(static_cast<uint32_t>(request.id));
    message.u32le(LanguageWord(request.sourceCode));
    message.u32le(LanguageWord(request.userCode));
    for (const char16_t unit : request.text)
        message.u16le(unit);
    message.u16le(0);
    if (gLink.socket->Send(message.written()))
        return true;
    // A message sent in part would make the server misread all that follows.
    ZOReport::warning("LanguageTranslationServer::Packet::send: cannot send. closing the link.\n");
    // The request at hand is not in the pending list yet, so its `unanswered` is not called here.
    // Its caller learns of the failure from the -1 and still has the text.
    CloseLink();
    return false;
}

} // namespace
} // namespace Packet

void install()
{
    if (gLink.installed || !gTranslationSettings.enabled)
        return;
    // Set before the checks below, so a refused address brings up its message box once and not at
    // each call.
    gLink.installed = true;
    HostAddress& server = gTranslationSettings.server;
    if (server.address == 0 || server.port == 0)
        server = {kLoopbackAddress, kDefaultPort};
    if (gTranslationSettings.translatorName.empty())
        gTranslationSettings.translatorName = kDefaultTranslator;
    if (server.address != kLoopbackAddress) {
        platform::MessageBox("currently no support for translationServerIPAddress != 0x7f000001 (127.0.0.1)",
                             "LanguageTranslationServer::install:");
        return;
    }
    // A server that already runs is used as it is, and gLink.server is left unstarted.
    if (platform::InstanceMarker::IsHeld(kServerMarker)) {
        gLink.serverRunning = true;
        connect();
        return;
    }
    StartServer();
}

// Only turns the setting on. It has to come before install, which returns at once while the
// setting is off.
void enable()
{
    gTranslationSettings.enabled = true;
}

// Blocks the calling thread between tries, so it is called while installing and not from update.
void connect()
{
    const platform::Endpoint peer{gTranslationSettings.server.address, gTranslationSettings.server.port};
    const uint32_t start = platform::TickCount();
    while (!gLink.connected) {
        // A socket that is still open after a failed try is used again; one that has closed is
        // replaced by a new one.
        if (!gLink.socket || !gLink.socket->isOpen())
            gLink.socket.emplace(peer);
        if (gLink.socket->Connect()) {
            gLink.connected = true;
            break;
        }
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // it is 32 milliseconds.
        if (platform::TickCount() - start >= kConnectPatience) {
            ZOReport::warning("LanguageTranslationServer::connect: no answer on port %d. going on without.\n",
                              peer.port);
            gLink.socket.reset();
            break;
        }
        platform::Sleep(kConnectRetry);
    }
}

void update()
{
    if (!gLink.installed || !gTranslationSettings.enabled || !gLink.connected)
        return;
    const Bytes arrived = gLink.socket->Receive();
    if (gLink.socket->hasEnded()) {
        ZOReport::warning("LanguageTranslationServer::update: the server has closed the link.\n");
        CloseLink();
        return;
    }
    gLink.received.insert(gLink.received.end(), arrived.begin(), arrived.end());
    // One read may bring several replies or only a part of one, so this goes on until no whole
    // reply is left.
    while (const std::optional<Reply> reply = TakeReply(gLink.received)) {
        Answer(*reply);
        // The callback may have asked again, and a failed send closes the link and empties the
        // received bytes.
        if (!gLink.connected)
            return;
    }
}

void shutdown()
{
    if (!gLink.installed)
        return;
    gLink.server.End();
    // Disconnect and not CloseLink: the waiting requests are dropped without calling their
    // `unanswered`.
    Disconnect();
    gLink.serverRunning = false;
    gLink.userCode.clear();
    gLink.installed = false;
}

void setUserLanguageCode(std::string_view code)
{
    // An empty code leaves the one set before in force.
    if (CodeOf(code).empty()) {
        platform::MessageBox("! ul. not setting user language code", "LanguageTranslationServer::setUserLanguageCode:");
        return;
    }
    gLink.userCode = CodeOf(code);
}

// Read by install and connect; a link that is already open does not move.
void setIPAddress(uint32_t address)
{
    gTranslationSettings.server.address = address;
}
void setPort(uint16_t port)
{
    gTranslationSettings.server.port = port;
}
void setTranslatorName(std::string_view name)
{
    gTranslationSettings.translatorName = name;
}
void setNFWMarker(std::string_view marker)
{
    gTranslationSettings.notFoundWordMarker = marker;
}
void setTopicalGlossaries(char glossaries)
{
    gTranslationSettings.topicalGlossaries = glossaries;
}
void setDocumentType(char documentType)
{
    gTranslationSettings.documentType = documentType;
}

// On false the source language set before stays in force, so the caller has to heed the answer, or
// its request goes out under the former language. With the player's code "ENU", "eng" is refused.
bool setTargetLanguageCode(std::string_view code)
{
    const std::string source = CodeOf(code);
    if (source.empty() || SameLanguage(source, gLink.userCode))
        return false;
    gLink.sourceCode = source;
    return true;
}

int32_t requestTranslation(std::u16string_view prefix, std::u16string_view text, Callback callback, void* pUserData,
                           int32_t value, Speaker speaker, Unanswered unanswered)
{
    if (!gLink.installed || !gTranslationSettings.enabled || !gLink.serverRunning)
        return -1;
    // The languages are compared again, as the player's code may have changed since the source
    // language was set.
    if (gLink.sourceCode.empty() || SameLanguage(gLink.sourceCode, gLink.userCode) || text.empty() || !callback)
        return -1;
    TranslationRequest request{.callback = callback,
                               .pUserData = pUserData,
                               .value = value,
                               .text = std::u16string(text),
                               .prefix = std::u16string(prefix),
                               .id = Packet::generateId(),
                               .sourceCode = gLink.sourceCode,
                               .userCode = gLink.userCode,
                               .speaker = std::move(speaker),
                               .unanswered = std::move(unanswered)};
    if (!Packet::send(request))
        return -1;
    // Goes to the front, since CloseLink relies on the newest request being first.
    gLink.pending.insert(gLink.pending.begin(), std::move(request));
    return gLink.pending.front().id;
}

// Null matches as well, and drops the requests that were made without user data.
void forgetRequestsFor(const void* pUserData)
{
    std::erase_if(gLink.pending, [&](const TranslationRequest& request) { return request.pUserData == pUserData; });
}

int32_t Packet::generateId()
{
    // Starting over avoids a signed overflow, and keeps ids positive so that none can be mistaken
    // for the -1 of a refused request.
    if (gLink.lastId == std::numeric_limits<int32_t>::max()) {
        platform::MessageBox("Warning. Text Id has wrapped. Restarting at id=1.",
                             "LanguageTranslationServer::Packet::generateId:");
        gLink.lastId = 0;
    }
    return ++gLink.lastId;
}

} // namespace LanguageTranslationServer
