/*
 * Surrounds a player with people, goods and notices, all driven by elapsed time. Arrive makes the
 * people, sends them dressed and restarts the three interval counters; Advance then turns the time
 * that has passed into whole steps, goods and notices. Every random choice draws on the one seeded
 * generator, so an added, dropped or reordered roll changes everything that follows it. The clock,
 * the next goods number and the notice count run on through a new arrival.
 */
#include "standin/crowd.h"

#include "sampledata/content/town_population.h"

#include <algorithm>
#include <string>

namespace standin {
namespace {

namespace town = sample::town;

constexpr uint8_t kAsciiSpeech = 0x1C;
constexpr uint8_t kUnicodeSpeech = 0xAE;
constexpr uint8_t kDeleteObject = 0x1D;
constexpr uint8_t kRegularSpeech = 0;
constexpr uint8_t kSystemSpeech = 1;
constexpr uint32_t kEveryone = 0xFFFFFFFF;
constexpr uint16_t kNoBody = 0xFFFF;
constexpr uint16_t kSpeechHue = 0x03B2;
constexpr uint16_t kNoticeHue = 0x0035;
constexpr uint16_t kSpeechFont = 3;
constexpr size_t kNameSize = 30;
constexpr size_t kLanguageSize = 4;
constexpr uint8_t kInnocent = 1;

// Person 39, the last of the forty, wears 0x4000509C to 0x4000509F. The goods end at 0x40003FFF,
// so the two ranges never meet.
constexpr uint32_t kFirstWorn = 0x40005000;
constexpr uint32_t kWornPerPerson = 4;
constexpr int kGatherReach = 9;  // tiles each way from the player where the crowd stands at first
constexpr int kWanderReach = 11; // and where it turns back
constexpr int kGoodsReach = 7;
constexpr int kChanceToSpeak = 40; // one step in so many: two lines a second from the crowd
constexpr int kMostInAPile = 20;

constexpr const char* kGivenNames[] = {"Ada",  "Bram",  "Cora", "Dunstan", "Elin",
                                       "Fenn", "Greta", "Hob",  "Ilse",    "Jory"};
constexpr const char* kTrades[] = {"the baker", "the carter", "the weaver", "the tinker"};

constexpr const char* kSayings[] = {
    "Fresh bread, still warm!", "Good day to you.",         "Ripe apples, two a copper!", "Mind the cart!",
    "Have you seen the smith?", "Fine weather for a fair.", "Who lost a glove?",          "Mugs, bottles, bags!",
};
constexpr std::u16string_view kWideSayings[] = {
    u"Grüße aus dem Norden!", u"¡Buenos días a todos!", u"Καλησπέρα σας", u"Добрый вечер", u"こんばんは",
    u"Ça va très bien ☺",
};

struct GoodsKind {
    int graphic;
    bool pile;
};
constexpr GoodsKind kGoods[] = {
    {town::item::Bottle, false}, {town::item::Mug, false}, {town::item::Apple, true},
    {town::item::Book, false},   {town::item::Map, false}, {town::item::Bag, false},
    {town::item::Loaf, false},   {town::item::Gems, true}, {town::item::GoldCoins, true},
};

// The clothes follow from the body and the index alone, so a person who is sent again keeps the
// same serials and colours. The shirt has one of twelve hues: index 14 gives 14 % 12 = 2, which is
// Red + 10.
std::vector<WornPiece> ClothesOf(const Being& person, size_t index)
{
    const bool woman = person.body == town::body::Woman;
    const uint32_t first = kFirstWorn + static_cast<uint32_t>(index) * kWornPerPerson;
    const auto hue = static_cast<uint16_t>(town::hue::Red + 5 * (index % 12));
    return {
        {.serial = first, .graphic = town::item::Shirt, .layer = town::slot::Shirt, .hue = hue},
        {.serial = first + 1,
         .graphic = static_cast<uint16_t>(woman ? town::item::Skirt : town::item::Trousers),
         .layer = static_cast<uint8_t>(woman ? town::slot::Skirt : town::slot::Trousers),
         .hue = town::hue::Brown},
        {.serial = first + 2, .graphic = town::item::Shoes, .layer = town::slot::Shoes},
        {.serial = first + 3,
         .graphic = static_cast<uint16_t>(woman ? town::item::LongHair : town::item::ShortHair),
         .layer = town::slot::Hair,
         .hue = index % 2 ? town::hue::Black : town::hue::Yellow},
    };
}

// The given name changes with each index and the trade with every tenth: 23 is "Dunstan the
// weaver". Ten names and four trades make forty pairs, just enough for kPeople; index 40 would be
// "Ada the baker" again.
std::string NameOf(size_t index)
{
    return std::string(kGivenNames[index % std::size(kGivenNames)]) + " " +
           kTrades[index / std::size(kGivenNames) % std::size(kTrades)];
}

} // namespace

Crowd::Crowd(Server& server, uint32_t seed) : server_(server), random_(seed) {}

void Crowd::Arrive(Place player)
{
    centre_ = player;
    people_.clear();
    for (size_t index = 0; index < kPeople; ++index) {
        // Speak gets the index back from the serial to find the name, so serials must stay in step
        // with the order here.
        const auto serial = static_cast<uint32_t>(kFirstPerson + index);
        Being person{.serial = serial,
                     .body = static_cast<uint16_t>(index % 2 ? town::body::Woman : town::body::Man),
                     .x = player.x + Roll(2 * kGatherReach + 1) - kGatherReach,
                     .y = player.y + Roll(2 * kGatherReach + 1) - kGatherReach,
                     .z = player.z,
                     .direction = static_cast<uint8_t>(Roll(8)),
                     .hue = index % 3 ? town::hue::Fair : town::hue::Tanned,
                     .notoriety = kInnocent};
        server_.Send(DressedMobile(person, ClothesOf(person, index)));
        people_.push_back(person);
    }
    // The client forgot the world when it logged out, and with it the goods.
    goods_.clear();
    // The first step, goods and notice each come a full interval after the arrival.
    sinceStep_ = sinceGoods_ = sinceNotice_ = 0;
}

void Crowd::Advance(uint32_t milliseconds, Place player)
{
    // The steps and the goods are both placed by centre_, so it is moved before either runs.
    centre_ = player;
    time_ += milliseconds;
    // What is left over carries to the next call: 1'300 ms makes two steps and keeps 300. A long
    // call catches up on all its steps first, then the goods, then the notices.
    for (sinceStep_ += milliseconds; sinceStep_ >= kStepMilliseconds; sinceStep_ -= kStepMilliseconds)
        StepEveryone();
    for (sinceGoods_ += milliseconds; sinceGoods_ >= kGoodsMilliseconds; sinceGoods_ -= kGoodsMilliseconds) {
        ClearOldGoods();
        PutDownGoods();
    }
    for (sinceNotice_ += milliseconds; sinceNotice_ >= kNoticeMilliseconds; sinceNotice_ -= kNoticeMilliseconds)
        GiveNotice();
}

// The crowd keeps round the player: a step that would leave the player's reach turns back, and one who is left behind
// by the player's own walk comes in again near them, as someone new to the client.
void Crowd::StepEveryone()
{
    const auto outOfReach = [this](Place at) {
        // Either axis alone can put someone out of reach, so the bounds are a square and not a
        // circle.
        return std::abs(at.x - centre_.x) > kWanderReach || std::abs(at.y - centre_.y) > kWanderReach;
    };
    for (size_t index = 0; index < people_.size(); ++index) {
        Being& person = people_[index];
        if (outOfReach({person.x, person.y, person.z})) {
            person.x = centre_.x + Roll(2 * kGatherReach + 1) - kGatherReach;
            person.y = centre_.y + Roll(2 * kGatherReach + 1) - kGatherReach;
            // The whole dressed person is sent here instead of a move, and the turn ends without a
            // step or a chance to speak.
            server_.Send(DressedMobile(person, ClothesOf(person, index)));
            continue;
        }
        auto direction = static_cast<uint8_t>(Roll(8));
        Place next = Step({person.x, person.y, person.z}, direction);
        // Four eighths of a turn is straight back: 6 becomes (6 + 4) % 8 = 2. The way back is not
        // tested again; someone it takes out of reach is brought in near the player on the next
        // step.
        if (outOfReach(next)) {
            direction = static_cast<uint8_t>((direction + 4) % 8);
            next = Step({person.x, person.y, person.z}, direction);
        }
        person.x = next.x;
        person.y = next.y;
        person.direction = direction;
        server_.Send(MovedMobile(person));
        if (Roll(kChanceToSpeak) == 0)
            Speak(person);
    }
}

// Every third line that is said comes as 16-bit text, with letters from beyond the single-byte set.
void Crowd::Speak(const Being& person)
{
    const std::string name = NameOf(person.serial - kFirstPerson);
    // The choice is by chance: 1 and 2 give single-byte text and 0 gives 16-bit text, so a third
    // is the average and not a fixed turn.
    if (Roll(3) != 0) {
        Make line(kAsciiSpeech);
        line.u32(person.serial).u16(person.body).u8(kRegularSpeech).u16(kSpeechHue).u16(kSpeechFont);
        server_.Send(line.text(name, kNameSize).text(Pick(kSayings)));
        return;
    }
    Make line(kUnicodeSpeech);
    line.u32(person.serial).u16(person.body).u8(kRegularSpeech).u16(kSpeechHue).u16(kSpeechFont);
    line.text("ENU", kLanguageSize).text(name, kNameSize);
    server_.Send(line.unicode(Pick(kWideSayings)));
}

void Crowd::PutDownGoods()
{
    const GoodsKind& kind = Pick(kGoods);
    // The 4'097th thing takes kFirstGoods again. By then the first is long cleared, since goods
    // last 20 seconds and one comes each second.
    const Thing thing{.serial = kFirstGoods + nextGoods_++ % kGoodsSerials,
                      .graphic = static_cast<uint16_t>(kind.graphic),
                      .amount = static_cast<uint16_t>(kind.pile ? 1 + Roll(kMostInAPile) : 1),
                      .x = centre_.x + Roll(2 * kGoodsReach + 1) - kGoodsReach,
                      .y = centre_.y + Roll(2 * kGoodsReach + 1) - kGoodsReach,
                      .z = centre_.z};
    server_.Send(GroundItem(thing));
    goods_.push_back({.serial = thing.serial, .putDownAt = time_});
}

void Crowd::ClearOldGoods()
{
    // New goods go to the back with the current time, so the front is the oldest and the loop can
    // stop at the first that is young enough. The unsigned difference stays right when time_ wraps
    // past 32 bits.
    while (!goods_.empty() && time_ - goods_.front().putDownAt >= kGoodsLifeMilliseconds) {
        server_.Send(Make(kDeleteObject).u32(goods_.front().serial));
        goods_.pop_front();
    }
}

void Crowd::GiveNotice()
{
    // Counted before the text is made, so the first notice says 1; one notice for each 60'000 ms
    // lets the count serve as minutes.
    ++notices_;
    Make notice(kAsciiSpeech);
    notice.u32(kEveryone).u16(kNoBody).u8(kSystemSpeech).u16(kNoticeHue).u16(kSpeechFont).text("System", kNameSize);
    server_.Send(
        notice.text("The market bell rings: the fair has gone on for " + std::to_string(notices_) + " minutes."));
}

} // namespace standin
