#pragma once
// The names an inventory item key turns into: the key of a scene object, the caption's text key and
// caption, the strip picture's size, and how many pieces make the item complete.

#include "gfx/FPoint.h"

#include <string>

namespace Zuvo {

// The key of a scene object "inv_<key>_o"; any other id is taken as the key itself.
std::u16string ObjectNameToItemName(const std::string& objectId);
// "INV_HINT_" + key: the caption text of the item.
std::u16string ItemHintTextKey(const std::u16string& key);
// The caption's text, or "Not txt " and the key when the string table lacks it.
std::u16string ItemCaptionText(const std::u16string& key);
// The size of an item lying in the strip, the same for every key.
FPoint GetItemSmallSize(const std::u16string& key);
// Pieces that make the item complete; 1 for every key outside the table (exact comparison).
int GetItemPieceCount(const std::u16string& key);

} // namespace Zuvo
