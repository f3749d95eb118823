/*
 * Keeps the named contributions and runs them all at once, each filling its own set.
 */
#include "sampledata/kit/contribution.h"

#include <thread>

namespace sample {
namespace {

std::map<std::string, std::function<void(DataSet&)>>& Registered()
{
    // Made on first use, so contributions in other files can register during start-up in whatever
    // order they are initialised.
    static std::map<std::string, std::function<void(DataSet&)>> all;
    return all;
}

} // namespace

Contribution::Contribution(std::string name, std::function<void(DataSet&)> add)
{
    if (!Registered().try_emplace(name, std::move(add)).second)
        Fail("two contributions are called " + name);
}

std::map<std::string, DataSet> Contribution::MakeAll()
{
    std::map<std::string, DataSet> sets;
    std::vector<std::jthread> threads;
    // The map entry is made on this thread, and later insertions leave references to it valid.
    for (const auto& [name, add] : Registered())
        threads.emplace_back(add, std::ref(sets[name]));
    // Destroying the threads joins them; the sets must not be returned before that.
    threads.clear();
    return sets;
}

} // namespace sample
