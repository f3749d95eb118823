// Each file in content/ adds one theme to the sample data, and needs no line anywhere else:
//
//     void AddMenu(DataSet& set)
//     {
//         set.AddGump(2600, Panel({200, 120}));
//         set.AddButton({.normal = 2601, .pressed = 2602}, {60, 22}, "Okay");
//     }
//
//     const Contribution kMenu("menu", AddMenu);
//
// Contributions are made side by side, each on a thread and in a set of its own. Two that claim one number are an
// error.
#pragma once

#include "sampledata/kit/data_set.h"

namespace sample {

class Contribution {
public:
    Contribution(std::string name, std::function<void(DataSet&)> add);

    static std::map<std::string, DataSet> MakeAll();
};

} // namespace sample
