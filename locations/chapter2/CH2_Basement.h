#pragma once
// The basement, where the second chapter opens: the body under the cloth with its smell and the
// hidden-object scene behind it, the drain emptied with a lever, a funnel and the pipe cleaner, the
// key on the turning stand, the old broom sawn for its stick, the notes read through the decoder,
// two recipes, and the door up to the workshop that the key opens. Its look is rebuilt from its
// profile keys at every visit; it keeps nothing of its own between visits.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;
class VaoDoors;

class CH2_Basement : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH2-Basement";
    static constexpr const char* kDrainCloseUp = "CH2-Basement-WaterCU";
    static constexpr const char* kKeyCloseUp = "CH2-Basement-KeyCU";
    static constexpr const char* kBroomCloseUp = "CH2-Basement-OldBroom";
    static constexpr const char* kDoorCloseUp = "CH2-Basement-DoorCU";
    static constexpr const char* kNotesCloseUp = "CH2-Basement-NotesCU";
    static constexpr const char* kBottleCloseUp = "CH2-Basement-BottleCU";
    // The monologues of the torn note: before the decoder and after it.
    static constexpr int kBeforeDecoderMonolog = 0;
    static constexpr int kAfterDecoderMonolog = 1;
    // The scene's timers.
    enum Timer {
        kCleanerStopTimer = 0,
        kSawDoneTimer = 1,
        kHandleTimer = 2,
        kDoorOpenTimer = 3,
        kAfterDecoderTimer = 4,
        kActionMusicTimer = 5,
    };

    CH2_Basement(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnTimer(int timerId) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnItemPresented(std::u16string key) override;

    // ---- The torn note's monologues ----
    void OnLineBegin(int id, int line) override;
    void OnLineEnd(int id, int line) override;
    void OnMonologEnd(int id) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplyWaterState(float fade, bool announce);
    void ApplyKeyState(bool announce);
    void ApplyBroomState(float fade, bool announce);
    void ApplyDoorState(float fade, bool announce);
    void ApplyNotesState(float fade, bool announce);
    void ApplyBottleState(float fade, bool announce);
    void ApplyHiddenObjectEntry();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    VaoDoors* GetDoor() const { return door_; }
    CutSceneMonolog* GetMonolog() const { return monolog_; }

private:
    void OnDrainCatcher(const std::string& id, const std::u16string& held);
    void PrepareDrainCloseUp(CloseUpLoaderBase& drain);
    void StartMonolog(int id);
    // The id of the animation of the monologue's line (0-based); empty for another monologue.
    static std::string LineAnimationId(int id, int line);
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    CutSceneMonolog* monolog_ = nullptr; // removes itself when done
    VaoDoors* door_ = nullptr;           // owned by the scene
};

} // namespace Zuvo
