/*
 * Splits scene-object ids at their "_" separators with one helper that finds the n-th separator.
 * The stem, the first field and the suffix are substrings bounded by its result, and the companion
 * id is the stem with "_s" appended.
 */
#include "scene/SceneObjectIds.h"

#include <algorithm>

namespace Zuvo {
namespace {

constexpr char kSeparator = '_';
constexpr char kCompanionSuffix[] = "_s";

// The position of the n-th separator (counting from 1), or npos.
size_t NthSeparator(const std::string& id, int n)
{
    size_t position = std::string::npos;
    for (int i = 0; i < n; ++i) {
        // The search starts at 0 for the first separator and after the previous one for each later
        // one. In "ch1_door_a" the first is at 3 and the second at 8. A count of 0 or less returns
        // npos.
        position = id.find(kSeparator, position == std::string::npos ? 0 : position + 1);
        if (position == std::string::npos)
            break;
    }
    return position;
}

} // namespace

std::string GetIdSuffix(const std::string& id)
{
    const size_t second = NthSeparator(id, 2);
    if (second == std::string::npos)
        return {};
    const size_t end = id.find(kSeparator, second + 1);
    // Example: "ch1_door_a_2" gives "a". In "ch1_door_a" there is no third separator, so the rest
    // of the id is taken.
    return id.substr(second + 1, end == std::string::npos ? std::string::npos : end - second - 1);
}

std::string GetIdStem(const std::string& id)
{
    // With fewer than two separators the position is npos, and substr returns the whole id.
    return id.substr(0, NthSeparator(id, 2));
}

std::string GetIdFirstField(const std::string& id)
{
    return id.substr(0, NthSeparator(id, 1));
}

bool IsDigitString(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string GetCompanionId(const std::string& id)
{
    // Example: "ch1_door_a" gives "ch1_door_s".
    return GetIdStem(id) + kCompanionSuffix;
}

} // namespace Zuvo
