#pragma once
// The hippodrome behind the second craft street: a cane and a prong lying about; the broken door
// ring mended on the wood with the half ring, the glue and its loose piece dragged into place; the
// midden whose stick and wheel are moved aside for the green horse figure; and the stable, whose
// door opens once its mini-game is solved. Its look is rebuilt from its profile keys at every visit;
// it keeps nothing of its own between visits.

#include "scene/DreamInteractiveObjListener.h"
#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class DreamInteractiveObjExt;

class CH3_Hippodrome : public KeySceneBase, public DreamInteractiveObjListener {
public:
    static constexpr const char* kSceneKey = "CH3-Hippodrome";
    static constexpr const char* kRingCloseUp = "CH3-Hippodrome-RingCU";
    static constexpr const char* kMiddenCloseUp = "CH3-Hippodrome-MiddenCU";

    CH3_Hippodrome(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;

    // ---- The ring piece carried to its place ----
    void OnUsedOnTarget(DreamInteractiveObj* item) override;

    // ---- Story elements, each shown from its profile keys ----
    // "announce" only from the opening of the element's close-up: its remark then shows.
    void ApplyRingState(bool announce);
    void ApplyMiddenState(bool announce);
    void ApplyLyingThingsState(float fade);
    void ApplyStableState();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    DreamInteractiveObjExt* GetRingPiece() const { return ringPiece_; }

private:
    void OnRingCatcher(const std::u16string& held);
    void OnMiddenClick(const std::u16string& held);
    void TakeTheRing();
    // The loose piece of the ring, made anew at each opening that finds it waiting to be dragged.
    void MakeRingPiece(CloseUpLoaderBase& ring);
    void RemoveRingPiece();
    void OfferTheHorse(CloseUpLoaderBase& midden);
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    DreamInteractiveObjExt* ringPiece_ = nullptr; // owned by the scene, while the ring close-up is open
};

} // namespace Zuvo
