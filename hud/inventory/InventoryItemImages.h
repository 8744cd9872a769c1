#pragma once
// The inventory item pictures: one PNG per item and size below "Res/images/InvItems/", named key +
// size digits ("CH1-GLASSES64.png"), registered at start-up as image resources "IMAGE_" + name, and
// the picture ids and sizes the inventory derives from what the folder held.

#include "gfx/FPoint.h"

#include <string>
#include <vector>

namespace Zuvo {

class ResourceManager;
class StringManager;

// Registers every picture of the folder in the resource group "InvItems" (loaded on first use) and
// learns the smallest and largest size; false when the folder does not exist.
bool LoadInventoryItemImages(ResourceManager* resources, const std::u16string& folder, StringManager* strings);
// Forgets the managers given there, for the application that goes away before the process does.
void ForgetInventoryItemImages();

// "IMAGE_" + key + the small or the large size suffix.
std::string ItemImageId(const std::u16string& key);
std::string ItemLargeImageId(const std::u16string& key);
// The same, with "EMPTY" in place of a key that has no picture of its own.
std::string ItemImageIdOrEmpty(const std::u16string& key);
std::string ItemLargeImageIdOrEmpty(const std::u16string& key);
// The held item's size: the largest picture size met, for every key.
FPoint GetItemLargeSize(const std::u16string& key);
bool HasItemImage(const std::u16string& key);
// Whether the string table given at start-up holds the key; false before start-up.
bool StringTableHasKey(const std::u16string& textKey);
StringManager* GetInventoryStringTable();

// The keys with a picture, in listing order, each once; the suffixes and sizes learnt.
const std::vector<std::u16string>& GetItemImageKeys();
const std::u16string& GetSmallImageSuffix();
const std::u16string& GetLargeImageSuffix();

} // namespace Zuvo
