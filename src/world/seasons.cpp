/*
 * Swaps land and static graphics for those of the present season, leaving the stored map alone.
 * Land goes through a full table per season, so a lookup is one index; statics go through a short
 * list of runs, searched in order. Both read gSeason at the call, so a change of season shows at
 * the next lookup. A graphic without a replacement comes back as it is.
 */
#include "world/seasons.h"

#include "world/tile_data.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// A run of ids: land becomes the run from `to` one for one, a static item becomes `to` itself.
struct Run {
    // Both first and last belong to the run.
    int first;
    int last;
    int to;
};

// Winter turns grass and the like to snow; the other seasons keep their land.
constexpr Run kWinterLand[] = {
    {196, 199, 282},   {206, 206, 1472},  {248, 251, 282},   {804, 809, 913},   {1521, 1524, 282},
    {1529, 1532, 282}, {1533, 1535, 283}, {1536, 1538, 283}, {1539, 1540, 284},
};

using LandTable = std::array<uint16_t, kTileCount>;

// Built on first use.
const LandTable& LandTableOf(int season)
{
    // The size is the value of Desolation, 4, so there are tables for Spring to Winter and none
    // for Desolation. The lambda runs once, at the first call.
    static const std::array<LandTable, Season::Desolation> kTables = [] {
        std::array<LandTable, Season::Desolation> tables{};
        for (LandTable& table : tables) {
            // Every id starts as itself, so an id in no run stays unchanged.
            for (int id = 0; id < kTileCount; ++id)
                table[id] = static_cast<uint16_t>(id);
        }
        for (const Run& run : kWinterLand) {
            // The offset in the run is kept: 198 lies in 196-199, so it becomes 282 + 198 - 196 =
            // 284.
            for (int id = run.first; id <= run.last; ++id)
                tables[Season::Winter][id] = static_cast<uint16_t>(run.to + id - run.first);
        }
        return tables;
    }();
    return kTables[season];
}

// Spring leaves the trees bare or in blossom.
constexpr Run kSpringStatics[] = {
    {3239, 3239, 3204}, {3244, 3244, 3142}, {3245, 3245, 3144}, {3246, 3246, 3146}, {3247, 3247, 3150},
    {3248, 3248, 3149}, {3253, 3253, 3146}, {3254, 3254, 3371}, {3348, 3348, 3371}, {3340, 3340, 3369},
    {3341, 3341, 3371}, {3342, 3342, 3262}, {3343, 3343, 3263}, {3344, 3344, 3264}, {3345, 3345, 3207},
    {3346, 3346, 3128}, {3347, 3347, 3375},
};

// Autumn colours the leaves and drops some.
constexpr Run kAutumnStatics[] = {
    {3204, 3204, 6946}, {3248, 3248, 6946}, {3211, 3214, 3270}, {3230, 3230, 3391}, {3305, 3305, 3391},
    {3239, 3239, 3144}, {3244, 3244, 6943}, {3245, 3245, 6944}, {3246, 3246, 6945}, {3247, 3247, 3341},
    {3253, 3253, 3344}, {3254, 3254, 3371}, {3271, 3271, 3150}, {3278, 3278, 3279}, {3281, 3281, 3282},
    {3284, 3284, 3285}, {3291, 3291, 3292}, {3294, 3294, 3295}, {3297, 3297, 3298}, {3300, 3300, 3301},
    {3303, 3303, 3304}, {3306, 3306, 3392}, {3477, 3477, 3479}, {3481, 3481, 3483},
};

// Desolation leaves dead wood and stumps.
constexpr Run kDesolationStatics[] = {
    {3127, 3128, 7086}, {3143, 3143, 7086}, {3146, 3147, 7086}, {3149, 3149, 7086}, {3212, 3213, 7086},
    {3219, 3220, 7086}, {3223, 3224, 7086}, {3231, 3238, 7086}, {3248, 3252, 7086}, {3255, 3255, 7086},
    {3269, 3269, 7086}, {3340, 3342, 7086}, {3344, 3344, 7086}, {3346, 3347, 7086}, {3352, 3353, 7086},
    {3373, 3373, 7086}, {3375, 3375, 7086}, {3141, 3141, 7068}, {3144, 3144, 7068}, {3150, 3150, 7068},
    {3205, 3205, 7068}, {3239, 3239, 7068}, {3246, 3247, 7068}, {3253, 3253, 7068}, {3349, 3349, 7068},
    {3369, 3369, 7068}, {3142, 3142, 7069}, {3145, 3145, 7069}, {3254, 3254, 7069}, {3148, 3148, 6934},
    {3204, 3204, 7044}, {3211, 3211, 7044}, {3214, 3214, 7053}, {3225, 3226, 7053}, {3244, 3244, 7053},
    {3257, 3262, 7053}, {3350, 3350, 7053}, {3230, 3230, 4482}, {3240, 3243, 4651}, {3345, 3345, 4651},
    {3348, 3348, 4651}, {3351, 3351, 4651}, {3245, 3245, 6881}, {3256, 3256, 7402}, {3271, 3271, 6925},
    {3305, 3305, 3799}, {3306, 3306, 3391}, {3343, 3343, 6940}, {3371, 3371, 6933}, {7038, 7038, 7732},
};

std::span<const Run> StaticRunsOf(int season)
{
    // Summer, Winter and unknown values get an empty list, which leaves statics unchanged.
    switch (season) {
    case Season::Spring:
        return kSpringStatics;
    case Season::Autumn:
        return kAutumnStatics;
    case Season::Desolation:
        return kDesolationStatics;
    default:
        return {};
    }
}

} // namespace

int SeasonMapLand(int landId)
{
    // Both indexes are checked here because LandTableOf and its table check neither. Desolation
    // returns here as well, keeping its land; a season added after it would do the same.
    if (landId < 0 || landId >= kTileCount || gSeason < Season::Spring || gSeason >= Season::Desolation)
        return landId;
    return LandTableOf(gSeason)[landId];
}

Graphic SeasonMapStatic(Graphic graphic)
{
    // The first run that holds the graphic wins, and its result is not looked up again. In autumn
    // 3211 to 3214 all become 3270, with no offset as land has.
    for (const Run& run : StaticRunsOf(gSeason)) {
        if (graphic >= run.first && graphic <= run.last)
            return static_cast<Graphic>(run.to);
    }
    return graphic;
}
