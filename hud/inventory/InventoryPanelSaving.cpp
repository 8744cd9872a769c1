// The inventory strip's profile keys: what is saved is the strip as it will be once its queued
// actions have run, so that a game left at any moment comes back with the same items.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "hud/inventory/InventoryItemImages.h"
#include "hud/inventory/InventoryItemKeys.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/inventory/ItemInInventory.h"
#include "scene/ZuvoScene.h"

#include <algorithm>

namespace Zuvo {
namespace {

constexpr char16_t kItemsCountKey[] = u"INVENTORY_ITEMS_COUNT";
constexpr char16_t kOpenKey[] = u"INVENTORY_IS_OPEN";
constexpr char16_t kScrollKey[] = u"INVENTORY_SCROLL_POS";
constexpr char16_t kCloseTimeKey[] = u"INVENTORY_CLOSE_TIME";

std::u16string PositionKey(int index)
{
    return WidenString(StrFormat("INVENTORY_POS_%d", index));
}

std::u16string PieceCountKey(const std::u16string& key)
{
    return StrFormatW(u"INVENTORY_ITEM_COUNTQQ_%s", key.c_str());
}

void ProjectArrival(std::vector<std::u16string>& names, std::map<std::u16string, int>& counts,
                    const std::u16string& key)
{
    if (std::find(names.begin(), names.end(), key) == names.end()) {
        names.push_back(key);
        counts[key] = 1;
    } else {
        ++counts[key];
    }
}

} // namespace

void InventoryPanel::SaveState()
{
    std::vector<std::u16string> names = order_;
    std::map<std::u16string, int> counts = pieceCounts_;
    // The item in its pick-up window has left the queue but not landed yet: it is saved as held.
    if (state_ == Arriving && arrivingItem_)
        ProjectArrival(names, counts, arrivingItem_->GetKey());
    for (const Action& action : actions_) {
        if (action.kind == Arrive) {
            ProjectArrival(names, counts, action.key);
        } else if (action.kind == Remove) {
            const auto found = std::find(names.begin(), names.end(), action.key);
            if (found != names.end()) {
                names.erase(found);
                counts.erase(action.key);
            }
        }
    }
    const int n = static_cast<int>(names.size());
    // The page the strip shows, kept full at the end; an item still flying in does not move it.
    int scroll = scrollIndex_;
    if (n <= kSlotsPerPage)
        scroll = 0;
    else if (scroll + kSlotsPerPage - 1 >= n)
        scroll = n - kSlotsPerPage;

    SetGlobalInt(kItemsCountKey, n);
    SetGlobalInt(kOpenKey, IsOpen() ? 1 : 0);
    SetGlobalInt(kScrollKey, scroll);
    SetGlobalInt(kCloseTimeKey, static_cast<int>(closeTimer_));
    for (int i = 0; i < n; ++i)
        SetGlobalString(PositionKey(i), names[static_cast<size_t>(i)]);
    SaveItemCounts(counts);
}

void InventoryPanel::SaveItemCounts(const std::map<std::u16string, int>& counts)
{
    for (const auto& [key, count] : counts)
        SetGlobalInt(PieceCountKey(key), count);
}

void InventoryPanel::LoadState()
{
    const int n = GetGlobalInt(kItemsCountKey, 0);
    const bool open = GetGlobalInt(kOpenKey, 0) != 0;
    const int scroll = GetGlobalInt(kScrollKey, 0);
    closeTimer_ = static_cast<float>(GetGlobalInt(kCloseTimeKey, 0));
    std::vector<std::u16string> keys;
    for (int i = 0; i < n; ++i)
        keys.push_back(GetGlobalString(PositionKey(i), kNothing));
    RebuildStrip(keys);
    if (open)
        SnapOpen();
    ScrollTo(scroll);
    LoadItemCounts();
}

void InventoryPanel::LoadItemCounts()
{
    pieceCounts_.clear();
    for (const std::u16string& key : order_)
        pieceCounts_.emplace(key, GetGlobalInt(PieceCountKey(key), 0));
}

void InventoryPanel::RebuildStrip(const std::vector<std::u16string>& keys)
{
    if (!order_.empty())
        return;
    const FPoint size = GetItemSmallSize(u"");
    for (size_t i = 0; i < keys.size(); ++i) {
        auto* item = new ItemInInventory(scene, this, keys[i]);
        item->SetSize(size);
        item->SetPos(kFirstSlotX + static_cast<float>(i) * kSlotPitch, RowLineY(y));
        item->SetImage(ItemImageIdOrEmpty(keys[i]), 0);
        const FPoint at = itemRow_->WorldToLocal(item->x, item->y);
        item->AttachTo(itemRow_, false, true, true, true, at.x, at.y);
        scene->AddToRender(item, ZuvoScene::kHudLayer);
        item->SetInStrip();
        AppendStripItem(keys[i], item);
    }
}

} // namespace Zuvo
