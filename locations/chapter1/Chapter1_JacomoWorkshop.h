#pragma once
// Jacomo's workshop: Jacomo talks and hands over the perfume box (the way into the mixing device),
// the workshop's smell is caught for the first time under the tutorial's steps 11 and 12, a
// boarding hook is tied to a rope and taken, and the notes give up the first recipe, the anchor and
// the papers. Its look is rebuilt from its profile keys at every visit.

#include "hud/smell/SmellCatcherLst.h"
#include "menus/dialogs/YesNoDlgListener.h"
#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;

class Chapter1_JacomoWorkshop : public KeySceneBase, public YesNoDlgListener, public SmellCatcherLst {
public:
    static constexpr const char* kSceneKey = "CH1-JacomoWorkshop";
    static constexpr const char* kHookCloseUp = "CH1-JacomoWorkshop-BoardingHookCU";
    static constexpr const char* kNotesCloseUp = "CH1-JacomoWorkshop-NotesCU";
    static constexpr const char* kPapersCloseUp = "CH1-JacomoWorkshop-NotesCUpapers";
    static constexpr const char* kRecipeCloseUp = "CH1-JacomoWorkshop-NotesCUrecipe";
    static constexpr int kSmellStep = 11;
    static constexpr int kBoxStep = 12;
    // Jacomo's three talks: before the hand-over, right after it, and later.
    enum Monolog { kFirstTalk = 0, kSecondTalk = 1, kLastTalk = 2 };
    enum Timer { kHandOverTimer = 0 };

    class TutorialListener;

    Chapter1_JacomoWorkshop(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnTick(double gameClock) override;
    void OnTimer(int timerId) override;
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnAchievementPopupClosed() override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnYesNoAnswered(int, bool) override {}
    void OnSmellWindowClosed() override { ShowNextTutorialStep(); }

    // ---- Jacomo's talks ----
    void OnMonologEnd(int id) override;
    void OnLineBegin(int id, int line) override;
    void OnLineCue(int id, int line) override;
    void OnLineEnd(int id, int line) override;

    // ---- Story elements, each shown from its profile keys ----
    void UpdateHook(float seconds, bool remark);
    void UpdateBox();
    void UpdateSmell();
    void UpdateNotes(float seconds, bool remark);

    // Step 11 unless it is disabled, else step 12 unless it is disabled.
    static void ShowNextTutorialStep();
    TutorialListener* GetTutorialListener() const { return tutorialListener_; }
    CutSceneMonolog* GetMonolog() const { return monolog_; }

private:
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }
    // Once the box, the smell or the hook is had, the map's next travel leads to the port.
    static void ApplyMapRule();
    void Talk();
    void StartTalk(int id, const std::u16string& firstLine, const std::u16string& secondLine);
    // Shows the poses whose flags are set, played from their start or held at their last frame.
    void SetJacomoAnimation(bool idle, bool talk1, bool talk2, bool hold);
    void HandOverBox();
    void OnHandOverTimer();
    void CatchSmell();
    void OnHookAction(const std::u16string& held);
    void OnNotesAction(CloseUpLoaderBase* closeUp, const std::string& id);
    // The recipe leaves the notes: by its catcher or by closing its close-up.
    void TakeRecipe();

    TutorialListener* tutorialListener_; // owned by the scene
    CutSceneMonolog* monolog_ = nullptr; // owned by the scene; it removes itself at its end
};

} // namespace Zuvo
