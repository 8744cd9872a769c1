/*
 * Runs three things in the garden: the rake used on the hay catcher, which frees the mouse; a bird
 * catcher that sends the bird flying and frees the eggs; and five animals whose idle loops stop
 * and hide once found. Profile keys record every step. ApplyMemorialGardenState rebuilds the scene
 * from them and runs after each change, with fade 0 at load and otherwise kChangeFade, except
 * after the bird's flight. The rake tool is invisible except while carried: OnPickedUp makes it
 * opaque at its carried position and size and hides the still, and OnReturnedHome reverses that.
 */
#include "hiddenobject/scenes/CE_Memorial_NewtonHO.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hiddenobject/HidenObj.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/DreamInteractiveObjExt.h"

namespace Zuvo {
namespace {

constexpr char16_t kMemorialNewtonAmbient[] = u"Res/Sounds/Music/ambients/small_city.ogg";
constexpr char kRakeSource[] = "CE-Memorial-NewtonHO_rake_a";
constexpr char kRakeStill[] = "CE-Memorial-NewtonHO_rake_f";
constexpr char kHayCatcher[] = "CATCHER_RAK_CLICK";
constexpr char kMemorialNewtonBirdCatcher[] = "CATCHER_BIRD_CLICK";
constexpr char kMouse[] = "CE-Memorial-NewtonHO_mouse_o";
constexpr char kEggs[] = "CE-Memorial-NewtonHO_eggs_o";
constexpr char kMouseIdle[] = "MouseIdle_VAO";
constexpr char kBirdIdle[] = "BirdNestIdle_VAO";
constexpr char kBirdFlight[] = "BirdFly_VAO";
constexpr char kRakeAnimation[] = "Rake_VAO";

constexpr char16_t kBirdClicked[] = u"isBirdClicked";
constexpr char16_t kRakeUsed[] = u"isRackUsed";
constexpr char16_t kMouseTaken[] = u"isMousePickUp";

// The animals whose loops stop when they are found; the mouse under the hay comes last.
struct Animal {
    const char* object;
    const char16_t* key;
    const char* idle;
};
// Each row's idle loop is stopped once its key is set.
constexpr Animal kAnimals[] = {
    {"CE-Memorial-NewtonHO_butterfly-01_2", u"isFirstButterflyPickUp", "ButterflyIdle01_VAO"},
    {"CE-Memorial-NewtonHO_butterfly-02_2", u"isSecondButterflyPickUp", "ButterflyIdle02_VAO"},
    {"CE-Memorial-NewtonHO_butterfly-03_2", u"isThirdButterflyPickUp", "ButterflyIdle03_VAO"},
    {"CE-Memorial-NewtonHO_mantis_o", u"isMantisPickUp", "MantisIdle_VAO"},
    {"CE-Memorial-NewtonHO_snail_o", u"isSnailPickUp", "SnailIdle_VAO"},
};

// The fade for changes made during play.
constexpr float kChangeFade = 0.5f;
// The rake is drawn larger while carried than where it lies.
constexpr FPoint kRakeCarriedAt{1104.0f, 215.0f};
// OnPickedUp uses this size with kRakeCarriedAt; OnReturnedHome uses the home values below.
constexpr FPoint kRakeCarriedSize{310.0f, 310.0f};
constexpr FPoint kRakeHomeAt{1057.0f, 206.0f};
constexpr FPoint kRakeHomeSize{220.0f, 402.0f};

constexpr CatcherRemark kMemorialNewtonRemarks[] = {{kHayCatcher, u"BB_CE-MEMORIAL-NEWTONHO_CLICK_HAY"}};

const ToolHintRule kMemorialNewtonHintRules[] = {
    {{kMouse}, kRakeUsed, HintSpot::At(1055.06f, 81.0f), HintSpot::At(586.35f, 435.0f)},
};

} // namespace

void CE_Memorial_NewtonHO::OnSceneLoaded()
{
    HidenSceneBase::OnSceneLoaded();
    PlayAmbient(this, kMemorialNewtonAmbient, true);
    rake_ = steps_.AddTool(kRakeSource, kHayCatcher);
    // The still shows the rake where it lies; the tool shows only while carried.
    rake_->FadeTo(0, 0.0f, 0);
    ApplyMemorialGardenState(0.0f);
}

void CE_Memorial_NewtonHO::StopAndHide(const char* animation, float fade)
{
    // The loop is stopped as well as hidden. A missing loop skips the stop, but HideObject still
    // runs.
    if (VertexAnimObj* loop = FindVertexAnimObj(animation))
        loop->StopAnimation(false);
    HideObject(animation, fade, 0.0f);
}

void CE_Memorial_NewtonHO::ApplyMemorialGardenState(float fade)
{
    // Steps already done are reapplied on every call, with the fade given.
    for (const Animal& animal : kAnimals)
        if (ToolSteps::IsDone(animal.key))
            StopAndHide(animal.idle, fade);
    if (ToolSteps::IsDone(kBirdClicked)) {
        StopAndHide(kBirdIdle, fade);
        DisableCatcher(kMemorialNewtonBirdCatcher);
    }
    // Once raked, the tool and the still are both hidden, the rake animation holds its last frame
    // and the hay no longer takes clicks.
    if (ToolSteps::IsDone(kRakeUsed)) {
        rake_->Hide(0.0f);
        HideObject(kRakeStill, 0.0f, 0.0f);
        ShowVertexAnimationLastFrame(kRakeAnimation, 0.0f);
        DisableCatcher(kHayCatcher);
    }
    if (ToolSteps::IsDone(kMouseTaken))
        StopAndHide(kMouseIdle, fade);
}

void CE_Memorial_NewtonHO::OnPickedUp(DreamInteractiveObj* item)
{
    if (item != rake_)
        return;
    // Alpha 255 while carried, 0 at home.
    rake_->FadeTo(255, 0.0f, 0);
    rake_->SetPos(kRakeCarriedAt);
    rake_->SetSize(kRakeCarriedSize);
    HideObject(kRakeStill, 0.0f, 0.0f);
}

void CE_Memorial_NewtonHO::OnReturnedHome(DreamInteractiveObj* item)
{
    if (item != rake_)
        return;
    rake_->FadeTo(0, 0.0f, 0);
    rake_->SetPos(kRakeHomeAt);
    rake_->SetSize(kRakeHomeSize);
    // The still comes back as the tool goes invisible.
    ShowObject(kRakeStill, 0.0f, 0.0f);
}

void CE_Memorial_NewtonHO::OnUsedOnTarget(DreamInteractiveObj* item)
{
    if (item != rake_)
        return;
    ToolSteps::MarkDone(kRakeUsed);
    // The mouse leaves the container as the rake step starts.
    SetObjectInContainer(kMouse, false);
    steps_.PlayStep(rake_, 0.0f, kRakeAnimation, {}, "CE_Memorial/clear_trash");
}

void CE_Memorial_NewtonHO::OnCatcherAction(const std::string& id, bool)
{
    if (id == kMemorialNewtonBirdCatcher) {
        ToolSteps::MarkDone(kBirdClicked);
        // OnVaoFinished unlocks when kBirdFlight ends.
        steps_.Lock();
        SetObjectInContainer(kEggs, false);
        // The idle loop stops with no fade, right before the flight plays.
        StopAndHide(kBirdIdle, 0.0f);
        PlayVertexAnimation(kBirdFlight, 0.0f);
        PlaySfx("CE_Memorial/bird");
    } else {
        ToolSteps::AnswerBareClick(id, kMemorialNewtonRemarks);
    }
    // Runs after both branches; after a bird click it also disables the bird catcher.
    ApplyMemorialGardenState(kChangeFade);
}

void CE_Memorial_NewtonHO::OnHiddenObjectFound(HidenObj* object)
{
    const std::string id = object->GetId();
    // Every row is compared, and the mouse is checked separately.
    for (const Animal& animal : kAnimals)
        if (id == animal.object)
            ToolSteps::MarkDone(animal.key);
    if (id == kMouse)
        ToolSteps::MarkDone(kMouseTaken);
    ApplyMemorialGardenState(kChangeFade);
}

void CE_Memorial_NewtonHO::OnVaoFinished(VertexAnimObj* animation)
{
    const std::string id = GetObjectId(animation);
    // Fade 0 after the flight, since the bird's idle loop is already hidden; the rake's end uses
    // kChangeFade.
    if (id == kBirdFlight) {
        steps_.Unlock();
        ApplyMemorialGardenState(0.0f);
    } else if (id == kRakeAnimation) {
        steps_.Unlock();
        ApplyMemorialGardenState(kChangeFade);
    }
}

bool CE_Memorial_NewtonHO::OnHintButton(bool& found, float point[2])
{
    // The base picks the point; RedirectHint may replace it by the rules.
    const bool shown = HidenSceneBase::OnHintButton(found, point);
    steps_.RedirectHint(GetHintTargetId(), point, kMemorialNewtonHintRules);
    return shown;
}

} // namespace Zuvo
