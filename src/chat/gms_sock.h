// The second link, to the game-master and messenger service, beside the game connection. Both ways it carries lines
// of 16-bit characters, little-endian, each ending in a zero character that goes on the wire too; a line's first
// characters name its command. It serves the GM chat, the browser's pages and the mail.
#pragma once

#include "net/socket.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Replaces the link by a new one.
void CreateGMSLink();

// Whether the link has a connection that commands can go out on.
bool IsGMSLinkConnected();

// Once for each pass of the main loop.
void PollGMSLink();

// The kinds of command that the link sends, and the text each takes.
namespace GMSCommand {
enum : int {
    Echo = 0,               // "ECHO: " and the text; also every kind not listed
    GetPage = 1,            // an address: the page comes back for the browser window
    RequestAddressBook = 2, // no text
    ChangeAddress = 3,      // an address entry with its new description
    DeleteReceivedCard = 4, // an address entry
    DeleteGivenCard = 5,    // an address entry
    RequestMessage = 6,     // a message number
    SendMail = 7,           // the whole mail text, headers and body
    DeleteMessage = 8,      // a message number
    RequestMessageList = 9, // no text; the messenger state becomes ListRequested
    StartChat = 10,         // chat number, a blank, GM name
    EndChat = 11,           // chat number, a blank, GM name
    ChatLine = 12,          // chat number, a blank, GM name, a blank, the typed text
    MessengerClosed = 13,   // no text
    MarkRead = 14,          // a message number and " 1"
    Query = 15,             // a text
};
} // namespace GMSCommand

// Characters of one outgoing command, terminator included; a longer one is dropped whole.
constexpr size_t kGMSCommandLimit = 32000;
// Characters of one incoming line, terminator included; a longer one is dropped.
constexpr size_t kGMSLineLimit = 30000;
constexpr size_t kGMSBufferSize = 65536; // bytes of each of the link's buffers
constexpr uint16_t kGMSPort = 5300;
constexpr int kGMSRetrySeconds = 60;
constexpr size_t kGMChatNameLimit = 256;

// One command line without its terminator, appended to `out`. CR and LF in the text of any kind but SendMail
// become blanks, so that the text cannot start a line of its own.
void FormatGMSCommand(std::u16string& out, int type, std::u16string_view text);

// One command line on the link; nothing when there is no link, or when the line is too long.
void SendGMSCommand(int type, std::u16string_view text);

void SendGMSCommandAscii(int type, std::string_view text);

// Handles one received line: the bytes of 16-bit characters up to a zero character, which must lie within
// kGMSLineLimit characters. The bytes need not be aligned.
void HandleGMSText(std::span<const uint8_t> line);

// Hands each whole line at the front of the input to `handle`, skipping the zero characters that end it, and
// answers how many bytes were used. What follows the last terminator waits, an odd byte included.
size_t TakeGMSLines(std::span<const uint8_t> input, const std::function<void(std::span<const uint8_t>)>& handle);

// The argument of a GM's chat request: the chat number, a blank and the GM's name, which is cut to its limit.
struct GMChatRequest {
    int number = 0;
    std::u16string name;
};
GMChatRequest ParseGMChatRequest(std::u16string_view argument);

// The argument of a GM's chat line: the chat number, a blank, the GM's name, a blank and the text. A name of several
// words is found when it is the known one.
struct GMChatLineParts {
    std::u16string_view name;
    std::u16string_view said;
};
GMChatLineParts SplitGMChatLine(std::u16string_view argument, std::u16string_view knownName);

class CGMSSock : public CSocket {
public:
    CGMSSock();

    // Opens no connection: the service's address is not known to the client.
    void Connect(uint16_t port);
    static void Reconnect();
    void SelectPoll();
    void Flush();
    void ProcessInput();
    // Queues the text up to its first zero character, and a terminator; nothing when it does not fit.
    void AppendString(std::u16string_view text);

    // Takes a socket that is connected already, as a connect step would leave it.
    void Adopt(platform::Socket socket);

    size_t outputLength() const { return outputLength_; }
    size_t inputLength() const { return inputLength_; }
    uint32_t localAddress() const { return localAddress_; }
    // Bytes since the link was made.
    uint64_t receivedTotal() const { return receivedTotal_; }
    uint64_t sentTotal() const { return sentTotal_; }

private:
    void Lose();
    bool Receive();

    std::array<uint8_t, kGMSBufferSize> input_{};
    size_t inputLength_ = 0;
    std::array<uint8_t, kGMSBufferSize> output_{};
    size_t outputLength_ = 0;
    uint32_t localAddress_ = 0;
    uint64_t receivedTotal_ = 0;
    uint64_t sentTotal_ = 0;
};

extern std::unique_ptr<CGMSSock> gGMSSock;
// Calendar seconds at the last connection attempt.
extern int64_t gGMSLastAttempt;

// The GM's chat request, from the last "/i" line.
extern int gGMChatNumber;
extern std::u16string gGMChatName;

// A mail to the messenger service. With a field that may be edited it opens in a window to be finished there;
// otherwise it goes at once. Without a sender address the account's own is used.
struct MessengerMail {
    bool recipientEditable = false;
    std::u16string recipientAddress;
    std::u16string recipientName;
    bool useAccountName = false;
    bool subjectEditable = false;
    std::u16string subject;
    bool bodyEditable = false;
    std::u16string body;
    std::u16string title;
    std::optional<std::u16string> senderAddress;
};
void SendMessengerMail(const MessengerMail& mail);
// The mail text as SendMessengerMail sends it.
std::u16string ComposeMessengerMail(const MessengerMail& mail);
