// Collects what goes into the install folder: the records of the indexed files, the rows of the tables, and loose
// files.
#pragma once

#include "app/core/byte_writer.h"
#include "sampledata/kit/canvas.h"
#include "sampledata/kit/tile_flags.h"

#include <map>
#include <memory>
#include <string>

namespace sample {

using Blob = std::vector<uint8_t>;

Blob ToBlob(const ByteWriter& writer);

// Tells why on standard error, and ends the program.
[[noreturn]] void Fail(const std::string& why);

// The data files that are reached through an index file.
enum class Archive { Statics, Art, Animations, Sounds, Textures, Gumps, Multis, Skills };

// The tables that the version file can replace groups of, by their ids in it.
enum class PatchedTable { TileData = 30, AnimData = 31, Hues = 32, Fonts = 33 };

// An entry of "verdata.mul": a record of a data file, or a group of a table.
struct VersionEntry {
    int file = 0;
    int block = 0;
    Blob data;
    int32_t extra = 0;
};

struct LandInfo {
    std::string name;
    uint32_t flags = 0; // of TileFlag
    uint16_t texture = 0;
};

struct ItemInfo {
    std::string name; // "bottle%s%", "loa%ves/f%"
    uint32_t flags = 0;
    uint8_t height = 0;
    uint8_t weight = 255; // above 90 it cannot be moved
    uint8_t quality = 0;  // a wearable's layer, a light source's light, an effect's frame count
    uint16_t animation = 0;
};

struct ButtonArt {
    int normal = 0;
    int pressed = 0; // 0: it has none
    int hover = 0;
};

class DataSet {
public:
    struct Record {
        std::shared_ptr<const Blob> bytes; // records that share their bytes are stored once
        int32_t extra = 0;
    };

    struct File {
        Blob bytes;
        bool playersOwn = false;
    };

    struct Contents {
        std::map<Archive, std::map<int, Record>> archives;
        std::map<int, Blob> mapBlocks;
        std::map<int, LandInfo> land;
        std::map<int, ItemInfo> items;
        std::map<std::string, File> files;
        std::vector<VersionEntry> patches;            // in the order of the version file
        std::vector<std::pair<int, Canvas>> pictures; // for the contact sheets
    };

    void AddRecord(Archive archive, int index, Blob bytes, int32_t extra = 0);
    void AddRecord(Archive archive, int index, Record record);
    void AddMapBlock(int block, Blob bytes);

    void AddLand(int id, LandInfo info, const Canvas& tile);
    void AddTexture(int id, const Canvas& texture);

    // The middle of the item's tile lies in the middle of the picture's width, 21 pixels above its bottom.
    void AddItem(int graphic, ItemInfo info, const Canvas& picture);
    void AddItemInfo(int graphic, ItemInfo info);
    void AddItemArt(int graphic, const Canvas& picture);

    // What the version file puts in place of a record. A patch without bytes withdraws the record.
    void AddPatch(Archive archive, int index, Blob bytes, int32_t extra = 0);

    // A group of a table, its header of four bytes included (a font has none).
    void AddPatch(PatchedTable table, int block, Blob bytes);

    void AddGump(int id, const Canvas& picture);
    void AddButton(ButtonArt art, Size size, std::string_view label);

    // The path may lead through folders.
    void AddFile(const std::string& path, Blob bytes);
    void AddFile(const std::string& path, std::string_view text);

    // A file that the player or the client may change: it is only written where it is missing.
    void AddPlayersFile(const std::string& path, std::string_view text);

    // Puts a picture that is stored in some other way on the contact sheet.
    void Show(int number, const Canvas& picture);

    void Merge(DataSet other);
    const Contents& contents() const { return contents_; }

private:
    Contents contents_;
};

} // namespace sample
