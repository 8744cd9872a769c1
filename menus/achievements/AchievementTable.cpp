/*
 * A fixed table indexed by achievement id gives each achievement's text keys, icon names and
 * number of levels, and each level index maps to the shared thresholds 1, 3, 5 and 10. The public
 * getters look ids up with a bounds check and clamp levels into range. Progress counts are global
 * integers keyed by id and read in whatever save slot is current, except in the all-earned check,
 * which runs inside the shared record slot.
 */
#include "menus/achievements/AchievementTable.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "app/UserAccounts.h"

#include <algorithm>
#include <array>

namespace Zuvo {
namespace {

// The index is the level: level 2 is reached at a count of 5.
constexpr std::array<int, 4> kLevelThresholds = {1, 3, 5, 10};
constexpr int kMostLevels = static_cast<int>(kLevelThresholds.size());

// Only the first `levels` entries of each array are filled; a one-level achievement leaves the
// other three null.
struct Achievement {
    // One entry, or one per level for the counting achievements.
    std::array<const char16_t*, 4> textKeys;
    std::array<const char16_t*, 4> icons;
    int levels;
};

const std::array<Achievement, kAchievementCount> kAchievements = {{
    {{u"TT_ACHIEVE_TAKEN_ALL_FLACONS"}, {u"box"}, 1},
    {{u"TT_ACHIEVE_COMPLETE_SE"}, {u"hat"}, 1},
    {{u"TT_ACHIEVE_COLLECTED_ALL_ACHIEVEMENTS"}, {u"cup"}, 1},
    {{u"TT_ACHIEVE_COMPLETE_CE"}, {u"postcard"}, 1},
    {{u"TT_ACHIEVE_COMPLETE_HIDEN_WITHOUT_HINT_1", u"TT_ACHIEVE_COMPLETE_HIDEN_WITHOUT_HINT_3",
      u"TT_ACHIEVE_COMPLETE_HIDEN_WITHOUT_HINT_5", u"TT_ACHIEVE_COMPLETE_HIDEN_WITHOUT_HINT_10"},
     {u"weights1", u"weights2", u"weights3", u"weights4"},
     4},
    {{u"TT_ACHIEVE_COMPLETE_GAME"}, {u"folder"}, 1},
    {{u"TT_ACHIEVE_COMPLETE_MG_WITHOUT_HINT_1", u"TT_ACHIEVE_COMPLETE_MG_WITHOUT_HINT_3",
      u"TT_ACHIEVE_COMPLETE_MG_WITHOUT_HINT_5", u"TT_ACHIEVE_COMPLETE_MG_WITHOUT_HINT_10"},
     {u"statuette1", u"statuette2", u"statuette3", u"statuette4"},
     4},
    {{u"TT_ACHIEVE_DEFEATED_CHOLERA"}, {u"mask"}, 1},
    {{u"TT_ACHIEVE_VISITED_ALL_LOCATIONS"}, {u"map"}, 1},
    {{u"TT_ACHIEVE_YOU_NOBLEMAN"}, {u"pattent"}, 1},
    {{u"TT_ACHIEVE_CREATED_FIRST_PERFUME"}, {u"botlle"}, 1},
    {{u"TT_ACHIEVE_COMPILED_FIVE_ELIXIRS"}, {u"bottlewithcrown"}, 1},
    {{u"TT_ACHIEVE_LEFT_PARIS"}, {u"versale"}, 1},
    {{u"TT_ACHIEVE_FOUND_VALERIE"}, {u"jewerly"}, 1},
    {{u"TT_ACHIEVE_FOUND_ANTOINETTE"}, {u"fan"}, 1},
    {{u"TT_ACHIEVE_LEARN_SECRET_KEEPER"}, {u"wig"}, 1},
    {{u"TT_ACHIEVE_LEARN_SECRET_GASTON"}, {u"portrait"}, 1},
    {{u"TT_ACHIEVE_HELPED_JACQUE_FRUA"}, {u"operticket"}, 1},
    {{u"TT_ACHIEVE_FIND_MISSING_GIRL"}, {u"cap"}, 1},
    {{u"TT_ACHIEVE_TAKEN_ALCHEMIST_SET"}, {u"cetcher"}, 1},
    {{u"TT_ACHIEVE_COLLECTED_ALL_HIDDEN_ITEMS"}, {u"cube"}, 1},
}};

// The entry of the level; out-of-range levels take the nearest one the achievement has.
int EntryOf(const Achievement& achievement, int level)
{
    // Clamping keeps a one-level achievement on entry 0, so its null entries are never read: level
    // 3 of id 0 still gives entry 0.
    return std::clamp(level, 0, achievement.levels - 1);
}

const Achievement* Find(int id)
{
    // An out-of-range id gives null, which the text and image getters turn into an empty string.
    return id >= 0 && id < kAchievementCount ? &kAchievements[static_cast<size_t>(id)] : nullptr;
}

} // namespace

void BuildAchievementLevels(std::vector<AchievementLevel>& table)
{
    table.clear();
    // Rows follow id order, one per level, so id 4 adds (4,1), (4,3), (4,5) and (4,10).
    for (int id = 0; id < kAchievementCount; ++id)
        for (int level = 0; level < kAchievements[static_cast<size_t>(id)].levels; ++level)
            table.push_back({id, kLevelThresholds[static_cast<size_t>(level)]});
}

int LevelOfThreshold(int threshold)
{
    for (int level = 0; level < kMostLevels; ++level)
        if (kLevelThresholds[static_cast<size_t>(level)] == threshold)
            return level;
    return -1;
}

std::u16string AchievementCountKey(int id)
{
    return StrFormatW(u"Achieve-%03d", id);
}

int GetAchievementProgress(int id)
{
    // An unset key reads as 0, meaning never awarded.
    return GetGlobalInt(AchievementCountKey(id), 0);
}

bool AreAllAchievementsEarned()
{
    // Set true only inside the callback run for the shared record slot, then cleared by any
    // achievement not yet earned.
    bool earned = false;
    InSaveSlot(kSharedRecordSlot, [&] {
        earned = true;
        for (int id = 0; id < kAchievementCount; ++id) {
            if (id == kAllAchievementsAchievement)
                continue;
            const int count = GetAchievementProgress(id);
            // The counting pair need the top threshold, 10; every other achievement needs only a
            // nonzero count.
            const bool counting = id == kHiddenObjectsAchievement || id == kMiniGamesAchievement;
            if (count == 0 || (counting && count < kLevelThresholds.back()))
                earned = false;
        }
    });
    return earned;
}

std::u16string GetAchievementTextKey(int id, int level)
{
    const Achievement* achievement = Find(id);
    return achievement ? achievement->textKeys[static_cast<size_t>(EntryOf(*achievement, level))] : u"";
}

std::u16string GetAchievementBigImage(int id, int level)
{
    const Achievement* achievement = Find(id);
    if (!achievement)
        return u"";
    // Id 4 at level 1 gives IMAGE_achieve_weights2_big_f.
    return std::u16string(u"IMAGE_achieve_") + achievement->icons[static_cast<size_t>(EntryOf(*achievement, level))] +
           u"_big_f";
}

} // namespace Zuvo
