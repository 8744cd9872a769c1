#pragma once
// The nobles' quarter: the stranger's video at the gate on the first visit and the figurine it
// leaves, the statue of the horse (horseshoe, rivets, the lid with its note and the winder), the
// musketeer's statue (cloak and sword), and Antoinette's house door and the gate towards
// Versailles, each opened for good by its mini-game. Its look is rebuilt from its profile keys at
// every visit.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;
class VaoDoors;

class CH1_NobleQuarter : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH1-NobleQuarter";
    static constexpr const char* kStatueCloseUp = "CH1-NobleQuarter-StatueCU";
    static constexpr const char* kSwordCloseUp = "CH1-NobleQuarter-SwordCU";
    static constexpr const char* kNoteCloseUp = "CH1-NobleQuarter-StatueCUnote";
    static constexpr int kGastonCutScene = 0;
    // The turn of the musketeer's hand once the cloak lies on him, in degrees.
    static constexpr float kLoweredSwordAngle = 27.0f;

    // The scene timers of the two statues' actions.
    enum Timer { kCloakTimer = 3, kRivetsTimer = 4 };

    CH1_NobleQuarter(ZuvoAppBase* app, std::string backScene);

    // Whether the way into Antoinette's house, and the way to Versailles, leads on: once the way's
    // mini-game is won. Read with this scene's key current.
    static bool HouseWayOpen();
    static bool GateWayOpen();

    // ---- The location ----
    void OnTimer(int timerId) override;
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;

    // ---- The stranger's video ----
    void OnMovieFinished(MovieObj* movie) override;
    void OnMonologBegin(int id) override;
    void OnMonologClosing(int id) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplyHouseState();
    void ApplyGateState();
    void ApplyFigureState();
    void ApplyStatueState(float fade, bool announce);
    void ApplySwordState(float fade, bool announce);

    VaoDoors* GetHouseDoor() const { return houseDoor_; }
    VaoDoors* GetGateDoor() const { return gateDoor_; }
    CutSceneMonolog* GetCutScene() const { return cutScene_; }
    BaseGameObj* GetSwordHand() const { return swordHand_; }

private:
    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    void StartGastonCutScene();
    void OnStatueAction(const std::u16string& held);
    void OnSwordAction(const std::u16string& held);
    void OnRivetsTimer();
    static void HideRivetHoles(CloseUpLoaderBase& statue, float fade);
    // The sword close-up's hand turns about the statue's shoulder and stays inside the close-up.
    void TakeSwordHand(CloseUpLoaderBase* closeUp);
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    VaoDoors* houseDoor_ = nullptr;       // owned by the scene
    VaoDoors* gateDoor_ = nullptr;        // owned by the scene
    CutSceneMonolog* cutScene_ = nullptr; // owned by the scene; it removes itself at its end
    BaseGameObj* swordHand_ = nullptr;    // owned by the sword close-up, while it is open
};

} // namespace Zuvo
