// The hint objective table: tab-separated rows of ids, scenes, points, items, prerequisites and
// close-up points, then the prerequisite checks over whatever rows were read.
#include "hud/hints/HintObjectiveTable.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Zuvo::HintObjectiveTable table;
    const bool clean = table.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (clean != table.GetProblems().empty())
        std::abort();
    std::set<int> ids;
    for (const Zuvo::HintObjectiveRow& row : table.GetRows())
        if (row.id < 0 || row.id >= Zuvo::HintObjectiveTable::kObjectiveCount || !ids.insert(row.id).second)
            std::abort();
    table.CheckPrerequisites();
    return 0;
}
