// The packets with which windows ask and answer: menus, maps, books, boards, trades, shops and profiles.
#pragma once

#include "app/core/geometry.h"
#include "net/client_sock.h"
#include "net/packet.h"

// The map's picture lies here in its window. Pins are given in window pixels and travel relative to the picture.
constexpr Point kMapPictureCorner = {24, 31};

OutPacket BuildMapPlotCommand(Serial map, uint8_t command, uint8_t pin, Point at);

// The tag is the one that came with the request to dye.
OutPacket BuildDyeResponse(Serial serial, uint16_t tag, Hue hue);

// The index counts from 1; 0 is no choice.
OutPacket BuildMenuChoice(Serial serial, uint16_t menuId, uint16_t index, Graphic graphic, Hue hue);
OutPacket BuildTextEntryReply(Serial serial, uint16_t id, uint8_t button, std::string_view text);
OutPacket BuildTipRequest(uint16_t tip, bool next);

OutPacket BuildBookPageRequest(Serial book, uint16_t page);
OutPacket BuildBookPage(Serial book, uint16_t page, std::span<const std::string> lines);
OutPacket BuildBookHeader(Serial book, std::string_view title, std::string_view author);

enum class BulletinAction : uint8_t { Body = 3, Summary = 4, Post = 5, Remove = 6 };

OutPacket BuildBulletinRequest(BulletinAction action, Serial board, Serial message);
OutPacket BuildBulletinPost(Serial board, Serial replyTo, std::string_view subject, std::span<const std::string> lines);

OutPacket BuildSecureTrade(uint8_t action, Serial container, uint32_t value1, uint32_t value2);

struct ShopOrder {
    uint8_t layer = 0; // not sent when selling
    Serial item = 0;
    uint16_t amount = 0;
};

OutPacket BuildBuyItems(Serial vendor, uint8_t flag, std::span<const ShopOrder> orders);
OutPacket BuildSellItems(Serial vendor, std::span<const ShopOrder> orders);

struct GenericGumpReply {
    struct TextEntry {
        uint16_t id = 0;
        std::u16string text;
    };

    Serial serial = 0;
    uint32_t gumpId = 0;
    uint32_t buttonId = 0;
    std::vector<uint32_t> switchesOn;
    std::vector<TextEntry> textEntries;
};

OutPacket BuildGenericGumpReply(const GenericGumpReply& reply);

OutPacket BuildProfileRequest(Serial serial);
OutPacket BuildProfileUpdate(Serial serial, uint16_t editable, std::u16string_view text);
