#include "tests/support/StoryMark.h"

#include "app/TextTools.h"
#include "hud/inventory/InventoryPanel.h"
#include "resources/Profile.h"
#include "scene/KeySceneBase.h"

#include <algorithm>
#include <string_view>

namespace testsupport {
namespace {

// Values of what the screen shows rather than of the story: the strip's state and slots (its items
// are counted apart), the hint button's meter, the journal's page, the window after a list, where
// the player is, the profile's checksum, the trophies' pop-ups to come and the hint's map of ways;
// and the flags that a remark was shown once, which a refusal writes.
constexpr std::u16string_view kNotStory[] = {
    u"INVENTORY_", u"HINT_PANEL_BTN_", u"JOURNAL_LAST_OPENED_", u"HIDEN_COMPLETE_WINDOW", u"CURENT_SCENE",
    u"CURRENT_KEY_SCENE_", u"zCRC32", u"ACIEVEMENTS_", u"HINT_GRAPH", u"BB_"};

bool OfStory(const std::u16string& key)
{
    return std::none_of(std::begin(kNotStory), std::end(kNotStory),
                        [&](std::u16string_view part) { return key.find(part) != std::u16string::npos; });
}

} // namespace

StoryMark StoryMark::Of(const Zuvo::KeySceneBase& location)
{
    StoryMark mark = OfValues();
    const Zuvo::InventoryPanel* strip = location.GetInventory();
    for (const std::u16string& key : strip->GetItemKeys())
        mark.items[key] = strip->GetItemCount(key);
    return mark;
}

StoryMark StoryMark::OfValues()
{
    StoryMark mark;
    const Zuvo::Profile::Values& values = Zuvo::Profile::GetInstance()->GetValues();
    for (const auto& [key, value] : values.integers)
        if (OfStory(key))
            mark.values[key] = Zuvo::WidenString(std::to_string(value));
    for (const auto& [key, value] : values.booleans)
        if (OfStory(key))
            mark.values[key] = value ? u"true" : u"false";
    for (const auto& [key, value] : values.strings)
        if (OfStory(key))
            mark.values[key] = value;
    return mark;
}

StoryMark StoryMark::Within(const std::u16string& prefix) const
{
    StoryMark mark;
    for (auto value = values.lower_bound(prefix); value != values.end() && value->first.starts_with(prefix); ++value)
        mark.values.insert(*value);
    return mark;
}

std::string StoryMark::Since(const StoryMark& before) const
{
    if (items != before.items)
        return "the strip changed";
    for (const auto& [key, value] : values)
        if (const auto was = before.values.find(key); was == before.values.end() || was->second != value)
            return Zuvo::NarrowString(key) + " = " + Zuvo::NarrowString(value);
    for (const auto& [key, value] : before.values)
        if (values.find(key) == values.end())
            return Zuvo::NarrowString(key) + " cleared";
    return {};
}

} // namespace testsupport
