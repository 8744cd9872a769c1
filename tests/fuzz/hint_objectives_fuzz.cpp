// The hint objective table: tab-separated rows of ids, scenes, points, items, prerequisites,
// close-up points, the objects standing for the points and the games that rows lead back into, then
// the prerequisite checks over whatever rows were read.
#include "hud/hints/HintObjectiveTable.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

namespace {

// Every close-up object belongs to a close-up the row has a point entry for, each close-up has one
// object at most, and close-up objects come only after the scene's own.
bool ObjectsAreConsistent(const Zuvo::HintObjectiveRow& row)
{
    if (!row.closeUpObjects.empty() && row.object.empty())
        return false;
    std::set<std::string> named;
    for (const auto& closeUpObject : row.closeUpObjects) {
        const std::string& closeUp = closeUpObject.first;
        const bool pointed = std::any_of(row.closeUpPoints.begin(), row.closeUpPoints.end(),
                                         [&](const auto& entry) { return entry.first == closeUp; });
        if (!pointed || closeUpObject.second.empty() || !named.insert(closeUp).second)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Zuvo::HintObjectiveTable table;
    const bool clean = table.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (clean != table.GetProblems().empty())
        std::abort();
    std::set<int> ids;
    for (const Zuvo::HintObjectiveRow& row : table.GetRows()) {
        // The story's objectives keep to their ids, and the ways back into games to the ones after.
        const bool leadsBack = !row.gameLedBackInto.empty();
        if (row.id < 0 || (row.id >= Zuvo::HintObjectiveTable::kObjectiveCount) != leadsBack ||
            row.gameLedBackInto == u"-" || !ids.insert(row.id).second || !ObjectsAreConsistent(row))
            std::abort();
    }
    table.CheckPrerequisites();
    return 0;
}
