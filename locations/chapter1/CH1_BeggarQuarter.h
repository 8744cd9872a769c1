#pragma once
// The beggars' quarter: the bowl of clay with the toy ship, the town clock whose hands open the gate
// to Notre-Dame, the corroded lock of the workshop door, the fly smell, the stranger on the bridge on
// the way to the port, and the stall's hidden-object scene, played once before the clock is solved
// and once after. Its look is rebuilt from its profile keys at every visit.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;
class VaoDoors;

class CH1_BeggarQuarter : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH1-BeggarQuarter";
    static constexpr const char* kBowlCloseUp = "CH1-BeggarQuarter-BowlClayCU";
    static constexpr const char* kClockCloseUp = "CH1-BeggarQuarter-ClockCU";
    static constexpr const char* kDoorCloseUp = "CH1-BeggarQuarter-DoorCU";
    static constexpr int kPortVideoMonolog = 0;
    // The hint's objective of setting the clock's hands.
    static constexpr int kClockObjective = 55;

    enum Timer { kLockDownTimer = 2, kGateSoundTimer = 3 };

    class RotArrow;

    CH1_BeggarQuarter(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnTimer(int timerId) override;
    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    BaseGameObj* CreateCloseUpObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;

    // ---- The stranger on the bridge ----
    void OnMovieFinished(MovieObj* movie) override;
    void OnFirstLine(int id) override;
    void OnMonologClosing(int id) override;
    void OnMonologEnd(int id) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplyBowlState(float fade, bool announce);
    void ApplyClockState(float fade, bool announce);
    void ApplyHiddenObjectState();
    void ApplyDoorState(float fade);
    // After every release of a clock hand: both hands on the solution solve the clock.
    void CheckClock();
    // In the open clock, the middle of the first hand off its place as it is drawn now.
    bool FindCloseUpStep(int objective, const std::string& closeUpId, FPoint& point) const override;

    VaoDoors* GetGateDoor() const { return gateDoor_; }
    VaoDoors* GetWorkshopDoor() const { return workshopDoor_; }
    CutSceneMonolog* GetCutScene() const { return cutScene_; }
    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;

private:
    void LockInput() { SetGuiLayerCount(1); }
    void UnlockInput() { SetGuiLayerCount(0); }
    void StartPortVideo();
    // The bowl close-up closes once both the ship and the clay are taken.
    void CloseBowlWhenEmpty();
    // The two hands of the open clock close-up; null when it is not open.
    RotArrow* ClockHand(const char* id) const;

    CutSceneMonolog* cutScene_ = nullptr; // owned by the scene; it removes itself at its end
    VaoDoors* gateDoor_ = nullptr;        // owned by the scene
    VaoDoors* workshopDoor_ = nullptr;    // owned by the scene
};

} // namespace Zuvo
