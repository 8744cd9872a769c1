#pragma once
// The port: the ship boarded by the boarding hook, the dead man's note and the flies over him, the
// chest that the box mini-game opens (raw glass and a note), the barrel of gunpowder, the door of
// Jacomo's workshop with its lock of five symbol rings, and the video of Jacomo's death once the
// workshop has been emptied, after which the door lies destroyed. Its look is rebuilt from its
// profile keys at every visit.

#include "scene/KeySceneBase.h"

#include <string>
#include <vector>

namespace Zuvo {

class CutSceneMonolog;
class VaoDoors;

class CH1_Port : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH1-Port";
    static constexpr const char* kChestCloseUp = "CH1-Port-ChestCU";
    static constexpr const char* kCorpseCloseUp = "CH1-Port-CorpseCU";
    static constexpr const char* kNoteCloseUp = "CH1-Port-CorpseCUnote";
    static constexpr const char* kDoorCloseUp = "CH1-Port-DoorCU";
    static constexpr int kDeathCutScene = 0;
    // The hint's objective of setting the lock.
    static constexpr int kLockObjective = 38;
    static constexpr int kRingCount = 5;
    // The rings as a fresh lock shows them, ring 1 first.
    static constexpr int kFirstRingStates[kRingCount] = {2, 4, 2, 5, 1};

    // Timer 0 ends the lock's solution; 1 to 3 send the seagulls in turn.
    enum Timer { kLockSolvedTimer = 0, kFirstGullTimer = 1, kSecondGullTimer = 2, kThirdGullTimer = 3 };

    class LockPart;

    CH1_Port(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnTimer(int timerId) override;
    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    BaseGameObj* CreateCloseUpObject(const std::string& id, const ObjectDescription& description) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;

    // ---- Jacomo's death ----
    void OnMovieFinished(MovieObj* movie) override;
    void OnMonologBegin(int id) override;
    void OnMonologClosing(int id) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplyChestState(float fadeTime, bool announce);
    void ApplyCorpseState(bool announce);
    void ApplyDoorState(bool announce);
    void ApplyShipState();

    // ---- The door lock ----
    void SaveLockParts() const;
    // Every ring at its saved symbol, or at its first one when none was saved.
    void LoadLockParts();
    // Ring i (from 0) shows symbol i + 1, for all five.
    bool IsLockSolved() const;
    // The digit that stands the distance before the id's end, less one; -1 when there is none.
    static int IndexFromId(const std::string& id, int distance);
    // In the open lock, the centre of the zone over the first ring not at its own symbol.
    bool FindCloseUpStep(int objective, const std::string& closeUpId, FPoint& point) const override;

    VaoDoors* GetPortDoor() const { return portDoor_; }
    CutSceneMonolog* GetCutScene() const { return cutScene_; }
    // The rings of the open door close-up; null entries while it is closed.
    const std::vector<LockPart*>& GetLockParts() const { return lockParts_; }

private:
    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    void ReopenHint(int objective) const;
    void TurnRing(const std::string& catcherId);
    // The index of the first ring not at its own symbol (or not built); kRingCount when all are.
    int FirstWrongRing() const;
    void OnShipAction(const std::u16string& held);
    // The plain arrow again, once an action has no more use for the pointer's look.
    void ShowArrowCursor();
    void StartDeathCutScene();
    void LockInput() { SetGuiLayerCount(1); }
    void UnlockInput() { SetGuiLayerCount(0); }

    std::vector<LockPart*> lockParts_;    // owned by the door close-up
    VaoDoors* portDoor_ = nullptr;        // owned by the scene
    CutSceneMonolog* cutScene_ = nullptr; // owned by the scene; it removes itself at its end
};

} // namespace Zuvo
