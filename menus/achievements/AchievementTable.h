#pragma once
// The game's 21 achievements (ids 0 to 20): which counts reach a level (ids 4 and 6 count up through
// four levels, the others are earned once, 27 trophies in all), their texts and pop-up pictures by
// level, and their counts, which belong to the player and live in save slot 2.

#include <string>
#include <vector>

namespace Zuvo {

constexpr int kAchievementCount = 21;
// The save slot of the shared record: the counts of every achievement.
constexpr int kSharedRecordSlot = 2;
// The two achievements that count up through levels, and the one earned by earning all the others.
constexpr int kHiddenObjectsAchievement = 4;
constexpr int kMiniGamesAchievement = 6;
constexpr int kAllAchievementsAchievement = 2;

struct AchievementLevel {
    int id;
    int threshold;

    friend bool operator==(const AchievementLevel&, const AchievementLevel&) = default;
};

// The 27 rows (id, count that reaches a level) in the order the table lists them.
void BuildAchievementLevels(std::vector<AchievementLevel>& table);
// 1 -> 0, 3 -> 1, 5 -> 2, 10 -> 3; -1 for a count that is no threshold.
int LevelOfThreshold(int threshold);

// "Achieve-%03d": how often the achievement was awarded.
std::u16string AchievementCountKey(int id);
// The count in the current save slot (the trophy room reads it with slot 2 current).
int GetAchievementProgress(int id);
// Every achievement but the one for all of them has a count, the two counting ones of at least 10;
// read in save slot 2.
bool AreAllAchievementsEarned();

std::u16string GetAchievementTextKey(int id, int level);
// "IMAGE_achieve_" + the icon of the id (and level) + "_big_f".
std::u16string GetAchievementBigImage(int id, int level);

} // namespace Zuvo
