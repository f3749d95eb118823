// A market day in the sample town, for a long run against a busy server: a crowd that wanders and chatters around the
// player, goods that are put down and cleared away again, and a notice to all now and then. It is seeded, so that two
// runs with one seed send the same packets at the same times.
#pragma once

#include "standin/server.h"
#include "standin/town.h"
#include "standin/world.h"

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace standin {

class Crowd {
public:
    static constexpr uint32_t kFirstPerson = 0x00003000;
    static constexpr uint32_t kFirstGoods = 0x40003000;
    static constexpr uint32_t kGoodsSerials = 0x1000; // used again in turn: far more than lie on the ground at once
    static constexpr size_t kPeople = 40;
    static constexpr uint32_t kStepMilliseconds = 500;
    static constexpr uint32_t kGoodsMilliseconds = 1000;
    static constexpr uint32_t kGoodsLifeMilliseconds = 20'000;
    static constexpr uint32_t kNoticeMilliseconds = 60'000;

    Crowd(Server& server, uint32_t seed);

    // The crowd gathers round the player and the goods lie as they were; all of it is sent.
    void Arrive(Place player);

    // Each whole step time moves every person once, and some of them speak; goods and notices come on their own
    // times. All of it happens round where the player is now.
    void Advance(uint32_t milliseconds, Place player);

    const std::vector<Being>& people() const { return people_; }
    size_t goodsOnTheGround() const { return goods_.size(); }
    uint32_t noticesSent() const { return notices_; }

private:
    struct Goods {
        uint32_t serial = 0;
        uint32_t putDownAt = 0;
    };

    void StepEveryone();
    void Speak(const Being& person);
    void PutDownGoods();
    void ClearOldGoods();
    void GiveNotice();
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    template <class T, size_t N>
    const T& Pick(const T (&choices)[N])
    {
        return choices[Roll(static_cast<int>(N))];
    }

    Server& server_;
    std::mt19937 random_;
    Place centre_;
    std::vector<Being> people_;
    std::deque<Goods> goods_;
    uint32_t nextGoods_ = 0;
    uint32_t notices_ = 0;
    uint32_t time_ = 0;
    uint32_t sinceStep_ = 0;
    uint32_t sinceGoods_ = 0;
    uint32_t sinceNotice_ = 0;
};

} // namespace standin
