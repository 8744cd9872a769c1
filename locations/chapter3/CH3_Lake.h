#pragma once
// The lake of the third chapter, the shore from which the island is reached: the frog stone that
// takes the crown and gives the arrow from its mouth, the shoal with the chest plate and the weight
// that the fishing rod reels in, and the raft far out that the bow pulls in, whose rope ladder is
// taken and whose plank is set before it carries the player across. A butterfly on the shore flies
// away from the pointer. Its look is rebuilt from its profile keys at every visit; it keeps nothing
// of its own between visits.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;

class CH3_Lake : public KeySceneBase {
public:
    class ButterflyListener;

    static constexpr const char* kSceneKey = "CH3-Lake";
    static constexpr const char* kFrogCloseUp = "CH3-Lake-FrogCU";
    static constexpr const char* kRaftCloseUp = "CH3-Lake-RaftCU";
    static constexpr const char* kShoalCloseUp = "CH3-Lake-ShoalCU";
    static constexpr const char* kButterflyZoneId = "CH3-Lake_butterfly-zone";
    static constexpr int kRaftMonolog = 0;
    enum Timer {
        // The frog opens its mouth a moment after the crown is set.
        kFrogMouthTimer = 0,
        // The raft's plank has settled: the scene takes the pointer again.
        kPlankSettledTimer = 1,
    };

    CH3_Lake(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnTimer(int timerId) override;
    void OnVaoFinished(VertexAnimObj* animation) override;

    // ---- The raft pulled in: its movie under a cut-scene ----
    void OnMovieFinished(MovieObj* movie) override;
    void OnLineEnd(int id, int line) override;
    void OnMonologEnd(int id) override;

    // ---- Story elements, each shown from its profile keys ----
    // The whole shore: frog, raft, shoal and the ways on.
    void Refresh();
    // The close-ups, each only while it is the open one.
    void ApplyFrogCloseUpState(float fade);
    void ApplyRaftCloseUpState(float fade);
    void ApplyShoalCloseUpState();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    CutSceneMonolog* GetMonolog() const { return monolog_; }

private:
    void OnBowCatcher(const std::u16string& held);
    void OnFrogCatcher(const std::string& id, const std::u16string& held);
    void OnRaftCatcher(const std::string& id, const std::u16string& held);
    void OnShoalCatcher(const std::string& id, const std::u16string& held);
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    CutSceneMonolog* monolog_ = nullptr; // owned by the scene; removes itself when done
};

} // namespace Zuvo
