#pragma once
// The deck of the ship in the port: the Neptune figurines unlock the captain's door, the weight
// mini-game opens the cargo hatch (its cut-scene plays on the first visit after the win), and the
// cane lowers the ladder into the hold. The painted deck rocks for as long as the scene is shown; its
// look is rebuilt from its profile keys at every visit.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;
class VaoDoors;

class CH1_Ship : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH1-Ship";
    static constexpr const char* kDoorCloseUp = "CH1-Ship-doorCU";
    static constexpr const char* kHatchCloseUp = "CH1-Ship-HatchCU";
    static constexpr const char* kBackground = "CH1-Ship_background_f";
    static constexpr int kCargoCutScene = 0;
    // How far the deck sinks below its upper end, and how long each way takes.
    static constexpr float kRockDepth = 5.0f;
    static constexpr float kRockSeconds = 3.0f;
    // The held item fades out while it is being used and back in to be used up.
    static constexpr float kHeldItemFade = 0.25f;

    // The two halves of the rocking, and the figurines settling into the flag slot.
    enum Timer { kRockDownTimer = 0, kRockUpTimer = 1, kFigurinesTimer = 2 };

    CH1_Ship(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnTimer(int timerId) override;
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;

    // ---- The cargo cut-scene ----
    void OnMovieFinished(MovieObj* movie) override;
    void OnMonologBegin(int id) override;
    void OnMonologClosing(int id) override;

    // ---- Story elements, each shown from its profile keys ----
    void UpdateDoorState(bool showRemark);
    void UpdateCargoState(float fadeTime);

    VaoDoors* GetDoor() const { return door_; }
    CutSceneMonolog* GetCargoCutScene() const { return cargoCutScene_; }
    float GetRockX() const { return rockX_; }
    float GetRockTopY() const { return rockTopY_; }

private:
    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    void LockInput() { SetGuiLayerCount(1); }
    void UnlockInput() { SetGuiLayerCount(0); }
    // The plain arrow, whatever the held item had made of the pointer.
    void ShowArrowCursor();
    void StartRocking();
    void StartCargoCutScene();
    void OnFigurinesTimer();
    void OnFlagSlotAction(const std::u16string& held, CloseUpLoaderBase& closeUp);
    void OnCaneHookAction(const std::u16string& held, CloseUpLoaderBase& closeUp);

    BaseGameObj* background_ = nullptr;        // owned by the scene
    float rockX_ = 0.0f;
    float rockTopY_ = 0.0f;
    VaoDoors* door_ = nullptr;                 // owned by the scene
    CutSceneMonolog* cargoCutScene_ = nullptr; // owned by the scene; it removes itself at its end
};

} // namespace Zuvo
