#pragma once
// The smell lab of the sample data's test scenes, a location that teaches with the tutorial's first
// step and holds a smell, writing what happens into the profile so that a walkthrough can check it:
// the step points at "TEST_person_c" and closes when the person is clicked (scene bool "TALKED");
// "TEST_flower_c" gives off smell 2, caught with the smell catcher ("TEST_smell_catcher"); a click
// on the flower without the catcher sets "SNIFFED"; the catcher's news sets "SMELL_CAUGHT" and
// "SMELL_WINDOW_CLOSED". The casket is made available. Test code only.

#include "hud/smell/SmellCatcherLst.h"
#include "hud/tutorial/TutorialListenerObj.h"
#include "hud/tutorial/TutorialStepPieces.h"
#include "scene/KeySceneBase.h"

namespace testsupport {

class TestSmellLab : public Zuvo::KeySceneBase, public Zuvo::SmellCatcherLst {
public:
    static constexpr int kSmellId = 2;

    explicit TestSmellLab(Zuvo::ZuvoAppBase* app);
    // The scene manager's factory.
    static Zuvo::HoGameScene* Create(Zuvo::ZuvoAppBase* app) { return new TestSmellLab(app); }

    void OnSceneLoaded() override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnSmellCaught() override;
    void OnSmellWindowClosed() override;

private:
    // Puts up the first step's pieces around the person while the step is open.
    class Hook : public Zuvo::Tutorial::TutorialListenerObj {
    public:
        explicit Hook(TestSmellLab& lab) : TutorialListenerObj(&lab), lab_(lab) {}
        void OnStepShown(int step, std::string text) override;
        void OnStepClosed(int step) override;

    private:
        TestSmellLab& lab_;
        Zuvo::TutorialStepPieces pieces_;
    };

    Hook* hook_; // owned by the scene
};

} // namespace testsupport
