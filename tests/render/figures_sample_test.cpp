// The sample data's people, clothes, mounts and creatures, drawn by the client's own mobile drawing.
#include "app/core/byte_reader.h"
#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/figure_frames.h"
#include "render/graphic_manager.h"
#include "render/highlights.h"
#include "render/stage.h"
#include "shared/base/hue.h"
#include "support/gallery.h"
#include "world/corpse.h"
#include "world/map_manager.h"
#include "world/tile_data.h"

#include <filesystem>

namespace {

constexpr Size kScreen{800, 600};

// What people wear in the sample data: the item's graphic, its layer and the body of its animation.
struct Garment {
    Graphic graphic;
    int layer;
    int animBody;
};

constexpr Garment kShirt{500, 5, 470}, kTrousers{501, 4, 471}, kShoes{502, 3, 472}, kHat{503, 6, 473};
constexpr Garment kShortHair{504, 11, 474}, kLongHair{505, 11, 475}, kBeard{506, 16, 476}, kCloak{507, 20, 478};
constexpr Garment kSword{508, 1, 479}, kShield{509, 2, 480}, kTorch{510, 2, 481}, kBreastplate{511, 13, 538};
constexpr Garment kGreatAxe{512, 2, 614}, kSkirt{513, 23, 482}, kHorse{514, 25, 900}, kHoodedRobe{8270, 22, 477};

// What takes a hue in its greys: most all over, a cloak but for its clasp and a shield but for its rim and boss.
struct Hued {
    Garment garment;
    bool allOver;
};

constexpr Hued kHued[] = {{kShirt, true},      {kTrousers, true}, {kShoes, true},  {kHat, true},
                          {kShortHair, true},  {kLongHair, true}, {kBeard, true},  {kSkirt, true},
                          {kHoodedRobe, true}, {kCloak, false},   {kShield, false}};

// The animation of each garment above, and 986, which a woman's breastplate shows in place of 538.
constexpr int kWornBodies[] = {470, 471, 472, 473, 474, 475, 476, 477, 478, 479, 480, 481, 482, 538, 986, 614, 900};

constexpr Graphic kBodies[] = {5, 50, 150, 200, 201, 400, 401, 402, 403};

class SampleFigures : public Stage {
protected:
    // Opens the stage over the sample install folder in place of the test's own files. The player is not drawn.
    void OpenSampleData()
    {
        GraphicManager::setGameplayWindowPixelWidthAndHeight(kScreen.width, kScreen.height);
        Open(kScreen);
        // Open has by now set up the stage with the test's own files, so these go before the
        // sample ones take their place; removing a file that is not there is no error. The data
        // cache and the hues are started again afterwards so that they read the new files.
        for (const DataFileInfo& info : gDataFileTable)
            std::filesystem::remove(info.pName);
        sandbox.UseSampleData();
        StartDataCache();
        HueManager::startup();
        pPlayerObject->SetGraphic(Body::Count);
    }

    CDynamicObj& Wear(CMobile& mobile, const Garment& garment, Hue hue = 0, uint32_t flags = 0)
    {
        CDynamicObj& item = Dress(mobile, garment.layer, garment.graphic, garment.animBody);
        // The flags belong to the graphic and not to the item, so they hold for all items that
        // share it. Each call replaces what an earlier one set, and leaving out the argument
        // clears them. The hue is the item's own.
        gItemTileData.Edit(garment.graphic).flags = flags;
        item.hue = hue;
        return item;
    }

    // Rows of eight, each figure two tiles from the next, down to the screen's foot.
    static Location Spot(int row, int column)
    {
        // A column adds 2 to x and takes 2 from y, which moves level across the screen; a row adds
        // 2 to both, which moves straight down. Spot(5, 7) is kHome moved by 12 and -1.
        return kHome.moved({-12 + 2 * column + 2 * row, 3 - 2 * column + 2 * row});
    }

