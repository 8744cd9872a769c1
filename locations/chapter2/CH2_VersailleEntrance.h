#pragma once
// The Versailles entrance: the diary with its note and the horseshoe, the window whose glass the ring
// cuts for the musketeers' cloak and a piece of a sword, the musketeer statue that takes the whole
// sword back and shows a hint, and the palace door with its lock of four symbol wheels. The door's
// first crossing plays the destruction, after which the halberd lies here and the door leads into the
// palace hall. Its look is rebuilt from its profile keys at every visit.

#include "scene/KeySceneBase.h"

#include <array>
#include <string>

namespace Zuvo {

class CutSceneMonolog;
class VaoDoors;

class CH2_VersailleEntrance : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH2-VersailleEntrance";
    static constexpr const char* kDiaryCloseUp = "CH2-VersailleEntrance-DiaryCU";
    static constexpr const char* kWindowCloseUp = "CH2-VersailleEntrance-WindowCU";
    static constexpr const char* kMusketeerCloseUp = "CH2-VersailleEntrance-MusketeerCU";
    static constexpr const char* kHintCloseUp = "CH2-VersailleEntrance-MusketeerCUhint";
    static constexpr const char* kDoorCloseUp = "CH2-VersailleEntrance-DoorCU";
    static constexpr int kDestructionCutScene = 0;
    static constexpr int kSwordGivenTimer = 1;

    // The lock's four wheels, each at one of four quarter turns.
    static constexpr int kWheelCount = 4;
    static constexpr int kWheelPositions = 4;
    static constexpr std::array<int, kWheelCount> kWheelSolution{3, 2, 3, 1};

    CH2_VersailleEntrance(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    // In the lock the hint rings the first wheel still wrong, not the table's one point there.
    bool FindCloseUpStep(int objective, const std::string& closeUpId, FPoint& point) const override;

    // ---- The destruction cut-scene ----
    void OnMonologBegin(int id) override;
    void OnMovieFinished(MovieObj* movie) override;
    void OnMonologClosing(int id) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplyDiaryState(float fade);
    void ApplyWindowState(float fade);
    void ApplyMusketeerState(float fade);
    void ApplyDoorState(float fade);

    // ---- The lock ----
    // The wheel's position (wheel 0 to 3), 0 when none was saved.
    static int WheelPosition(int wheel);
    static bool IsLockSolved();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    VaoDoors* GetDoor() const { return door_; }
    CutSceneMonolog* GetMonolog() const { return monolog_; }

private:
    void OnRingAction(const std::u16string& held);
    void OnSwordAction(const std::u16string& held);
    void TurnWheel(int wheel);
    void DrawWheels(CloseUpLoaderBase& door, float fade) const;
    void BlockInput() { SetGuiLayerCount(1); }

    CutSceneMonolog* monolog_ = nullptr; // removes itself when done
    VaoDoors* door_ = nullptr;           // owned by the scene
};

} // namespace Zuvo
