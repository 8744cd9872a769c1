// The device at work: pouring the bottles, the mix and reset buttons, the judge's outcomes, the skip
// that makes a recipe by itself, the hint, the scene's catchers and the bottle names.

#include "hiddenobject/device/TolvarenBox.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hiddenobject/device/TolvarenBoxFlaskVao.h"
#include "hud/HoMsg.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/hints/HintSystem.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/smell/SmellTypes.h"
#include "hud/tutorial/Tutorial.h"
#include "menus/AchievementsViewSistem.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/Text.h"
#include "scene/DreamInteractiveObjExt.h"
#include "scene/MotionCatcherTeleport.h"

#include <algorithm>

namespace Zuvo {
namespace {

constexpr char kPouringBottle[] = "BOTTLE_VAO";
constexpr char kStream[] = "BOTTLE_LIQUID_VAO";
constexpr const char* kFires[] = {"FIRE2_0_PARTICLE", "FIRE2_1_PARTICLE", "FIRE2_2_PARTICLE"};
constexpr char16_t kEmptyFlaskRemark[] = u"BB_TOLVAREN_BOX_FLASK_MUST_CONTAIN_AT_LEAST_ONE_COMPONENT";

constexpr float kBottleShowSeconds = 1.0f;
constexpr float kResetDrainSeconds = 1.0f;
constexpr float kSkipDrainSeconds = 0.5f;
constexpr float kSkipStartSeconds = 0.6f;
constexpr float kSkipPourSeconds = 0.3f;
constexpr float kSkipStepSeconds = 0.4f;
constexpr float kSuccessHideSeconds = 1.0f;
constexpr float kLabelRise = 76.0f;
constexpr float kLabelInSeconds = 1.0f;
constexpr float kLabelOutSeconds = 0.2f;

// While a tutorial step covers the device the hint points nowhere on screen.
constexpr float kOffScreenHint[2] = {1000.0f, 2000.0f};
// The closed recipe belt.
constexpr float kClosedBeltHint[2] = {929.88f, 506.0f};

} // namespace

// Linear search by object pointer. Any dragged object that is not a bottle gives −1.
int TolvarenBox::BottleIndexOf(const DreamInteractiveObj* item) const
{
    const auto found = std::find_if(bottles_.begin(), bottles_.end(),
                                    [item](const Bottle& bottle) { return bottle.object == item; });
    return found == bottles_.end() ? -1 : static_cast<int>(found - bottles_.begin());
}

void TolvarenBox::StopEffects(std::initializer_list<const char*> ids)
{
    // Effects the scene lacks are skipped.
    for (const char* id : ids)
        if (MagicParticleEffect_ext* effect = FindParticleEffect(id))
            effect->Stop(true);
}

// ---- Pouring ----

void TolvarenBox::OnUsedOnTarget(DreamInteractiveObj* item)
{
    const int bottle = BottleIndexOf(item);
    // Only bottles pour. Anything else dropped on the target does nothing here.
    if (bottle < 0)
        return;
    if (!IsBonusChapterSlot())
        Tutorial::CloseStep(kPourStep);
    PourIngredient(bottle);
}

void TolvarenBox::PourIngredient(int bottle)
{
    // This is set first because OnVaoFinished uses it to find the bottle to bring back when the
    // stream ends.
    pouringBottle_ = bottle;
    VertexAnimObj* pouring = FindVertexAnimObj(kPouringBottle);
    if (pouring)
        ShowVertexAnimationLastFrame(kPouringBottle, 0.0f);
    // The flask fills over the pouring bottle's animation, or at once if that animation is
    // missing.
    const float seconds = pouring ? pouring->GetDuration() : 0.0f;
    DreamInteractiveObjExt* object = bottles_[bottle].object;
    // A full flask, or no flask at all, sends the bottle back with the remark. No animation runs
    // and input is not blocked.
    if (!flask_ || !flask_->AddFluid(seconds, bottle)) {
        ShowRemark(u"BB_TOLVAREN_BOX_FLASK_YOU_CAN_NOT_PLACE_MORE_THAN_SIX_COMPONENTS");
        if (object)
            object->ReturnHome();
        return;
    }
    PlaySfx("tolvaren_box/liquid_add");
    if (object)
        object->Hide(0.0f);
    if (pouring)
        PlayVertexAnimation(kPouringBottle, 0.0f);
    if (VertexAnimObj* stream = FindVertexAnimObj(kStream)) {
        stream->SetColor(bottles_[bottle].pureColour);
        stream->SetGlow(true);
        stream->glowAlpha = 255;
        PlayVertexAnimation(kStream, 0.0f);
    }
    if (FindVertexAnimObj(bottles_[bottle].noteAnimation))
        PlayVertexAnimation(bottles_[bottle].noteAnimation, 0.0f);
    // Input stays blocked until the stream animation finishes.
    SetGuiLayerCount(1);
}

void TolvarenBox::OnVaoFinished(VertexAnimObj* animation)
{
    // Only the end of the stream closes a pour. Other animations, and any stream ending before the
    // first pour, are ignored.
    if (GetObjectId(animation) != kStream || pouringBottle_ < 0)
        return;
    SetGuiLayerCount(0);
    if (DreamInteractiveObjExt* object = bottles_[pouringBottle_].object) {
        object->Show(kBottleShowSeconds);
        object->ReturnHome();
    }
    // The saved slots include the new component only once the pour has finished.
    if (flask_)
        flask_->SaveState();
}

void TolvarenBox::OnReturnedHome(DreamInteractiveObj*)
{
    if (!IsBonusChapterSlot())
        Tutorial::CloseStep(kPourStep);
}

// ---- Buttons and outcomes ----

void TolvarenBox::OnToolButtonClick(int buttonId, MgToolButton*)
{
    if (!flask_ || (buttonId != kMixButton && buttonId != kResetButton))
        return;
    // Both mix and reset need at least one component.
    if (flask_->IsEmpty()) {
        ShowRemark(kEmptyFlaskRemark);
        return;
    }
    SetGuiLayerCount(1);
    if (buttonId == kMixButton) {
        flask_->Mix();
        return;
    }
    // Marking a reset keeps OnFlaskDrained from stopping the fire effects, which only a failed mix
    // starts.
    lastMatch_ = kFlaskReset;
    flask_->Drain(kResetDrainSeconds, false);
}

void TolvarenBox::OnFlaskDrained()
{
    SetGuiLayerCount(0);
    // After a failed mix the fires and the fail effect stop as well. The smoke stops after every
    // reported drain.
    if (lastMatch_ == kNoRecipe)
        StopEffects({kFires[0], kFires[1], kFires[2], "FAIL_PARTICLE"});
    StopEffects({"SMOKE_PARTICLE"});
    flask_->SaveState();
}

void TolvarenBox::OnMixSucceeded()
{
    SetGuiLayerCount(0);
    StopEffects({kFires[0], kFires[1], kFires[2], "GOOD2_PARTICLE"});
    flask_->SaveState();
    // The reward runs only for a real recipe index.
    if (lastMatch_ < 0 || lastMatch_ >= kRecipeCount)
        return;
    const RecipeInfo& recipe = RecipeTable()[lastMatch_];
    GetInventory()->AddItem(recipe.item, 0.0f, 0.0f, 0.0f, 0.0f, false);
    if (HintSystem* hints = GetHintSystem())
        hints->Complete(recipe.hintObjective);
    if (recipe.achievement >= 0)
        if (AchievementsViewSistem* achievements = GetPopupView())
            achievements->Award(recipe.achievement, AchievementsViewSistem::kMomentOtherScene);
    // The per-recipe flag is keyed by index: recipe 3 sets IS_MAKE_THIS_RECIEPT_3.
    SetSceneBool(StrFormatW(u"IS_MAKE_THIS_RECIEPT_%d", lastMatch_), true);
    ForgetRecipe(lastMatch_);
    HideObject(kSuccessAnimation, kSuccessHideSeconds, 0.0f);
}

// ---- Skip ----

void TolvarenBox::AutoSolve()
{
    SetGuiLayerCount(1);
    // The drain is quiet, so OnFlaskDrained does not run.
    if (flask_)
        flask_->Drain(kSkipDrainSeconds, true);
    for (int recipe = 0; recipe < kRecipeCount; ++recipe) {
        // The skip takes the first recipe, in index order, that is both makeable and known.
        if (CanMakeRecipe(recipe) && IsRecipeKnown(recipe)) {
            autoSolveRecipe_ = recipe;
            autoSolveStep_ = 0;
            // The first pour starts 0.6 s later, after the 0.5 s drain is over.
            AddTimer(kAutoSolveTimer, kSkipStartSeconds);
            return;
        }
    }
    // Nothing to make: the input comes back once the flask has emptied.
    SetGuiLayerCountLater(0, kSkipDrainSeconds);
}

void TolvarenBox::OnTimer(int timerId)
{
    KeySceneBase::OnTimer(timerId);
    if (timerId == kPageTurnTimer) {
        FinishPageTurn();
        return;
    }
    if (timerId != kAutoSolveTimer || autoSolveRecipe_ < 0 || !flask_)
        return;
    const std::vector<int>& ingredients = recipes_[autoSolveRecipe_];
    if (autoSolveStep_ < static_cast<int>(ingredients.size())) {
        // These pours skip PourIngredient, so no bottle animation plays and nothing is saved. With
        // three ingredients the pours come at 0.6, 1.0 and 1.4 s and the mix at 1.8 s.
        flask_->AddFluid(kSkipPourSeconds, ingredients[autoSolveStep_]);
        ++autoSolveStep_;
        AddTimer(kAutoSolveTimer, kSkipStepSeconds);
        return;
    }
    SetGuiLayerCount(1);
    // Input stays blocked until the outcome ends, in OnMixSucceeded or OnFlaskDrained.
    flask_->Mix();
}

// ---- Hint ----

bool TolvarenBox::OnHintButton(bool& handled, float point[2])
{
    // While a tutorial step covers the device, the hint declines and aims off screen.
    if (tutorialBusy_) {
        point[0] = kOffScreenHint[0];
        point[1] = kOffScreenHint[1];
        return false;
    }
    // When a skip button exists, the hint acts as the skip.
    if (skipButton_) {
        AutoSolve();
        handled = false;
        return true;
    }
    const bool answer = KeySceneBase::OnHintButton(handled, point);
    // Until the belt is opened, the hint aims at the closed belt whatever the base chose.
    if (!GetSceneBool(u"isUnlockNone", false)) {
        point[0] = kClosedBeltHint[0];
        point[1] = kClosedBeltHint[1];
        return answer;
    }
    // Only while a recipe task is open does the hint aim into the device.
    if (answer && IsRecipeTaskOpen())
        PointHintAtNextStep(point);
    return answer;
}

// Finds the first makeable, unmade recipe whose ingredient list begins with the flask contents in
// the same order. The hint then goes to the next ingredient's bottle, or to the mix button when
// the recipe is complete. With no match it goes to the reset button. For example, recipe {4,7,2}
// with flask {4,7} flies to bottle 2, while flask {7,4} matches nothing.
void TolvarenBox::PointHintAtNextStep(float point[2])
{
    // Without a flask, the contents count as empty, so the first ingredient is pointed at.
    const FlaskSlots empty{kNoFluid, kNoFluid, kNoFluid, kNoFluid, kNoFluid, kNoFluid};
    const FlaskSlots& slots = flask_ ? flask_->GetSlots() : empty;
    const int filled = FilledSlotCount(slots);
    const auto flyToBottle = [this](int smell) {
        const DreamInteractiveObjExt* bottle = bottles_[smell].object;
        if (bottle && GetHintButton())
            GetHintButton()->FlyHintTo(bottle->x, bottle->y);
    };
    for (int recipe = 0; recipe < kRecipeCount; ++recipe) {
        if (!CanMakeRecipe(recipe) || IsRecipeMade(recipe))
            continue;
        const std::vector<int>& ingredients = recipes_[recipe];
        const int length = static_cast<int>(ingredients.size());
        // Recipes shorter than the contents are skipped first, which keeps std::equal within the
        // ingredient list.
        if (filled > length || !std::equal(slots.begin(), slots.begin() + filled, ingredients.begin()))
            continue;
        if (filled < length) {
            flyToBottle(ingredients[filled]);
        } else if (const BaseGameObj* mix = FindObject(kMixButtonId)) {
            point[0] = mix->x;
            point[1] = mix->y;
        }
        return;
    }
    if (const BaseGameObj* reset = FindObject(kResetButtonId)) {
        point[0] = reset->x;
        point[1] = reset->y;
    }
}

// ---- Catchers and bottle names ----

void TolvarenBox::OnCatcherAction(const std::string& id, bool)
{
    // The fake exit is handled before the empty-hand check, so it works while holding an item. It
    // closes the exit step and fires the real teleport's click.
    if (id == "CATHCER_FAKE_EXIT_ATCHER") {
        if (!IsBonusChapterSlot())
            Tutorial::CloseStep(kExitStep);
        if (exit_)
            exit_->OnClickAction(true);
        return;
    }
    if (!IsHandEmpty())
        return;
    if (id == "CATHCER_APP_BOTTLE") {
        ShowWrongItemRemark(u"BB_TOLVAREN_BOX_NEED_SMELL");
    } else if (id == "CATHCER_CLICK_OPEN_NOTE") {
        // The opened belt is stored in the scene. The book updates over 0.5 s and input is blocked
        // for the same time.
        SetSceneBool(u"isUnlockNone", true);
        UpdateRecipeBook(0.5f, false);
        SetGuiLayerCount(1);
        SetGuiLayerCountLater(0, 0.5f);
        PlaySfx("tolvaren_box/open_belt");
    } else if (id == "CATHCER_GLOBAL_LOCK_FIELD") {
        // The remark differs depending on whether any recipe is known yet.
        ShowRemark(CountKnownRecipes() > 0 ? u"BB_TOLVAREN_BOX_GLOBAL_LOCK_FIELD"
                                           : u"BB_TOLVAREN_BOX_GLOBAL_LOCK_FIELD_RECIEPT");
    }
}

void TolvarenBox::OnHoverEnter(DreamInteractiveObj* item)
{
    const int bottle = BottleIndexOf(item);
    if (bottle < 0 || !bottleLabel_)
        return;
    // A single label is used for all bottles: it moves 76 pixels above the hovered bottle, takes
    // that smell's name and fades in from transparent.
    bottleLabel_->SetPos(item->x, item->y - kLabelRise);
    bottleLabel_->SetTextByKey(SmellBottleNameKey(bottle));
    bottleLabel_->SetAlpha(0);
    bottleLabel_->FadeTo(255, kLabelInSeconds, 0);
}

void TolvarenBox::OnHoverLeave(DreamInteractiveObj*)
{
    if (bottleLabel_)
        bottleLabel_->FadeTo(0, kLabelOutSeconds, 0);
}

} // namespace Zuvo
