// The credits: "credits.dat" with the roles that made the game and the libraries that it stands on, and the dark
// picture that the lines roll up over.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr Size kScreen{640, 480};
constexpr int kBand = 36; // the darker bands at the top and the bottom, where lines come and go

// Headings in gold and the lines under them in the default light stone; songs 8 and 9 follow each other.
constexpr std::string_view kCreditsText = "! defaultcolor #D8D0C0 song 8 song 9\n"
                                          "! font 1 color #E8B840\n"
                                          "Zorlan Online\n"
                                          "\n"
                                          "! color #E8B840\n"
                                          "Design\n"
                                          "World and rules\n"
                                          "Windows and screens\n"
                                          "\n"
                                          "! color #E8B840\n"
                                          "Programming\n"
                                          "Client and protocol\n"
                                          "Drawing and sound\n"
                                          "\n"
                                          "! color #E8B840\n"
                                          "Art and Music\n"
                                          "Drawn and composed by code\n"
                                          "\n"
                                          "! color #E8B840\n"
                                          "Built With\n"
                                          "SDL2\n"
                                          "OpenSSL\n"
                                          "FluidSynth\n"
                                          "libmpeg2 and mpg123\n"
                                          "FreeType, libpng and mjpegtools\n"
                                          "GoogleTest and Google Benchmark\n"
                                          "\n"
                                          "! color #E8B840\n"
                                          "Thank you for playing\n";

Canvas RollPicture()
{
    Canvas picture(kScreen, palette::kSlate);
    Grain(picture, {0, 0, kScreen.width, kScreen.height}, Shade(palette::kSlate, 0.55f));
    picture.Fill({0, 0, kScreen.width, kBand}, Shade(palette::kSlate, 0.35f));
    picture.Fill({0, kScreen.height - kBand, kScreen.width, kScreen.height}, Shade(palette::kSlate, 0.35f));
    // No rule marks the bands' edges: the lines roll across them, and a rule would strike them through.
    return picture;
}

void AddCredits(DataSet& set)
{
    set.AddFile("credits.dat", kCreditsText);
    set.AddGump(1280, RollPicture());
}

const Contribution kCredits("credits", AddCredits);

} // namespace
} // namespace sample
