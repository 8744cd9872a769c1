#pragma once
// The tannery of the third chapter: a steaming boiler that, once covered, drives a chain mechanism
// whose backward run moves the skins and frees a wheel; a dusty horse figure with a measuring tape;
// a skin from which a leather seat is cut after the size is laid on and chalked; a bridle the cane
// pulls off; and the saddle won in the saddle mini-game. Its look is rebuilt from its profile keys
// at every visit; it keeps nothing of its own between visits.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CH3_Tannery : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH3-Tannery";
    static constexpr const char* kBoilerCloseUp = "CH3-Tannery-BoilerCU";
    static constexpr const char* kFigureCloseUp = "CH3-Tannery-FigureCU";
    static constexpr const char* kSkinCloseUp = "CH3-Tannery-SkinCU";
    enum Timer {
        // The boiler's close-up closes on the cover and the mechanism starts.
        kMechanismTimer = 0,
        // The solvent's splash dies down.
        kSolventTimer = 1,
    };

    CH3_Tannery(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnTimer(int timerId) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;

    // ---- Story elements, each shown from its profile keys ----
    // The saddle and the bridle, in the scene only.
    void RestoreSaddle();
    void RestoreBridle();
    // The boiler, the figure and the skin, in the scene and, while open, in their close-ups; opened
    // is true only when the call comes from the close-up's opening.
    void RestoreBoiler(bool opened);
    void RestoreFigure(bool opened);
    void RestoreSkin(float fade, bool opened);

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;

private:
    void OnFigureCatcher(const std::u16string& held);
    void OnBoilerCatcher(const std::u16string& held);
    void OnSkinCatcher(const std::string& id, const std::u16string& held);
    void OnCaneCatcher(const std::u16string& held);
    void PullChain();
    void TakeSaddle();
    void GiveBridle();
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }
};

} // namespace Zuvo
