#pragma once
// The stable behind the hippodrome: the cart mended with its wheel and the linchpin carried into it,
// then rolled away from the door; the hay cleared with the prong for the hidden-object scene beneath;
// the horse measured, saddled and bridled for the ride to the Ardenne forest; the lady's chalk and
// letter. Its look is rebuilt from its profile keys at every visit; it keeps nothing of its own
// between visits.

#include "scene/DreamInteractiveObjListener.h"
#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;
class DreamInteractiveObjExt;

class CH3_Stable : public KeySceneBase, public DreamInteractiveObjListener {
public:
    static constexpr const char* kSceneKey = "CH3-Stable";
    static constexpr const char* kCartCloseUp = "CH3-Stable-CartCU";
    static constexpr const char* kHayCloseUp = "CH3-Stable-HayCU";
    static constexpr const char* kHorseCloseUp = "CH3-Stable-HorseCU";
    static constexpr const char* kLadyCloseUp = "CH3-Stable-LadyCU";
    static constexpr const char* kLetterCloseUp = "CH3-Stable-LadyCUnote";
    static constexpr const char* kGrassCloseUp = "CH3-Stable-GrassCU";
    static constexpr const char16_t* kAmbient = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
    static constexpr int kRideCutScene = 0;
    // The straw flies up at two points of the prong's work in the hay.
    static constexpr int kFirstStrawMarker = -210;
    static constexpr int kSecondStrawMarker = -220;
    // The scene's timers.
    enum Timer {
        kRideTimer = 0,
        kFirstHayTimer = 1,
        kSecondHayTimer = 2,
    };

    CH3_Stable(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnTimer(int timerId) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;

    // ---- The linchpin carried into the wheel ----
    void OnUsedOnTarget(DreamInteractiveObj* item) override;

    // ---- The ride to the forest ----
    void OnMovieFinished(MovieObj* movie) override;
    void OnLineBegin(int id, int line) override;
    void OnLineEnd(int id, int line) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplySceneState();
    void ApplyCartState(float fade);
    void ApplyHorseState(float fade);
    void ApplyLadyState(float fade);

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    DreamInteractiveObjExt* GetLinchpin() const { return linchpin_; }
    CutSceneMonolog* GetMonolog() const { return monolog_; }

private:
    void OnCartCatcher(const std::string& id, const std::u16string& held);
    void OnHorseCatcher(const std::string& id, const std::u16string& held);
    void OnHayCatcher(const std::u16string& held);
    void OnLadyCatcher(const std::string& id, const std::u16string& held);
    void TakeTheMeasure();
    void StartRide();
    void LeaveForTheForest();
    void MakeLinchpin(CloseUpLoaderBase& cart);
    void RemoveLinchpin();
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    DreamInteractiveObjExt* linchpin_ = nullptr; // owned by the scene, while the cart close-up is open
    CutSceneMonolog* monolog_ = nullptr;         // removes itself when done
};

} // namespace Zuvo
