#pragma once
// The memorial of the bonus chapter: five statues, each with its close-up. Van Dyck takes the brush
// and gives the latch, Galileo takes the globe and gives the plate, a net cut with the secateurs
// gives the flask, Newton takes the apple and opens the way to the pairs game and, once it is won,
// to a hidden-object scene; Shakespeare takes the book and a raven falls to be picked up. Besides:
// the rose, smell 0 and the memorial's own hidden-object scene. Its look is rebuilt from its profile
// keys at every visit.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CE_Memorial : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CE-Memorial";
    static constexpr const char* kVanDyckCloseUp = "CE-Memorial-VanDyckCU";
    static constexpr const char* kGalileoCloseUp = "CE-Memorial-GalileoCU";
    static constexpr const char* kNetCloseUp = "CE-Memorial-NetCU";
    static constexpr const char* kNewtonCloseUp = "CE-Memorial-NewtonCU";
    static constexpr const char* kShakespeareCloseUp = "CE-Memorial-ShakespeareCU";
    // The brush settling into Van Dyck's hand; the raven's fall once Shakespeare's close-up is gone.
    enum Timer { kBrushTimer = 0, kRavenTimer = 2 };

    CE_Memorial(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnTimer(int timerId) override;
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;

    // ---- Each statue from its state, in the scene and, when its close-up is the open one, there;
    // opened: called as that close-up opens, with its remark ----
    void UpdateVanDyck(float fade, bool opened);
    void UpdateGalileo(float fade, bool opened);
    void UpdateNet(float fade, bool opened);
    void UpdateNewton(float fade, bool opened);
    void UpdateShakespeare(float fade, bool opened);
    // The plates that clear the way to the pairs game, the ways into it and into the two hidden-object
    // scenes, and the smell.
    void UpdateScene();

private:
    void OnRaven(const std::u16string& held);
    void OnSmell(const std::u16string& held);
    void OnVanDyck(const std::u16string& held);
    void OnNet(const std::u16string& held);
    void OnGalileo(const std::u16string& held);
    void OnNewton(const std::u16string& held);
    void OnShakespeare(const std::u16string& held);
    using StatueRefresh = void (CE_Memorial::*)(float fade, bool opened);
    // The statue's reward flies from its take catcher in the open close-up; the statue then shows it gone.
    void TakeReward(const char* catcherId, const char16_t* item, const char16_t* stateKey, int objective,
                    StatueRefresh refresh);
    // An item that the statue's animation in the open close-up takes: hidden in the hand, input held,
    // until the animation's end uses it up.
    void PlayItemAnimation(const char* animation);
    // The end of that animation: the statue's item placed and the item, shown again, used up.
    void FinishItemAnimation(const char16_t* stateKey, int objective);

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;

    void HoldInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }
};

} // namespace Zuvo