    // What was painted in a box around the feet, row by row.
    static Pixels Around(Point feet, Rect box)
    {
        // Reads the buffer as it stands, so Seen must have redrawn it first. The right and bottom
        // edges are exclusive: kFigureBox gives 80 * 130 pixels, and column x of row y is found at
        // y * 80 + x.
        Pixels pixels;
        for (int y = box.top; y < box.bottom; ++y)
            for (const int pixel : RowOf(gBackBuffer, feet + Point{box.left, y}, box.width()))
                pixels.push_back(pixel);
        return pixels;
    }
};

constexpr Rect kFigureBox{-40, -100, 40, 30};

// Looks frames up without painting them. The garments in kWornBodies are only asked for; what is
// really worn is the held item and the horse, because these change the action that the gait picks.
// For one person that makes 8 doings, 3 held items, 8 facings and 9 counts, with 18 animations
// each, and a frame that the sample data lacks shows up as a failed fetch.
TEST_F(SampleFigures, EveryBodyAndGarmentHasTheFrameThatEachGaitChooses)
{
    OpenSampleData();
    enum Doing { Stands = 1, Runs = 2, Fights = 4, Rides = 8 };
    const int kDoings[] = {Stands, 0, Runs, Stands | Fights, Fights, Stands | Rides, Rides, Rides | Runs};
    for (const Graphic body : kBodies) {
        for (const int doing : kDoings) {
            const bool person = body >= Body::FirstHuman;
            if ((doing & Rides) && !person)
                continue;
            for (const Garment* pHeld : {&kSword, &kTorch, &kGreatAxe}) {
                CMobile& mobile = PlaceMobile(body, Spot(0, 0));
                mobile.standing = doing & Stands;
                mobile.running = doing & Runs;
                mobile.warMode = doing & Fights;
                std::vector<int> shown = {AnimBodyOf(mobile)};
                if (person) {
                    Wear(mobile, *pHeld, 0, pHeld == &kTorch ? uint32_t{TileFlag::LightSource} : 0);
                    if (doing & Rides)
                        Wear(mobile, kHorse);
                    shown.insert(shown.end(), std::begin(kWornBodies), std::end(kWornBodies));
                }
                for (int facing = 0; facing < 8; ++facing) {
                    mobile.facing = facing;
                    // The loop counts in the mobile's own field, because the lookup takes the
                    // count from there.
                    for (mobile.frameCounter = 0; mobile.frameCounter < 9; ++mobile.frameCounter) {
                        for (const int animBody : shown) {
                            const FrameChoice choice = GetMobileAnimFrame(animBody, mobile);
                            EXPECT_TRUE(choice.fetch()) << body << " " << animBody << " doing " << doing << " facing "
                                                        << facing << " frame " << choice.frame;
                        }
                    }
                }
                mobile.Release();
            }
        }
    }
    for (const Graphic body : {5, 50, 150, 200, 201, 400, 401, 470, 538, 986, 614}) {
        for (const int facing : {0, 3, 5, 0x80 | 1, 0x80 | 7}) {
            const FrameChoice death = GetCorpseAnimFrame(body, facing);
            EXPECT_TRUE(death.fetch()) << body << " facing " << facing;
        }
    }
}

// Facing 1 becomes direction 3 - 1 and facing 5 becomes 5 - 3, so both use record 35022 and differ
// only in the mirror flag. Sword and shield make the figure lopsided, so a piece left unmirrored
// would show.
TEST_F(SampleFigures, FacingNorthEastIsTheExactMirrorOfFacingSouthWest)
{
    OpenSampleData();
    CMobile& man = PlaceMobile(400, kHome.moved({3, 3}));
    Wear(man, kSword);
    Wear(man, kShield);
    man.facing = 1;
    const FrameChoice choice = GetMobileAnimFrame(400, man);
    EXPECT_EQ(choice.record, 35022);
    EXPECT_TRUE(choice.mirrored);
    EXPECT_EQ(choice.frame, 0);

    const Point feet = FeetOf(man.position);
    Seen(feet);
    const Pixels northEast = Around(feet, kFigureBox);
    man.facing = 5;
    Seen(feet);
    const Pixels southWest = Around(feet, kFigureBox);
    int painted = 0;
    for (int y = 0; y < kFigureBox.height(); ++y) {
        for (int x = 0; x < kFigureBox.width(); ++x) {
            // The column just left of the anchor mirrors the anchor's own.
            const int mirrored = kFigureBox.width() - 1 - x;
            const int row = y * kFigureBox.width();
            EXPECT_EQ(northEast[row + x], southWest[row + mirrored]) << x << ", " << y;
            painted += northEast[row + x] != 0;
        }
    }
    // Without this, two empty pictures would pass as mirror images.
    EXPECT_GT(painted, 400);
}

// Paints the man bare and then dressed, and takes the pixels that differ as the garment. For a
// garment hued all over, as many pixels must lie in the ramp as have changed; for the cloak and
// the shield more than half is enough.
TEST_F(SampleFigures, ClothesTakeTheirHueInEveryGreyAndLieOverTheBody)
{
    OpenSampleData();
    constexpr Hue kDye = 33;
    constexpr Pixel kRamp = 0x0100; // 32 colours that nothing else has
    SetHueRamp(kDye, kRamp);
    const auto inRamp = [&](int pixel) { return pixel >= kRamp && pixel < kRamp + 32; };
    for (const auto& [garment, allOver] : kHued) {
        for (const int facing : {3, 4, 5, 7}) {
            CMobile& man = PlaceMobile(400, kHome.moved({3, 3}));
            man.facing = facing;
            const Point feet = FeetOf(man.position);
            Seen(feet);
            const Pixels bare = Around(feet, kFigureBox);
            CDynamicObj& item = Wear(man, garment, kDye, TileFlag::PartialHue);
            Seen(feet);
            const Pixels dressed = Around(feet, kFigureBox);
            int changed = 0, hued = 0;
            for (size_t i = 0; i < bare.size(); ++i) {
                changed += bare[i] != dressed[i];
                hued += inRamp(dressed[i]);
            }
            if (allOver)
                EXPECT_EQ(hued, changed) << garment.animBody << " facing " << facing;
            else
                EXPECT_GT(hued, changed / 2) << garment.animBody << " facing " << facing;
            // From behind, the head can hide the beard, so no changed pixels are asked for there.
            // The comparison above still holds with 0 on both sides.
            if (garment.animBody != kBeard.animBody || facing != 7) {
                EXPECT_GT(changed, 10) << garment.animBody << " facing " << facing;
            }
            // Both have to go before the next turn, whose bare picture must not show this garment.
            item.Release();
            man.Release();
        }
    }

    // Over the chest, a shirt shows and the skin does not; a breastplate shows over the shirt.
    CMobile& woman = PlaceMobile(401, kHome.moved({3, 3}));
    const Point chest = FeetOf(woman.position) + Point{0, -42};
    EXPECT_FALSE(inRamp(Seen(chest)));
    // Without flags this call also clears the PartialHue that the loop left on the shirt, so the
    // dye is not limited to its greys.
    Wear(woman, kShirt, kDye);
    EXPECT_TRUE(inRamp(Seen(chest)));
    // The breastplate carries the same dye, but only its greys take it. At the chest it keeps a
    // colour of its own, which tells it from the dyed shirt beneath.
    Wear(woman, kBreastplate, kDye, TileFlag::PartialHue);
    EXPECT_FALSE(inRamp(Seen(chest)));
}

TEST_F(SampleFigures, GhostsAreGreyCorpsesLieAndRidersSitOnTheirHorses)
{
    OpenSampleData();
    SetHueRamp(kGhostHue, 0x0100);
    CMobile& ghost = PlaceMobile(402, kHome.moved({3, 3}));
    ghost.hue = kGhostHue;
    const Point feet = FeetOf(ghost.position);
    Seen(feet);
    // The empty background is 0 and counts in neither sum, so other staying at 0 means that each
    // painted pixel came from the ghost's ramp.
    int ghostly = 0, other = 0;
    for (const int pixel : Around(feet, kFigureBox)) {
        ghostly += pixel >= 0x0100 && pixel < 0x0120;
        other += pixel != 0 && !(pixel >= 0x0100 && pixel < 0x0120);
    }
    EXPECT_GT(ghostly, 400);
    EXPECT_EQ(other, 0);
    ghost.Release();

    // Seen side on, a body lies along the ground.
    auto& corpse = *new CCorpse(0x40001000, kCorpseGraphic);
    corpse.amount = 400;
    corpse.facing = 5;
    corpse.PlaceInWorld(kHome.moved({3, 3}));
    // Nothing is painted in this part, so the bounds have to be worked out by hand before they are
    // read.
    corpse.CalcScreenRect();
    EXPECT_GT(corpse.bounds.width(), 2 * corpse.bounds.height());
    corpse.Release();

    CMobile& rider = PlaceMobile(400, kHome.moved({3, 3}));
    rider.facing = 5;
    rider.CalcScreenRect();
    const Rect standing = rider.bounds;
    Wear(rider, kHorse);
    rider.CalcScreenRect();
    EXPECT_LT(rider.bounds.top, standing.top - 8); // up in the saddle
    EXPECT_GT(rider.bounds.width(), 2 * standing.width());
}

// A seated figure is composed from these frames into a picture that holds x -32..31 and y -80..47 of the anchor.
TEST_F(SampleFigures, TheFramesThatPeopleSitInFitTheSeatedPicture)
{
    OpenSampleData();
    constexpr uint32_t kEndOfRuns = 0x7FFF7FFF;
    std::vector<int> bodies{400, 401}; // a ghost never sits
    for (const int worn : kWornBodies)
        bodies.push_back(worn);
    for (const int body : bodies) {
        if (body == kHorse.animBody)
            continue;
        for (const int facing : {0, 2, 4, 6}) {
            // Facings 0 and 6 take 25 and the other two take 4. At five records an action these
            // are the offsets 125 and 20, which figure_test.cpp expects of a rider at rest and of
            // a person standing.
            const bool front = facing == 0 || facing == 6;
            const std::optional<AnimFrame> frame = AnimFrameOf(body, facing, front ? 25 : 4, 0).fetch();
            // Has to stop the test, since the lines below read through the optional.
            ASSERT_TRUE(frame) << body << " facing " << facing;
            ByteReader runs(frame->runs);
            // A frame is a list of runs, each a little-endian word followed by as many bytes as
            // its length says. The end word closes the list, and overran stops the loop when the
            // data runs out without one.
            for (uint32_t word = runs.u32le(); word != kEndOfRuns && !runs.overran(); word = runs.u32le()) {
                // The low 12 bits are the length, the next 10 are y and the top 10 are x, both
                // signed. Shifting as int32_t carries the sign down, and y is first moved up so
                // that its own sign bit is on top. The word 0xFF7D8005 gives length 5, x -3 and y
                // -40.
                const int length = static_cast<int>(word & 0xFFF);
                const int x = static_cast<int32_t>(word) >> 22;
                const int y = static_cast<int32_t>(word << 10) >> 22;
                // x + length is one past the last pixel, so 32 is still allowed, while y names the
                // row itself and ends at 47.
                ASSERT_TRUE(x >= -32 && x + length <= 32 && y >= -80 && y <= 47)
                    << body << " facing " << facing << ": a run at " << x << ", " << y << " of " << length;
                runs.skip(static_cast<size_t>(length));
            }
        }
    }
}

// For a person to look at: every body from all eight sides.
TEST_F(SampleFigures, Gallery)
{
    OpenSampleData();
    std::vector<CObj*> shown;
    // Places one body in all eight facings across a row. The facing is set before dress runs, so
    // that dress can choose by it, as the hawks do; an empty dress leaves the body bare.
    const auto row = [&](int number, Graphic body, const std::function<void(CMobile&)>& dress = {}) {
        for (int facing = 0; facing < 8; ++facing) {
            CMobile& mobile = PlaceMobile(body, Spot(number, facing));
            shown.push_back(&mobile);
            mobile.facing = facing;
            if (dress)
                dress(mobile);
        }
    };
    row(0, 400);
    row(1, 401, [&](CMobile& woman) {
        Wear(woman, kLongHair, 1108);
        Wear(woman, kShirt, 1310);
        Wear(woman, kSkirt, 90);
        Wear(woman, kShoes, 1);
        Wear(woman, kBreastplate);
    });
    row(2, 400, [&](CMobile& man) {
        man.standing = false;
        man.frameCounter = 2;
        Wear(man, kShortHair, 1118);
        Wear(man, kBeard, 1118);
        Wear(man, kHat, 52);
        Wear(man, kShirt, 1402);
        Wear(man, kTrousers, 1702);
        Wear(man, kShoes, 1);
        Wear(man, kCloak, 37);
        Wear(man, kSword);
        Wear(man, kShield, 37, TileFlag::PartialHue);
    });
    row(3, 400, [&](CMobile& rider) {
        Wear(rider, kHoodedRobe, 1609);
        Wear(rider, kTorch, 0, TileFlag::LightSource);
        Wear(rider, kHorse);
    });
    row(4, 401, [&](CMobile& warrior) {
        warrior.warMode = true;
        Wear(warrior, kShortHair, 1130);
        Wear(warrior, kTrousers, 1810);
        Wear(warrior, kShoes, 1);
        Wear(warrior, kBreastplate);
        Wear(warrior, kGreatAxe);
    });
    for (int facing = 0; facing < 8; ++facing) {
        CMobile& ghost = PlaceMobile(facing < 4 ? 402 : 403, Spot(5, facing));
        shown.push_back(&ghost);
        // Gives facings 0, 2, 4 and 6 to the ghosts of body 402 and 1, 3, 5 and 7 to those of 403:
        // for 5 it is 10 % 8 + 1, or 3.
        ghost.facing = facing * 2 % 8 + facing / 4;
        ghost.hue = kGhostHue;
    }
    Seen({});
    SaveToGallery("figures_people", gBackBuffer);

    // The second picture fills the same rows, so the people have to leave the stage first.
    for (CObj* pShown : shown)
        pShown->Release();
    row(0, 5, [](CMobile& hawk) {
        hawk.running = hawk.facing % 2 == 0; // in flight
        hawk.standing = !hawk.running;
    });
    row(1, 50);
    row(2, 150);
    row(3, 200);
    row(4, 201);
    const Graphic kCorpses[] = {400, 401, 50, 200, 201, 150, 5, 400};
    for (int i = 0; i < 8; ++i) {
        auto& corpse = *new CCorpse(0x40002000 + i, kCorpseGraphic);
        corpse.amount = kCorpses[i];
        corpse.facing = i == 7 ? 0x83 : 5;
        corpse.PlaceInWorld(Spot(5, i));
        // Only people's corpses get the clothes below.
        if (kCorpses[i] < Body::FirstHuman)
            continue;
        for (const auto& [garment, hue] :
             {std::pair{kShirt, 1310}, {kTrousers, 1702}, {kShoes, 1}, {kShortHair, 1118}}) {
            // Dress is for mobiles, so the steps are done by hand here: the animation goes on the
            // tile data, the item into the corpse, and its serial is remembered for the layer.
            CDynamicObj& item = Place(garment.graphic, kHome);
            gItemTileData.Edit(garment.graphic).animationId = garment.animBody;
            item.hue = hue;
            item.PlaceInContainer(corpse, {});
            corpse.RememberWorn(garment.layer, item.serial);
        }
    }
    Seen({});
    SaveToGallery("figures_creatures", gBackBuffer);
}

} // namespace
