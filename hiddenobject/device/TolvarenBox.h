#pragma once
// The perfume-mixing device, a scene of its own reached through the smell catcher's casket from any
// location. The smells caught so far stand in bottles that the player pours, one after another,
// into the main flask (six places at most); the mix button judges the contents against the recipe
// book: a recipe not made yet gives its item, anything else fails and empties the flask. The flask's
// contents are kept between visits. While no recipe task is open the device is locked: only the
// book and the way out work. The recipe book is a close-up of one page per known recipe.

#include "hiddenobject/device/TolvarenRecipes.h"
#include "hud/windows/MgToolButtonListener.h"
#include "scene/DreamInteractiveObjListener.h"
#include "scene/KeySceneBase.h"
#include "scene/MotionCatcherTeleportListener.h"

#include <deque>
#include <string>
#include <vector>

namespace Zuvo {

class AnimSprite;
class DreamInteractiveObjExt;
class Text;

class TolvarenBox : public KeySceneBase,
                    public DreamInteractiveObjListener,
                    public MgToolButtonListener,
                    public MotionCatcherTeleportListener {
public:
    static constexpr const char* kSceneKey = "TOLVAREN-BOX";
    static constexpr const char* kBookCloseUp = "TOLVAREN-BOX-Recept";
    static constexpr int kBottleCount = 20;
    static constexpr int kPageTurnTimer = 1;
    static constexpr int kAutoSolveTimer = 2;
    static constexpr int kMixButton = 0;
    static constexpr int kResetButton = 1;
    // The last judgement after the reset button.
    static constexpr int kFlaskReset = -2;
    // The device's tutorial steps: how to pour, how to leave.
    static constexpr int kPourStep = 14;
    static constexpr int kExitStep = 15;
    // Pieces of the box's scene that more than one of its sources reaches.
    static constexpr char kMixButtonId[] = "TOLVAREN-BOX_button-mix_f";
    static constexpr char kResetButtonId[] = "TOLVAREN-BOX_button-reset_f";
    static constexpr char kFakeExit[] = "CATHCER_FAKE_EXIT_ATCHER";
    static constexpr char16_t kExitTutorialWorked[] = u"ExitTutorialWorked";
    static constexpr char kSuccessAnimation[] = "TOLVAREN_BOX_IF_ALL_DONE_02_VAO";

    class FlaskVao;
    class TutorialListener;

    struct Bottle {
        DreamInteractiveObjExt* object = nullptr; // owned by the scene
        // The liquid's colour when the bottle is poured first, and of the pouring stream.
        Color pureColour;
        // The flask's colour when the bottle is added to something.
        Color mixColour;
        std::string noteAnimation;
    };

    TolvarenBox(ZuvoAppBase* app, std::string backScene);
    ~TolvarenBox() override;

    void OnTimer(int timerId) override;
    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override {}

    // The skip: the first known recipe whose smells are all caught is poured and mixed by itself.
    virtual void AutoSolve();
    virtual void PourIngredient(int bottle);
    // After a reset or a failed mixture has drained.
    virtual void OnFlaskDrained();
    // After the success animation has drained the flask: the recipe's item and records.
    virtual void OnMixSucceeded();

    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& handled, float point[2]) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnItemPresented(std::u16string key) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;
    void OnReturnedHome(DreamInteractiveObj* item) override;
    void OnHoverEnter(DreamInteractiveObj* item) override;
    void OnHoverLeave(DreamInteractiveObj* item) override;
    void OnToolButtonClick(int buttonId, MgToolButton* button) override;
    void OnToolButtonEnter(int buttonId, MgToolButton* button) override {}
    void OnToolButtonLeave(int buttonId, MgToolButton* button) override {}
    void OnTeleport(MotionCatcherTeleport* teleport) override;

    void BuildRecipes();
    void BuildBottles();
    int MatchRecipe(const FlaskSlots& slots) const;
    // The recipe has ingredients and every one of its smells is caught.
    bool CanMakeRecipe(int recipe) const;
    bool IsRecipeKnown(int recipe) const;
    bool IsRecipeMade(int recipe) const;
    void ForgetRecipe(int recipe);
    int CountKnownRecipes() const;
    // The inventory strip comes back and the mode panel slides away.
    void HideModePanel();
    // Refreshes the belt's catchers and restacks the open book, tweening over the seconds.
    void UpdateRecipeBook(float seconds, bool withRemark);
    // The exit step unless it is disabled, else the pouring step unless it is disabled.
    void ShowNextTutorialStep();

    bool IsMixingMode() const { return mixingMode_; }
    bool IsTutorialBusy() const { return tutorialBusy_; }
    void SetTutorialBusy(bool busy) { tutorialBusy_ = busy; }
    FlaskVao* GetFlask() const { return flask_; }
    HintPanelBtn* GetSkipButton() const { return skipButton_; }
    AnimSprite* GetModePanel() const { return modePanel_; }
    Text* GetBottleLabel() const { return bottleLabel_; }
    MotionCatcherTeleport* GetExit() const { return exit_; }
    const std::vector<Bottle>& GetBottles() const { return bottles_; }
    const std::vector<std::vector<int>>& GetRecipes() const { return recipes_; }
    int GetLastMatch() const { return lastMatch_; }
    void SetLastMatch(int match) { lastMatch_ = match; }
    const std::deque<AnimSprite*>& GetBookPages() const { return bookPages_; }
    // The pouring bottle's index, -1 before the first pour.
    int GetPouringBottle() const { return pouringBottle_; }

protected:
    // The map records no visit to the device.
    bool IsLocation() const override { return false; }
    // One of the hint objectives of the recipes is open: the device mixes.
    virtual bool IsRecipeTaskOpen() const { return IsSmellTaskOpen(); }

private:
    void ShowRecipeImages();
    void EnterMixingMode();
    void EnterLockedMode();
    void SetUpTutorialOnLoad();
    void OpenBook();
    void TurnPage();
    void FinishPageTurn();
    void PointHintAtNextStep(float point[2]);
    void StopEffects(std::initializer_list<const char*> ids);
    int BottleIndexOf(const DreamInteractiveObj* item) const;

    MotionCatcherTeleport* exit_ = nullptr; // owned by the scene
    AnimSprite* modePanel_ = nullptr;      // owned by the scene
    int pouringBottle_ = -1;
    int autoSolveRecipe_ = -1;
    int autoSolveStep_ = 0;
    Text* bottleLabel_ = nullptr; // owned by the scene
    std::vector<Bottle> bottles_;
    FlaskVao* flask_ = nullptr; // owned by the scene
    int lastMatch_ = kNoRecipe;
    std::deque<AnimSprite*> bookPages_;                   // owned by the scene
    std::deque<std::vector<BaseGameObj*>> bookPageTexts_; // owned by the scene
    std::vector<std::vector<int>> recipes_;
    bool tutorialBusy_ = false;
    TutorialListener* tutorialListener_ = nullptr; // owned by the scene
    HintPanelBtn* skipButton_ = nullptr;            // owned by the scene
    bool mixingMode_ = false;
};

} // namespace Zuvo
