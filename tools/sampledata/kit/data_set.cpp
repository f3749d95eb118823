/*
 * Gathers the content of the install folder in memory, encoding pictures as they are added.
 * Records, map blocks, table rows and files go through Claim, which ends the program when a key is
 * taken twice; patches are simply appended. Calls that take a picture to encode also pass it to
 * Show for the contact sheet. Merge moves another set in under the same checks.
 */
#include "sampledata/kit/data_set.h"

#include "sampledata/kit/encoders.h"
#include "sampledata/kit/install_folder.h"
#include "sampledata/kit/painters.h"

#include <iostream>

namespace sample {
namespace {

constexpr int kFirstItemArt = 0x4000;

// On a taken key try_emplace leaves the old value alone, and Fail does not return, so nothing is
// ever overwritten.
template <class Key, class Value>
void Claim(std::map<Key, Value>& table, const Key& key, Value value, const std::string& what)
{
    if (table.try_emplace(key, std::move(value)).second)
        return;
    if constexpr (std::is_same_v<Key, int>)
        Fail(what + " " + std::to_string(key) + " is added twice");
    else
        Fail(what + " " + key + " is added twice");
}

} // namespace

Blob ToBlob(const ByteWriter& writer)
{
    return {writer.written().begin(), writer.written().end()};
}

void Fail(const std::string& why)
{
    std::cerr << "zo-sampledata: " << why << std::endl;
    // Contributions can fail on their own threads while others still run. This exit runs no
    // destructors of static objects that those threads may be using.
    std::_Exit(1);
}

void DataSet::AddRecord(Archive archive, int index, Blob bytes, int32_t extra)
{
    AddRecord(archive, index, Record{std::make_shared<const Blob>(std::move(bytes)), extra});
}

void DataSet::AddRecord(Archive archive, int index, Record record)
{
    Claim(contents_.archives[archive], index, std::move(record), DataFileOf(archive) + " record");
}

void DataSet::AddMapBlock(int block, Blob bytes)
{
    Claim(contents_.mapBlocks, block, std::move(bytes), "map block");
}

void DataSet::AddLand(int id, LandInfo info, const Canvas& tile)
{
    Claim(contents_.land, id, std::move(info), "land");
    // Land and item art share one archive. Land ids have to stay below kFirstItemArt, or they
    // would claim the records of items: item 5 is record 0x4005.
    AddRecord(Archive::Art, id, EncodeLandArt(tile));
    Show(id, tile);
}

void DataSet::AddTexture(int id, const Canvas& texture)
{
    constexpr int kLargeSide = 128;
    // The extra value is 1 for a texture 128 wide and 0 for other widths.
    AddRecord(Archive::Textures, id, EncodePixels(texture), texture.width() == kLargeSide);
    Show(id, texture);
}

void DataSet::AddItem(int graphic, ItemInfo info, const Canvas& picture)
{
    AddItemInfo(graphic, std::move(info));
    AddItemArt(graphic, picture);
}

void DataSet::AddItemInfo(int graphic, ItemInfo info)
{
    Claim(contents_.items, graphic, std::move(info), "item");
}

void DataSet::AddItemArt(int graphic, const Canvas& picture)
{
    AddRecord(Archive::Art, kFirstItemArt + graphic, EncodeItemArt(picture));
    Show(graphic, picture);
}

void DataSet::AddPatch(Archive archive, int index, Blob bytes, int32_t extra)
{
    // Not claimed, so several patches for one record are kept, in the order they were added.
    contents_.patches.push_back(
        {.file = VersionFileIdOf(archive), .block = index, .data = std::move(bytes), .extra = extra});
}

void DataSet::AddPatch(PatchedTable table, int block, Blob bytes)
{
    contents_.patches.push_back({.file = static_cast<int>(table), .block = block, .data = std::move(bytes)});
}

void DataSet::AddGump(int id, const Canvas& picture)
{
    // Width in the upper half, height in the lower: 200 by 120 gives 0x00C80078. The height must
    // fit 16 bits.
    AddRecord(Archive::Gumps, id, EncodeGumpArt(picture), picture.width() << 16 | picture.height());
    Show(id, picture);
}

void DataSet::AddButton(ButtonArt art, Size size, std::string_view label)
{
    AddGump(art.normal, Button(size, label, ButtonState::Normal));
    if (art.pressed != 0)
        AddGump(art.pressed, Button(size, label, ButtonState::Pressed));
    if (art.hover != 0)
        AddGump(art.hover, Button(size, label, ButtonState::Hover));
}

void DataSet::AddFile(const std::string& path, Blob bytes)
{
    Claim(contents_.files, path, {.bytes = std::move(bytes)}, "file");
}

void DataSet::AddFile(const std::string& path, std::string_view text)
{
    AddFile(path, Blob(text.begin(), text.end()));
}

void DataSet::AddPlayersFile(const std::string& path, std::string_view text)
{
    AddFile(path, text);
    // The entry exists by now, as AddFile has either claimed the path or ended the program.
    contents_.files[path].playersOwn = true;
}

void DataSet::Show(int number, const Canvas& picture)
{
    contents_.pictures.emplace_back(number, picture);
}

// The other set's records are already encoded, so they are moved as they are, and records that
// share bytes go on sharing them. Land rows use Claim directly because AddLand would encode the
// tile again. Pictures are not carried over; they remain a matter of the set they were shown in.
void DataSet::Merge(DataSet other)
{
    for (auto& [archive, records] : other.contents_.archives) {
        for (auto& [index, record] : records)
            AddRecord(archive, index, std::move(record));
    }
    for (auto& [block, bytes] : other.contents_.mapBlocks)
        AddMapBlock(block, std::move(bytes));
    for (auto& [id, info] : other.contents_.land)
        Claim(contents_.land, id, std::move(info), "land");
    for (auto& [graphic, info] : other.contents_.items)
        AddItemInfo(graphic, std::move(info));
    for (auto& [path, file] : other.contents_.files)
        Claim(contents_.files, path, std::move(file), "file");
    for (VersionEntry& patch : other.contents_.patches)
        contents_.patches.push_back(std::move(patch));
}

} // namespace sample
