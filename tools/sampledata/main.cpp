// zo-sampledata DIR [--sheets FOLDER]
//
// Writes the sample install folder, or brings one up to date; the player's own files in it are left alone. With
// --sheets, each contribution's pictures are also laid out on a PNG for a person to look at.

#include "sampledata/kit/contact_sheet.h"
#include "sampledata/kit/contribution.h"
#include "sampledata/kit/install_folder.h"

#include <iostream>

int main(int argc, char** argv)
{
    const bool wantsSheets = argc == 4 && std::string_view(argv[2]) == "--sheets";
    // An option in the folder's place, such as --help, asks for the usage rather than a folder of that name.
    if ((argc != 2 && !wantsSheets) || std::string_view(argv[1]).starts_with('-')) {
        std::cerr << "usage: zo-sampledata DIR [--sheets FOLDER]\n";
        return 2;
    }

    sample::DataSet whole;
    for (auto& [name, part] : sample::Contribution::MakeAll()) {
        if (wantsSheets)
            sample::WriteContactSheet(std::filesystem::path(argv[3]) / (name + ".png"), part.contents().pictures);
        whole.Merge(std::move(part));
    }
    sample::WriteInstallFolder(argv[1], whole.contents());
}
