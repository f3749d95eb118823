// A numbered list of texts in one language, read from one file under "language\": the window texts, the labels and
// the message texts that the server refers to by number. Some sections also give each text a span of frames, a
// place, a colour or a font, and a section of messages can be keyed by message number instead of by index.
#pragma once

#include "text/unicode_string.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Iff;

class LanguageSection {
public:
    struct FrameRange {
        int first = 0;
        int last = 0;
    };
    struct Position {
        int x = 0;
        int y = 0;
    };
    // A text that is found by the message numbers it lists.
    struct KeyRecord {
        int stringIndex = 0;
        std::vector<int> messageNumbers;
    };

    static constexpr int kMaxKeyNumbers = 1000;

    // Tries the file in the language, then in the player's, then in the default one, each beside the program and
    // then under "language\". False when none of them exists.
    bool load(std::string_view fileName, std::string_view language, std::string_view sectionName);

    // Null when there is no such text; unless quiet, that is reported.
    const CUnicodeString* getStr(int number, bool quiet = false) const;
    int getCount() const { return stringCount_; }
    // Then getStr takes a message number.
    bool hasKeys() const { return !keys_.empty(); }

    // The first text whose frame range holds the frame; null with index -1 when there is none.
    const CUnicodeString* getStrForFrame(int frame, int& index) const;

    bool isLoaded() const { return loaded_; }
    const std::string& fileName() const { return fileName_; }
    const std::string& language() const { return language_; }
    const std::string& sectionName() const { return sectionName_; }
    int characterSize() const { return characterSize_; }
    const std::vector<Position>& positions() const { return positions_; }
    const std::vector<uint32_t>& colours() const { return colours_; } // 0xRRGGBB
    const std::vector<int>& fonts() const { return fonts_; }

private:
    void Read(Iff& iff, size_t fileSize);
    void ReadInfo(Iff& iff, size_t fileSize);
    void ReadChunk(Iff& iff);
    void loadText(Iff& iff);
    void ReadKeys(Iff& iff);
    // The string count values of the chunk's fields, in groups of `perString`.
    std::vector<int> ReadInts(Iff& iff, int perString);

    bool loaded_ = false;
    std::string fileName_;
    std::string language_;
    std::string sectionName_;
    int characterSize_ = 1;
    int reserved_[2] = {};
    int stringCount_ = 0;
    std::vector<std::unique_ptr<CUnicodeString>> strings_;
    std::vector<FrameRange> frameRanges_;
    std::vector<Position> positions_;
    std::vector<uint32_t> colours_;
    std::vector<int> fonts_;
    std::vector<KeyRecord> keys_;
};
