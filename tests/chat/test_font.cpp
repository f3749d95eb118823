/*
 * Builds a tiny font in memory, a table of 65536 offsets followed by two shared glyphs, and writes
 * it under three names before loading it. The fixture starts the file manager first and shuts it
 * down after each test.
 */
#include "chat/test_font.h"

#include "app/core/byte_writer.h"
#include "app/files/file_manager.h"
#include "text/unicode_font.h"

namespace {

std::string FontFile()
{
    constexpr uint32_t kTable = 0x10000 * 4;
    const uint32_t letter = kTable;
    // The letter glyph takes four header bytes and one row byte, hence 5.
    const uint32_t dot = kTable + 5;
    ByteWriter file;
    for (int code = 0; code < 0x10000; ++code) {
        const bool isLetter =
            (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
        file.u32le(isLetter ? letter : code == '.' ? dot : 0);
    }
    // 0xE0 is 11100000 in binary: three pixels from the left.
    for (const int byte : {0, kInkRow, 3, 1, 0xE0})
        file.u8(byte);
    for (const int byte : {0, kInkRow, 1, 1, 0x80})
        file.u8(byte);
    return {file.written().begin(), file.written().end()};
}

} // namespace

void InstallTestFonts()
{
    const std::string font = FontFile();
    for (const char* pName : {"unifont.mul", "unifont1.mul", "unifont2.mul"})
        WriteFile(pName, font);
    LoadUnicodeFont();
    UnicodeSetAntiAlias(false);
    UnicodeSetSpaceWidth(kBlankWidth);
}

void TestFonts::SetUp()
{
    FileManager::startup();
    InstallTestFonts();
}

void TestFonts::TearDown()
{
    FileManager::shutdown();
}
