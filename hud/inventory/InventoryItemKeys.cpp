/*
 * Turns an item key into the other names and numbers the inventory needs: the key inside a scene
 * object id, the caption's text key and text, the strip picture size and the piece count. Captions
 * go through the string table held by InventoryItemImages, so they fall back to placeholder text
 * until that table is given.
 */
#include "hud/inventory/InventoryItemKeys.h"

#include "app/StringManager.h"
#include "app/TextTools.h"
#include "hud/inventory/InventoryItemImages.h"

#include <utility>

namespace Zuvo {
namespace {

constexpr char kObjectPrefix[] = "inv_";
constexpr char kObjectSuffix[] = "_o";
constexpr size_t kPrefixLength = 4;
constexpr size_t kSuffixLength = 2;
constexpr float kSmallSide = 54.0f;

// Keys whose item is complete only after several pickups; a key missing here counts as one piece.
constexpr std::pair<const char16_t*, int> kPieceCounts[] = {
    {u"CH2-COINS", 3},      {u"CH1-JEWEL", 3},  {u"CH1-GLASSES", 2}, {u"CH2-NIGHTINGALE", 2}, {u"CH1-SWORD", 2},
    {u"CH3-WEIGHT", 2},     {u"CE-MERMAID", 2}, {u"CH2-TOWERS", 2},  {u"CE-CRYSTAL", 2},
};

} // namespace

std::u16string ObjectNameToItemName(const std::string& objectId)
{
    // Both marks may stand anywhere, as the scene descriptions were written; only a real
    // "inv_..._o" name is long enough to cut.
    if (objectId.find(kObjectPrefix) == std::string::npos || objectId.find(kObjectSuffix) == std::string::npos ||
        objectId.size() < kPrefixLength + kSuffixLength)
        return WidenString(objectId);
    // Cuts the first four and the last two characters, so "inv_CH1-SWORD_o" gives "CH1-SWORD".
    return WidenString(objectId.substr(kPrefixLength, objectId.size() - kPrefixLength - kSuffixLength));
}

std::u16string ItemHintTextKey(const std::u16string& key)
{
    return u"INV_HINT_" + key;
}

std::u16string ItemCaptionText(const std::u16string& key)
{
    const std::u16string textKey = ItemHintTextKey(key);
    if (StringTableHasKey(textKey))
        return GetInventoryStringTable()->GetString(textKey);
    return u"Not txt " + key;
}

FPoint GetItemSmallSize(const std::u16string&)
{
    return {kSmallSide, kSmallSide};
}

int GetItemPieceCount(const std::u16string& key)
{
    for (const auto& [name, pieces] : kPieceCounts)
        if (key == name)
            return pieces;
    return 1;
}

} // namespace Zuvo
