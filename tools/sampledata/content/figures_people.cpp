// The bodies of a man and a woman, in every action of a person, from each stored side. Ghosts are drawn from them in
// the ghost's hue.

#include "sampledata/content/figures_model.h"
#include "sampledata/content/town_plan.h"
#include "sampledata/kit/contribution.h"

namespace sample {
namespace {

using namespace figures;

// For the contact sheet: the body standing from every side, and a few actions from the side that faces down left.
constexpr int kSheetActions[] = {0, 2, 9, 21, 23};

void AddBody(DataSet& set, int animBody, bool woman)
{
    Recorder records(set);
    std::vector<std::vector<Sprite>> sheet(1 + std::size(kSheetActions));
    for (const Action& action : PersonActions()) {
        for (int side = 0; side < kStoredSides; ++side) {
            std::vector<Sprite> frames;
            for (int frame = 0; frame < action.frames; ++frame) {
                const Shape body = PersonBody(SkeletonOf(action.pose(frame)), woman);
                const Shape horse = action.mounted ? HorseShape(MountPoseOf(action, frame), true) : Shape{};
                frames.push_back(DrawFigure(body, horse, side));
            }
            records.Add(animBody, action.number, side, frames);
            if (action.number == 4)
                sheet[0].push_back(frames[0]);
            const int* pShown = std::find(std::begin(kSheetActions), std::end(kSheetActions), action.number);
            if (pShown != std::end(kSheetActions) && side == 1)
                sheet[1 + (pShown - std::begin(kSheetActions))] = frames;
        }
    }
    set.Show(animBody, Montage(sheet));
}

const Contribution kMan("figures-man", [](DataSet& set) { AddBody(set, town::body::Man, false); });
const Contribution kWoman("figures-woman", [](DataSet& set) { AddBody(set, town::body::Woman, true); });

} // namespace
} // namespace sample
