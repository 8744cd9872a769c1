#pragma once
// The girls' house of the third chapter, where the chapter's last stretch begins: Gaston's start
// cut-scene sets the house on fire, Françoise talks, the hammock falls, uncovers the hatch to the
// hidden-object scene and becomes a stretcher on the bamboo stick, Françoise is carried away on it,
// and the door lock, corroded and shot, opens the way down to the island. Its look is rebuilt from
// its profile keys at every visit; it keeps nothing of its own between visits.

#include "scene/KeySceneBase.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace Zuvo {

class CutSceneMonolog;
class VaoDoors;

class CH3_GirlsHouse : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH3-GirlsHouse";
    static constexpr const char* kHammockCloseUp = "CH3-GirlsHouse-HammockCU";
    static constexpr const char* kStretcherCloseUp = "CH3-GirlsHouse-StretcherCU";
    static constexpr const char* kLockCloseUp = "CH3-GirlsHouse-LockCU";
    static constexpr const char* kDiaryCloseUp = "CH3-GirlsHouse-DiaryCU";
    static constexpr const char* kBookCloseUp = "CH3-GirlsHouse-DiaryCUbook";
    // The start cut-scene runs as Gaston's two lines and then its video; the talk is one cut-scene.
    enum CutScene {
        kStartFirstLine = 0,
        kStartSecondLine = 1,
        kStartVideo = 2,
        kTalk = 3,
    };

    CH3_GirlsHouse(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnMovieFinished(MovieObj* movie) override;

    // ---- The cut-scenes ----
    void OnMonologBegin(int id) override;
    void OnLineBegin(int id, int line) override;
    void OnLineEnd(int id, int line) override;
    void OnMonologClosing(int id) override;
    void OnMonologEnd(int id) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplyRoomState();
    // The close-ups, each only while it is the open one.
    void ApplyHammockCloseUpState();
    void ApplyStretcherCloseUpState();
    void ApplyLockCloseUpState();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    VaoDoors* GetDoor() const { return door_; }
    // The cut-scene running now; null between cut-scenes.
    CutSceneMonolog* GetCutScene() const { return cutScene_; }

private:
    void OnHammockCatcher(CloseUpLoaderBase& hammock, const std::string& id);
    void OnStretcherCatcher(CloseUpLoaderBase& stretcher, const std::string& id, const std::u16string& held);
    void OnLockCatcher(CloseUpLoaderBase& lock, const std::string& id, const std::u16string& held);
    void LayFransuaOnStretcher();
    void CarryFransua();
    void UseBambooStick();
    void StartCutScene(int id, std::initializer_list<std::pair<const char16_t*, float>> lines);
    void SkipCutSceneLine();
    // The fire, its smoke and its sound, and the journal's note of it (added once).
    void BurnHouse();
    void ShowWhen(bool shown, const char* id);
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    CutSceneMonolog* cutScene_ = nullptr; // owned by the scene, forgotten at its end
    VaoDoors* door_ = nullptr;            // owned by the scene
};

} // namespace Zuvo
