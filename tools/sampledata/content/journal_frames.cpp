// The journal window: its background in pieces that stack to any height, the rules above and below its text, the
// scroll thumb, and the picture that stands for it while it is minimised. The profile and the message window are
// written on the same scroll in dark inks, so it is light parchment.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr int kWidth = 272;
constexpr int kEndPiece = 40;
constexpr int kMiddlePiece = 30;

void AddJournalBackground(DataSet& set)
{
    const Canvas whole = Panel({kWidth, 2 * kEndPiece + 2 * kMiddlePiece});
    const int bottom = whole.bounds().bottom;
    set.AddGump(2080, whole.Cropped({0, 0, kWidth, kEndPiece}));
    set.AddGump(2081, whole.Cropped({0, kEndPiece, kWidth, kEndPiece + kMiddlePiece}));
    set.AddGump(2082, whole.Cropped({0, kEndPiece + kMiddlePiece, kWidth, kEndPiece + 2 * kMiddlePiece}));
    set.AddGump(2083, whole.Cropped({0, bottom - kEndPiece, kWidth, bottom}));
}

void AddJournalParts(DataSet& set)
{
    Canvas title({50, 4});
    title.Fill(title.bounds(), palette::kGold);
    set.AddGump(2090, title);

    Canvas rule({196, 2});
    rule.Fill(rule.bounds(), palette::kWood);
    set.AddGump(2091, rule);

    set.AddGump(31, Button({14, 18}, "≡", ButtonState::Normal, palette::kWood));
    set.AddGump(2096, Icon({72, 28}, "Journal", palette::kWood));
}

void AddJournalFrames(DataSet& set)
{
    AddJournalBackground(set);
    AddJournalParts(set);
}

const Contribution kJournalFrames("journal_frames", AddJournalFrames);

} // namespace
} // namespace sample
