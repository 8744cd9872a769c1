/*
 * Scans the item picture folder once, registers each PNG as an image resource, and learns from the
 * file names which item keys have pictures and which sizes exist. Everything learnt lives in one
 * function-local ItemPictures record. LoadInventoryItemImages fills it through the folder
 * enumeration callback, and the id, size and key queries below only read it. Before a load, and
 * after ForgetInventoryItemImages resets it, they see empty suffixes, no keys and size 0. The
 * suffixes used to build picture ids are the smallest and largest sizes found, written as decimal
 * text.
 */
#include "hud/inventory/InventoryItemImages.h"

#include "app/Folders.h"
#include "app/KMiscTools.h"
#include "app/StringManager.h"
#include "app/TextTools.h"
#include "platform/FileSystem.h"
#include "platform/PathResolver.h"
#include "resources/ResourceManager.h"

#include <algorithm>
#include <limits>

namespace Zuvo {
namespace {

constexpr char16_t kResourceGroup[] = u"InvItems";
constexpr char16_t kEmptyKey[] = u"EMPTY";
constexpr char16_t kDefaultSmallSuffix[] = u"64";
constexpr char16_t kDefaultLargeSuffix[] = u"128";
// The digits of 128 and 64 as met walking backwards: the size digits end there.
constexpr char16_t kLargeDigitsBackwards[] = u"821";
constexpr char16_t kSmallDigitsBackwards[] = u"46";

// State shared by every function here; sizes of 0 mean no picture has been read yet.
struct ItemPictures {
    std::u16string folder;
    std::u16string smallSuffix;
    std::u16string largeSuffix;
    std::vector<std::u16string> keys;
    int smallestSize = 0;
    int largestSize = 0;
    ResourceManager* resources = nullptr;
    StringManager* strings = nullptr;
};

ItemPictures& Pictures()
{
    // Built on first call and kept for the process, so the enumeration callback, which is given a
    // null context here, can still reach it.
    static ItemPictures pictures;
    return pictures;
}

// The size digits at the end of the base name, walking back over everything else until 128 or 64
// has been read.
std::u16string SizeDigits(const std::u16string& base)
{
    // Non-digits are skipped rather than ending the walk. For "CH1-GLASSES64" the walk reads 4
    // then 6, matches "46" and stops, and the reversal gives "64". A name with neither size keeps
    // collecting every digit in it.
    std::u16string collected;
    for (auto it = base.rbegin(); it != base.rend(); ++it) {
        if (*it >= u'0' && *it <= u'9')
            collected += *it;
        if (collected == kLargeDigitsBackwards || collected == kSmallDigitsBackwards)
            break;
    }
    std::reverse(collected.begin(), collected.end());
    return collected;
}

// A name of many digits reads as the largest number rather than overflowing.
int ParseSize(const std::u16string& digits)
{
    // The check runs before the multiply: size * 10 + value would pass the largest int exactly
    // when size > (max - value) / 10. So "128" reads 1, 12, 128, while a very long run of digits
    // returns max.
    constexpr int kLargest = std::numeric_limits<int>::max();
    int size = 0;
    for (char16_t digit : digits) {
        const int value = digit - u'0';
        if (size > (kLargest - value) / 10)
            return kLargest;
        size = size * 10 + value;
    }
    return size;
}

bool RegisterInventoryItemImage(const char16_t* name, bool isFolder, void*)
{
    const std::u16string fileName = name;
    // Folders, the two directory entries and files whose upper-cased extension is not PNG are
    // ignored.
    if (isFolder || fileName == u"." || fileName == u"..")
        return true;
    if (StringToUpperW(GetFileExtensionW(fileName)) != u"PNG")
        return true;
    ItemPictures& pictures = Pictures();
    // The name is upper-cased, so "ch1-glasses64.png" is registered as IMAGE_CH1-GLASSES64 but
    // loaded from the file name as listed.
    const std::u16string base = StringToUpperW(GetFileNameW(true, fileName));
    pictures.resources->AddImageResInfoToCurrentResGroup(u"IMAGE_" + base, pictures.folder + fileName);

    const std::u16string digits = SizeDigits(base);
    // The key is the base with as many trailing characters cut as digits were collected; min keeps
    // substr in range when every character was a digit.
    const std::u16string key = base.substr(0, base.size() - std::min(digits.size(), base.size()));
    if (std::find(pictures.keys.begin(), pictures.keys.end(), key) == pictures.keys.end())
        pictures.keys.push_back(key);
    const int size = ParseSize(digits);
    // The first picture seeds both bounds, and min and max then widen them, so a 64 and a 128 give
    // 64 and 128 whatever the listing order.
    if (pictures.smallestSize == 0)
        pictures.smallestSize = size;
    if (pictures.largestSize == 0)
        pictures.largestSize = size;
    pictures.smallestSize = std::min(pictures.smallestSize, size);
    pictures.largestSize = std::max(pictures.largestSize, size);
    return true;
}

std::u16string SuffixOf(int size, const char16_t* fallback)
{
    // With no picture read the size is 0 and the fixed suffix is used, so ids still end in 64 and
    // 128.
    return size == 0 ? std::u16string(fallback) : WidenString(std::to_string(size));
}

const std::u16string& PictureKey(const std::u16string& key)
{
    // Returns either the caller's string or a static copy of "EMPTY", so the reference must be
    // used before the argument goes away; the callers below use it at once.
    static const std::u16string empty = kEmptyKey;
    return HasItemImage(key) ? key : empty;
}

} // namespace

bool LoadInventoryItemImages(ResourceManager* resources, const std::u16string& folder, StringManager* strings)
{
    ItemPictures& pictures = Pictures();
    pictures.resources = resources;
    pictures.folder = folder;
    pictures.strings = strings;
    // The managers and folder are stored before this check, so the string table is usable even
    // when the folder is missing; the earlier keys and sizes are then left as they were.
    if (!resources || !platform::PathExists(platform::PathFromWide(folder)))
        return false;
    pictures.smallestSize = 0;
    pictures.largestSize = 0;
    pictures.keys.clear();
    resources->SetCurrentGroup(kResourceGroup);
    // Every entry goes through RegisterInventoryItemImage, which adds its resources to the group
    // made current just above.
    KMiscTools::enumerateFolderW(folder.c_str(), RegisterInventoryItemImage, nullptr);
    pictures.smallSuffix = SuffixOf(pictures.smallestSize, kDefaultSmallSuffix);
    pictures.largeSuffix = SuffixOf(pictures.largestSize, kDefaultLargeSuffix);
    return true;
}

std::string ItemImageId(const std::u16string& key)
{
    return NarrowString(u"IMAGE_" + key + Pictures().smallSuffix);
}

std::string ItemLargeImageId(const std::u16string& key)
{
    return NarrowString(u"IMAGE_" + key + Pictures().largeSuffix);
}

std::string ItemImageIdOrEmpty(const std::u16string& key)
{
    return ItemImageId(PictureKey(key));
}

std::string ItemLargeImageIdOrEmpty(const std::u16string& key)
{
    return ItemLargeImageId(PictureKey(key));
}

FPoint GetItemLargeSize(const std::u16string&)
{
    // The key is not consulted: every held item is a square of the largest size met, 0 by 0 before
    // a load.
    const auto side = static_cast<float>(Pictures().largestSize);
    return {side, side};
}

bool HasItemImage(const std::u16string& key)
{
    const std::vector<std::u16string>& keys = Pictures().keys;
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool StringTableHasKey(const std::u16string& textKey)
{
    return Pictures().strings && Pictures().strings->HasString(textKey);
}

void ForgetInventoryItemImages()
{
    // Assigning a fresh record clears the managers, keys, sizes and both suffixes together.
    Pictures() = ItemPictures{};
}

StringManager* GetInventoryStringTable()
{
    return Pictures().strings;
}

const std::vector<std::u16string>& GetItemImageKeys()
{
    return Pictures().keys;
}

const std::u16string& GetSmallImageSuffix()
{
    return Pictures().smallSuffix;
}

const std::u16string& GetLargeImageSuffix()
{
    return Pictures().largeSuffix;
}

} // namespace Zuvo
