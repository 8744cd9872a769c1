#pragma once
// Lookups in the tables of named values that the profile and the property files keep.

#include <map>
#include <string>

namespace Zuvo {

// The value under the key, or the default when the table has none.
template <typename Value>
Value ValueOr(const std::map<std::u16string, Value>& table, const std::u16string& key, const Value& defaultValue)
{
    auto found = table.find(key);
    return found == table.end() ? defaultValue : found->second;
}

} // namespace Zuvo
