#pragma once
// The achievement recorder that every scene built from a description embeds: it counts awards in the
// player's shared record (save slot 2), queues the pop-up of a level reached for one of six show
// moments (in the current game slot) and opens the queued pop-ups over its scene when their moment
// comes, one after another.

#include "menus/achievements/AchievementTable.h"
#include "menus/achievements/AchievementsCongratulationLst.h"

#include <string>
#include <vector>

namespace Zuvo {

class XmlScene;

class AchievementsViewSistem : public AchievementsCongratulationLst {
public:
    // Show moments.
    static constexpr int kMomentAtOnce = 1;
    static constexpr int kMomentNextScene = 2;
    static constexpr int kMomentMonologueEnd = 3;
    static constexpr int kMomentScene = 4;
    static constexpr int kMomentMenu = 5;
    static constexpr int kMomentOtherScene = 6;

    void SetScene(XmlScene* scene) { scene_ = scene; }
    XmlScene* GetScene() const { return scene_; }

    // Counts one award of the achievement (0..20); a count that reaches a level queues its pop-up for
    // the moment (1..6); moment-1 pop-ups open at once. The last award missing earns achievement 2.
    void Award(int id, int moment);
    // Opens the first pop-up queued for the moment; false when none is.
    bool ShowPending(int moment);
    // +1 on the achievement's count in save slot 2; true, with the count, when the count is a row of
    // the table. False, with nothing counted, when slot 2 cannot be made current.
    static bool AddProgress(const std::vector<AchievementLevel>& table, int id, int* threshold);
    // The moment ShowPending was last asked about; 0 before.
    int GetLastMoment() const { return lastMoment_; }

    // The pop-ups of the last moment follow one another.
    void OnCongratulationClosed() override;

    // The profile keys of an achievement's queued pop-up in the game slot: its moment (0 for none)
    // and its level.
    static std::u16string PendingMomentKey(int id);
    static std::u16string PendingLevelKey(int id);

private:
    XmlScene* scene_ = nullptr;
    int lastMoment_ = 0;
};

} // namespace Zuvo
