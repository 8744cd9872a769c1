/*
 * Counts achievement awards and turns those that reach a level into queued pop-ups. Award adds one
 * to the count through AddProgress, which works in the shared record slot. When the count hits a
 * row of the level table, Award stores the show moment and the level under the two pending keys in
 * the current slot. ShowPending then opens at most one AchievementsCongratulation per call for a
 * given moment. Each closed pop-up asks for the same moment again, so the queue empties one pop-up
 * at a time.
 */
#include "menus/AchievementsViewSistem.h"

#include "app/Log.h"
#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "app/UserAccounts.h"
#include "menus/achievements/AchievementsCongratulation.h"
#include "scene/XmlScene.h"

#include <algorithm>

namespace Zuvo {
namespace {

const std::vector<AchievementLevel>& Levels()
{
    // Built once, on the first call, and shared by every later Award.
    static const std::vector<AchievementLevel> table = [] {
        std::vector<AchievementLevel> built;
        BuildAchievementLevels(built);
        return built;
    }();
    return table;
}

} // namespace

std::u16string AchievementsViewSistem::PendingMomentKey(int id)
{
    return StrFormatW(u"ACIEVEMENTS_NEED_SHOW_CONGRATULATION_WND_STATE%d", id);
}

std::u16string AchievementsViewSistem::PendingLevelKey(int id)
{
    return StrFormatW(u"ACIEVEMENTS_NEED_SHOW_CONGRATULATION_WND_COUNTER_%d", id);
}

bool AchievementsViewSistem::AddProgress(const std::vector<AchievementLevel>& table, int id, int* threshold)
{
    int count = 0;
    const bool counted = InSaveSlot(kSharedRecordSlot, [&] {
        count = GetAchievementProgress(id) + 1;
        SetGlobalInt(AchievementCountKey(id), count);
    });
    if (!counted) {
        logMessage("Achievements: the award of %d was not counted: the shared record could not be opened", id);
        return false;
    }
    // Only an exact row matches: with a level at count 3, the third award returns true and the
    // fourth returns false.
    const bool reached = std::find(table.begin(), table.end(), AchievementLevel{id, count}) != table.end();
    if (reached && threshold)
        *threshold = count;
    return reached;
}

void AchievementsViewSistem::Award(int id, int moment)
{
    if (scene_) {
        scene_->ResetPopupCountdown();
        if (moment == kMomentOtherScene)
            scene_->DisableKind6Popups();
    }
    int threshold = 0;
    if (AddProgress(Levels(), id, &threshold)) {
        SetGlobalInt(PendingMomentKey(id), moment);
        SetGlobalInt(PendingLevelKey(id), LevelOfThreshold(threshold));
        // This also makes the at-once moment the last one asked, so pop-ups opened after a close
        // chain on at-once entries.
        ShowPending(kMomentAtOnce);
    }
    int allCount = 0;
    InSaveSlot(kSharedRecordSlot, [&] { allCount = GetAchievementProgress(kAllAchievementsAchievement); });
    // The all-achievements award is made once: its recursive Award raises that count to 1, so this
    // test fails on the way back.
    if (allCount == 0 && AreAllAchievementsEarned())
        Award(kAllAchievementsAchievement, kMomentScene);
}

bool AchievementsViewSistem::ShowPending(int moment)
{
    lastMoment_ = moment;
    if (!scene_)
        return false;
    for (int id = 0; id < kAchievementCount; ++id) {
        if (GetGlobalInt(PendingMomentKey(id), 0) != moment)
            continue;
        new AchievementsCongratulation(scene_, id, GetGlobalInt(PendingLevelKey(id), 0), this);
        // Clearing the moment after opening keeps the same entry from reopening when the closed
        // pop-up asks again.
        SetGlobalInt(PendingMomentKey(id), 0);
        return true;
    }
    return false;
}

void AchievementsViewSistem::OnCongratulationClosed()
{
    ShowPending(lastMoment_);
}

} // namespace Zuvo
