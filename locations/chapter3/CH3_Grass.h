#pragma once
// The town of Grasse: Gaston's video on the first visit, the fence whose ginger is taken before a
// sledgehammer breaks it for its board, the well that fills a bowl with water, the door whose lock the
// vanity perfume dissolves to open the way up the street, the vanity recipe and the rose oil's smell,
// under drifting clouds. Its look is rebuilt from its profile keys at every visit.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;

class CH3_Grass : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH3-Grass";
    static constexpr const char* kRecipeCloseUp = "CH3-Grass-ReceptCU";
    static constexpr const char* kFenceCloseUp = "CH3-Grass-FenceCU";
    static constexpr const char* kWellCloseUp = "CH3-Grass-WellCU";
    static constexpr const char* kDoorCloseUp = "CH3-Grass-DoorCU";
    static constexpr int kGastonCutScene = 0;
    // The pouring animation's mark where the perfume reaches the lock.
    static constexpr int kPourMarker = -210;
    // The scene's timers.
    enum Timer {
        kWellMovieTimer = 0,
        kSmellGoneTimer = 1,
    };

    CH3_Grass(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnTimer(int timerId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnMovieFinished(MovieObj* movie) override;

    // ---- Gaston's video ----
    void OnMonologBegin(int id) override;
    void OnLineEnd(int id, int line) override;
    void OnMonologClosing(int id) override;

    // ---- Story elements, each shown from its profile keys ----
    // What the town itself shows of the recipe, the fence, the well and the door.
    void ApplyTownState(float fade);
    void ApplyFenceState(float fade);
    void ApplyWellState(float fade);
    void ApplyDoorState(float fade);
    void ApplySmellState();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    CutSceneMonolog* GetCutScene() const { return cutScene_; }

private:
    void StartGastonVideo();
    // The video's own end moves the cut-scene on, as the skip button does.
    void OnGastonVideoFinished(MovieObj* movie);
    void FinishGastonVideo();
    void OnFenceCatcher(CloseUpLoaderBase& fence, const std::string& id, const std::u16string& held);
    void OnWellCatcher(CloseUpLoaderBase& well, const std::string& id, const std::u16string& held);
    void OnDoorCatcher(CloseUpLoaderBase& door, const std::u16string& held);
    void OnBoardTaken();
    // The hammer's animation shows only inside the fence's picture.
    static void ClipHammer(CloseUpLoaderBase& fence);

    CutSceneMonolog* cutScene_ = nullptr; // owned by the scene; it removes itself at its end
};

} // namespace Zuvo
