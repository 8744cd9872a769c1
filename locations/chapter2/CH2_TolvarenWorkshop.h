#pragma once
// The workshop above the basement: the bill with a recipe and a clean sheet of paper, the card box
// that the opener card opens (glue and a ticket), the present that the scissors cut open (a
// nightingale), the rust smell, the way into its hidden-object scene, and the locked door down to the
// basement, whose lock gives a rubbing before the universal key opens it. The first way down shows
// the basement's video. Its look is rebuilt from its profile keys at every visit.

#include "scene/CutSceneDoorListener.h"
#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;
class VaoDoors;

class CH2_TolvarenWorkshop : public KeySceneBase, public CutSceneDoorListener {
public:
    static constexpr const char* kSceneKey = "CH2-TolvarenWorkshop";
    static constexpr const char* kBillCloseUp = "CH2-TolvarenWorkshop-CheckCU";
    static constexpr const char* kCardBoxCloseUp = "CH2-TolvarenWorkshop-CardBoxCU";
    static constexpr const char* kDoorCloseUp = "CH2-TolvarenWorkshop-DoorCU";
    static constexpr const char* kPresentCloseUp = "CH2-TolvarenWorkshop-PresentCU";
    // The cut-scene that holds the basement's video.
    static constexpr int kBasementVideo = 0;
    enum Timer { kCardBoxOpenTimer = 0, kDoorUnlockedTimer = 1 };

    CH2_TolvarenWorkshop(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnTimer(int timerId) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;

    // ---- The basement's video ----
    void OnMovieFinished(MovieObj* movie) override;
    void OnMonologBegin(int id) override;
    void OnMonologClosing(int id) override;
    void OnMonologEnd(int id) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplyBillState(float fade, bool announce);
    void ApplyCardBoxState(float fade, bool announce);
    void ApplyDoorState(float fade, bool announce);
    void ApplyPresentState(float fade, bool announce);
    // The catchers that follow other scenes' keys and the video: the hidden-object scene, the smell
    // and the second way down.
    void ApplySceneCatchers();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    VaoDoors* GetDoor() const { return door_; }
    CutSceneMonolog* GetVideoCutScene() const { return videoCutScene_; }

private:
    void OnBillCatcher(const std::string& id);
    void OnCardBoxCatcher(const std::string& id, const std::u16string& held);
    void OnDoorCatcher(const std::u16string& held);
    void OnPresentCatcher(const std::string& id, const std::u16string& held);
    // The pencil hatches the paper on the lock: one stroke at each marker of its animation.
    void StartPencil(CloseUpLoaderBase& lock);
    void TakeBasementPassage();
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    CutSceneMonolog* videoCutScene_ = nullptr; // owned by the scene; it removes itself at its end
    VaoDoors* door_ = nullptr;                 // owned by the scene
};

} // namespace Zuvo
