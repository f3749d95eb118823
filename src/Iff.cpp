/*
 * Keeps one read position, at_, and a stack of open blocks over borrowed bytes. Entering a block
 * checks its header and pushes its extent, the reads then move at_ within the innermost block, and
 * leaving pops that block and jumps to its end, whatever was left unread. Blocks are therefore
 * left in the reverse order of entry. The subtractions in charsLeft and getCurrent rely on at_ not
 * passing Limit(), which the checks in Enter and in the reads uphold.
 */
#include "Iff.h"

#include "app/core/byte_reader.h"
#include "app/core/report.h"
#include "app/core/strings.h"

#include <algorithm>

namespace {

constexpr IffTag kFormTag = MakeIffTag("FORM");
constexpr size_t kLengthOffset = 4;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFormHeaderSize = 12;
constexpr size_t kUsualDepth = 64;
constexpr const char* kNotEnoughData = "At end of CHUNK. Not enough data ?";

// A zero byte would end the report, so it shows as a blank.
std::string TagText(IffTag tag)
{
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += static_cast<char>(tag >> shift);
    std::replace(text.begin(), text.end(), '\0', ' ');
    return text;
}

} // namespace

Iff::Iff(Bytes data) : data_(data)
{
    open_.reserve(kUsualDepth);
}

IffTag Iff::peekTag() const
{
    return WordAt(at_);
}

bool Iff::isForm(IffTag type) const
{
    RequireData();
    return peekTag() == kFormTag && (type == 0 || WordAt(at_ + kChunkHeaderSize) == type);
}

// Past the end of the data peekTag gives 0, so a tag of 0 is refused here, or it would match
// there.
bool Iff::isChunk(IffTag tag) const
{
    RequireData();
    return tag != 0 && peekTag() == tag;
}

bool Iff::enterForm(IffTag type)
{
    if (!Enter("bool Iff::enterForm (IffTag tag)", "FORM", type, isForm(type), kFormHeaderSize))
        return false;
    // The caller may have passed 0 for any FORM, so the type found in the file replaces it, and
    // error paths show that type.
    open_.back().tag = WordAt(open_.back().start + kChunkHeaderSize);
    return true;
}

bool Iff::enterChunk(IffTag tag)
{
    return Enter("bool Iff::enterChunk (IffTag tag)", "CHUNK", tag, isChunk(tag), kChunkHeaderSize);
}

// The type serves only the error text: the innermost block is closed, whatever its tag.
bool Iff::exitForm(IffTag type)
{
    if (!CanExit("bool Iff::exitForm (IffTag tag)", "FORM", type))
        return false;
    at_ = open_.back().end;
    open_.pop_back();
    return true;
}

bool Iff::exitChunk(IffTag tag, bool check)
{
    constexpr const char* kFunction = "bool Iff::exitChunk (IffTag tag)";
    if (!CanExit(kFunction, "CHUNK", tag))
        return false;
    if (check && !atEnd())
        reportError(kFunction, "extra data in CHUNK", true);

    const Block chunk = open_.back();
    // The chunk is popped before Limit() is asked, so that the pad byte is measured against the
    // enclosing block.
    open_.pop_back();
    // A chunk at 12 with a length of 5 ends at 25; its 13 bytes are odd, so the next block starts
    // at 26.
    const size_t padding = (chunk.end - chunk.start) % 2;
    at_ = std::min(chunk.end + padding, Limit()); // the last chunk of a block may lack its pad byte
    return true;
}

bool Iff::atEnd() const
{
    return !open_.empty() && at_ == open_.back().end;
}

size_t Iff::charsLeft() const
{
    if (open_.empty()) {
        reportError("unsigned int Iff::charsLeft (void)", "depth <= 0", true);
        return 0;
    }
    return Limit() - at_;
}

Bytes Iff::getCurrent() const
{
    return data_.subspan(at_, Limit() - at_);
}

std::string Iff::readString()
{
    const size_t left = charsLeft();
    const std::string_view text = ByteReader(getCurrent()).text(left);
    // Without a zero the text fills all that is left; with nothing left both sizes are 0, which is
    // an error too.
    if (text.size() == left) {
        reportError("void Iff::readString", kNotEnoughData, true);
        return {};
    }
    at_ += text.size() + 1;
    return std::string(text);
}

int32_t Iff::readInt32(bool bigEndian)
{
    if (charsLeft() < sizeof(int32_t)) {
        reportError("int Iff::readInt32", kNotEnoughData, true);
        return 0;
    }
    ByteReader reader(getCurrent());
    // The reader holds its own view of the bytes, so moving at_ first does not change what it
    // reads.
    at_ += sizeof(int32_t);
    return bigEndian ? reader.s32be() : reader.s32le();
}

void Iff::reportError(const char* pFunction, const std::string& message, bool fatal) const
{
    std::string text = "File:" + name_ + ", Path:";
    for (const Block& block : open_)
        text += "/" + TagText(block.tag);
    text += ": " + message + " Tag at current position = '" + TagText(peekTag()) + "'.";
    if (fatal)
        ZOReport::fatal("%s %s\n", text.c_str(), pFunction);
    ZOReport::warning("%s %s\n", text.c_str(), pFunction);
}

// An offset with fewer than four bytes after it gives 0, so callers need no check of their own.
uint32_t Iff::WordAt(size_t offset) const
{
    ByteReader reader(data_);
    reader.seek(offset);
    return reader.u32be();
}

size_t Iff::Limit() const
{
    return open_.empty() ? data_.size() : open_.back().end;
}

void Iff::RequireData() const
{
    if (data_.empty())
        ZOReport::fatal("FILE:%s, Function:Iff::isForm: no current data!\n", __FILE_NAME__);
}

bool Iff::Enter(const char* pFunction, const char* pKind, IffTag tag, bool present, size_t headerSize)
{
    const size_t end = at_ + kChunkHeaderSize + WordAt(at_ + kLengthOffset);
    // The block must fit in the enclosing one and hold its own header: a FORM with a length below
    // 4 has no room for its type. The last test also catches an end that wrapped round.
    if (!present || end > Limit() || end < at_ + headerSize) {
        reportError(pFunction, Format("Cannot enter %s '%s'", pKind, TagText(tag).c_str()), true);
        return false;
    }
    open_.push_back({.tag = tag, .start = at_, .end = end});
    at_ += headerSize;
    return true;
}

bool Iff::CanExit(const char* pFunction, const char* pKind, IffTag tag) const
{
    if (!open_.empty())
        return true;
    const std::string which = tag != 0 ? " '" + TagText(tag) + "'" : "";
    reportError(pFunction, Format("depth <= 0. Cannot exit %s%s", pKind, which.c_str()), true);
    return false;
}
