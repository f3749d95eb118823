// The town's books and the player's spells: the book on the ground is read-only and is sent page by page as the
// client asks; the book in the backpack is writable and keeps what the player writes in it; a spell cast from the
// spellbook or from an icon is answered with a line of the system.
#pragma once

#include "standin/belongings.h"
#include "standin/server.h"
#include "standin/town.h"

#include <array>
#include <string>
#include <vector>

namespace standin {

class Library {
public:
    static constexpr uint16_t kBookPages = 4;

    Library(Server& server, const Town& town, const Belongings& belongings);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // The writable book as it was at the start.
    void Arrive();

private:
    struct Book {
        std::string title;
        std::string author;
        std::array<std::vector<std::string>, kBookPages> pages;
    };

    void Open(const Received& request);
    void Page(const Received& request);
    void Header(const Received& request);
    void Cast(const Received& request);
    void SendPage(uint32_t serial, const Book& book, uint16_t page);
    Book* Find(uint32_t serial);

    Server& server_;
    const Town& town_;
    const Belongings& belongings_;
    Book tale_;     // on the ground
    Book notebook_; // in the backpack
};

} // namespace standin
