#pragma once
// The scene base that builds its objects from a scene description ("Res/Scenes/<name>/scene_base.xml").
// The loading screen uses it without a description and builds its objects in code. It runs the
// achievement pop-up checks over the scene: every third tick while no GUI layer is active.
//
// Stand-in until the scene engine is built: Load records the scene's name and makes it the key of
// the scene's profile values; no description is read yet.

#include "scene/ZuvoScene.h"

#include <memory>
#include <string>

namespace Zuvo {

class AchievementsViewSistem;

class XmlScene : public ZuvoScene {
public:
    // Pop-up moments the scene checks while no window covers it.
    static constexpr int kPopupMomentScene = 4;
    static constexpr int kPopupMomentMenu = 5;
    static constexpr int kPopupMomentLate = 6;

    // Both cameras take the game's layout for the application's screen shape.
    explicit XmlScene(ZuvoAppBase* app);
    ~XmlScene() override;

    // Names the scene and reads its description; true when it was read.
    virtual bool Load(const std::string& sceneName);
    const std::string& GetSceneName() const { return sceneName_; }

    // ---- Achievement pop-ups ----
    void ResetPopupCountdown() { popupCountdown_ = 0; }
    void DisableKind6Popups() { kind6Allowed_ = false; }
    AchievementsViewSistem* GetPopupView() const { return popupView_.get(); }
    // The pop-up checks: every third tick while no GUI layer is active.
    void OnTick(double gameClock) override;

protected:
    std::string sceneName_;
    // Kept by the subclasses that show pop-ups over themselves.
    bool popupsEnabled_ = false;
    bool kind5Allowed_ = false;

private:
    int popupCountdown_ = 0;
    bool kind6Allowed_ = true;
    std::unique_ptr<AchievementsViewSistem> popupView_;
};

} // namespace Zuvo
