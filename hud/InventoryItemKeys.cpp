/*
 * Turns a scene object's id into the inventory item key it stands for, returned as a 16-bit
 * string.
 */
#include "hud/InventoryItemKeys.h"

#include "app/TextTools.h"

namespace Zuvo {
namespace {

constexpr char kItemPrefix[] = "inv_";
constexpr char kItemSuffix[] = "_o";

} // namespace

std::u16string ObjectNameToItemName(const std::string& objectId)
{
    const size_t prefix = objectId.find(kItemPrefix);
    const size_t suffix = objectId.rfind(kItemSuffix);
    // Example: "inv_key_o" gives prefix 0, begin 4 and suffix 7, so the item is "key". For
    // "inv_o", the last "_o" starts at 3, before begin 4, so the whole id comes back.
    const size_t begin = prefix + sizeof kItemPrefix - 1;
    if (prefix == std::string::npos || suffix == std::string::npos || suffix < begin)
        return WidenString(objectId);
    return WidenString(objectId.substr(begin, suffix - begin));
}

} // namespace Zuvo
