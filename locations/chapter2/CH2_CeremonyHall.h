#pragma once
// The ceremony hall behind the palace hall: the curtain before the dark alcove that the candelabrum
// lights (and with it the way to the throne place's hidden-object scene), the knight whose pipe
// smoulders behind his closed helm until its smell is caught and his halberd given back, the
// portrait, and the stone door to the wardrobe that the kings mini-game opens. Its look is rebuilt
// from its profile keys at every visit; it keeps nothing of its own between visits.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CH2_CeremonyHall : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH2-CeremonyHall";
    static constexpr const char* kCandelabrumCloseUp = "CH2-CeremonyHall-CandelabrumCU";
    static constexpr const char* kKnightCloseUp = "CH2-CeremonyHall-KnightCU";
    static constexpr const char* kPortraitCloseUp = "CH2-CeremonyHall-PortraitCU";
    // Lets the candelabrum's candles catch before the alcove's close-up goes.
    static constexpr int kCandelabrumSetTimer = 0;

    CH2_CeremonyHall(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnTimer(int timerId) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplyCurtainState(float fade);
    void ApplyCandelabrumState(float fade, bool announce);
    void ApplyKnightState(float fade, bool announce);
    void ApplyPortraitState(bool announce);
    // The ways out that other scenes' keys open: the hidden-object scene, the mini-game and the
    // stone door behind it; and the smell while it waits to be caught.
    void ApplyPassages();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;

private:
    void OnCandelabrumClick(const std::u16string& held);
    void OnKnightClick(const std::u16string& held);
    void OnSmellClick(const std::u16string& held);
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }
};

} // namespace Zuvo
