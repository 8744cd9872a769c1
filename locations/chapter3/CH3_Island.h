#pragma once
// The island of the third chapter, where a raft is built on the shore and, once the girls' house
// burns and Françoise is taken along, is the only way off: the root liana ties the raft, the bamboo
// stick cut free of its weight poles it, and the escape mini-game leaves by it. The earth hides a
// mandrake whose smell can be caught; the door mini-game opens the path up to the girls' house. Its
// look is rebuilt from its profile keys at every visit; it keeps nothing of its own between visits.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class VaoDoors;

class CH3_Island : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH3-Island";
    static constexpr const char* kBambooCloseUp = "CH3-Island-BambooCU";
    static constexpr const char* kLumbersCloseUp = "CH3-Island-LumbersCU";
    static constexpr const char* kShovelCloseUp = "CH3-Island-ShovelCU";
    // The digging's timers: the earth opens, then three puffs of dust.
    enum Timer {
        kEarthOpenTimer = 0,
        kFirstDustTimer = 1,
        kSecondDustTimer = 2,
        kThirdDustTimer = 3,
    };

    CH3_Island(ZuvoAppBase* app, std::string backScene);

    // Whether the way up to the girls' house is open, as the exit zone is. Read with this scene's key
    // current.
    static bool GirlsHouseWayOpen();

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnTimer(int timerId) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;

    // ---- Story elements, each shown from its profile keys ----
    // The whole island, in the order its elements depend on one another.
    void Refresh(float fade);
    void ApplyPassageState();
    void ApplyRaftState(float fade);
    void ApplyFireState();
    void ApplyEarthState();
    // The close-ups, each only while it is the open one.
    void ApplyBambooCloseUpState(float fade);
    void ApplyLumbersCloseUpState(float fade);
    void ApplyShovelCloseUpState(float fade);

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    VaoDoors* GetDoor() const { return door_; }

private:
    void OnBambooCatcher(CloseUpLoaderBase& bamboo, const std::string& id, const std::u16string& held);
    void OnLumbersCatcher(CloseUpLoaderBase& lumbers, const std::string& id, const std::u16string& held);
    void OnShovelCatcher(CloseUpLoaderBase& shovel, const std::u16string& held);
    void OnSetOnRaft(const std::string& id, const std::u16string& held);
    void OnMandrakeSmell(const std::u16string& held);
    // The machete is kept after its first cut and used up by its second.
    void UseMachete(bool otherCutDone);
    void GiveMacheteBack();
    // Keeps an animation of a close-up inside the close-up's frame.
    static void ClipToFrame(CloseUpLoaderBase& closeUp, const char* id);
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    VaoDoors* door_ = nullptr; // owned by the scene
};

} // namespace Zuvo
