#pragma once
// The Ardenne forest, where the stable's ride ends: a boar on the road that acorns at its tree chase
// off in a cut-scene, freeing the way to the lake and the chest; the broken bow mended from a cord, an
// arrow piece and an arrow; the resin tree burnt with a torch for its resin; the hive smoked out with
// the fire potion for the altar key; the chest whose plate opens its mini-game and whose win holds
// the crown; and the leaves' and the needles' smells. Its look is rebuilt from its profile keys at
// every visit; it keeps nothing of its own between visits.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;

class CH3_ArdenneForest : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH3-ArdenneForest";
    static constexpr const char* kBowCloseUp = "CH3-ArdenneForest-BowCU";
    static constexpr const char* kResinCloseUp = "CH3-ArdenneForest-ResinCU";
    static constexpr const char* kHiveCloseUp = "CH3-ArdenneForest-HiveCU";
    static constexpr const char* kChestCloseUp = "CH3-ArdenneForest-ChestCU";
    static constexpr int kBoarCutScene = 0;
    // The second smell is offered again a while after the first was caught.
    static constexpr int kSecondSmellTimer = 1;

    CH3_ArdenneForest(ZuvoAppBase* app, std::string backScene);

    // Whether the way into the chest's game is open (its code holds it, not an exit zone). Read with
    // this scene's key current.
    static bool ChestWayOpen();

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnTimer(int timerId) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnImagePlayerFinished(ImagePlayer* player) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;

    // ---- The boar's cut-scene ----
    void OnMovieFinished(MovieObj* movie) override;
    void OnMonologBegin(int id) override;
    void OnMonologClosing(int id) override;

    // ---- Story elements, each shown from its profile keys ----
    // "announce" only from the opening of the element's close-up: its remark then shows.
    void ApplyBowState(float fade, bool announce);
    void ApplyResinState(float fade, bool announce);
    void ApplyHiveState(bool announce);
    void ApplyBoarState(float fade);
    void ApplyChestState(float fade, bool announce);
    void ApplySmellState();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    CutSceneMonolog* GetMonolog() const { return monolog_; }

private:
    void OnBoarClick(const std::u16string& held);
    void OnBoarTreeClick(const std::u16string& held);
    void OnSmellClick(bool leaves);
    void OnBowCatcher(const std::u16string& firstHeld);
    void OnResinTreeCatcher(const std::u16string& held);
    void OnBeesCatcher(const std::u16string& held);
    void OnChestPlateCatcher(const std::u16string& held);
    void StartBoarCutScene();
    // The chest close-up opens as a player's click on its opener would open it.
    void OpenChestByItself();
    void StopParticles(const char* id, bool now);
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    CutSceneMonolog* monolog_ = nullptr; // removes itself when done
};

} // namespace Zuvo
