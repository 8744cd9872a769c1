#pragma once
// Item keys of the inventory as the scenes name them.

#include <string>

namespace Zuvo {

// The item a scene object stands for: the part between "inv_" and "_o" of an id that holds both,
// otherwise the whole id.
std::u16string ObjectNameToItemName(const std::string& objectId);

} // namespace Zuvo
