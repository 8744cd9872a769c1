#pragma once
// The cliff above the Ardenne forest: the smoking fire whose smell is caught before the resin torch
// is lit in it, the lute with its two pegs, its cord, the fire recipe and the acorns, the rope ladder
// down to the caves, and the stone face that the altar's mini-game opens onto the ruin's hidden-object
// scene. Clouds drift over its sky. Its look is rebuilt from its profile keys at every visit; it
// keeps nothing of its own between visits.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CH3_Cliff : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH3-Cliff";
    static constexpr const char* kFirePlaceCloseUp = "CH3-Cliff-FirePlaceCU";
    static constexpr const char* kLuteCloseUp = "CH3-Cliff-LuteCU";
    static constexpr const char* kLadderCloseUp = "CH3-Cliff-LadderCU";
    // The torch lit in the fireplace, and the point where it dips into the fire, which then burns on.
    static constexpr const char* kTorchAnimation = "TORCH_VAO";
    static constexpr int kTorchFireMarker = -210;

    CH3_Cliff(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;

    // ---- Story elements, each shown from its profile keys ----
    // What the scene shows of the fireplace, the lute and the ladder.
    void ApplyCliffState();
    void ApplyLuteState();
    void ApplyLadderState();
    // The altar's game and the cave it opens, read from the keys of the scenes behind the cliff.
    void ApplyAltarState();
    void ApplySmellState();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;

private:
    void OnFireplaceClick(const std::u16string& held);
    void OnLadderClick(const std::u16string& held);
    void OnLuteClick(const std::string& id);
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    // The fireplace close-up from its opening until its closing has been handled.
    CloseUpLoaderBase* fireplace_ = nullptr; // owned by the scene
};

} // namespace Zuvo
