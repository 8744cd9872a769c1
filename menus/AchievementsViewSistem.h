#pragma once
// The achievement pop-up view that every scene built from a description embeds: it records awards
// and opens the congratulation window of a pending achievement over its scene at the moment the
// award asked for.
//
// Stand-in until the achievements are built: every award makes a pop-up pending at once (no counts,
// no levels, nothing kept in the profile), and showing a pending pop-up takes it off the list
// without opening a window.

#include <vector>

namespace Zuvo {

class XmlScene;

class AchievementsViewSistem {
public:
    void SetScene(XmlScene* scene) { scene_ = scene; }
    XmlScene* GetScene() const { return scene_; }
    // Counts one step of the achievement (0..20) to be shown at the moment (1..6).
    void Award(int id, int moment);
    // Opens the first pending pop-up of the moment; false when none is pending.
    bool ShowPending(int moment);
    // The moment ShowPending was last asked about; 0 before.
    int GetLastMoment() const { return lastMoment_; }

private:
    struct Pending {
        int id;
        int moment;
    };

    XmlScene* scene_ = nullptr;
    std::vector<Pending> pending_;
    int lastMoment_ = 0;
};

} // namespace Zuvo
