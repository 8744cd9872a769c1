/*
 * Plays a one-pass scene with a barrel and a bag, each rebuilt on load from a saved flag. Using
 * the screwdriver on the barrel catcher saves its flag, raises the GUI layer count and plays the
 * resin animation. The animation's end drops the count and opens the barrel with a fade, freeing
 * the fork. The bag needs no tool: a click on its catcher saves the flag and opens the bag at
 * once, freeing the knuckles.
 */
#include "hiddenobject/scenes/CH1_CargoHoldHO.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hiddenobject/scenes/HiddenSceneTools.h"
#include "hud/HoMsg.h"
#include "objects/EmptyMouseListener.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/DreamInteractiveObjExt.h"

namespace Zuvo {
namespace {

constexpr char16_t kCargoHoldAmbient[] = u"Res/Sounds/Music/ambients_ch1/hold.ogg";
constexpr char kScrewdriver[] = "CH1-CargoHold-HO_screwdriver_a";
constexpr char kScrewdriverShadow[] = "CH1-CargoHold-HO_screwdriver_s";
constexpr char kBarrelCatcher[] = "CATHCER_BOCHKA";
constexpr char kCargoHoldBagCatcher[] = "CATHCER_BAG";
constexpr char kResinAnimation[] = "SMOLA_VAO";
constexpr char kOpenLid[] = "CH1-CargoHold-HO_open-cover_z";
constexpr char kClosedLid[] = "CH1-CargoHold-HO_close-cover_f";
constexpr char kClosedBag[] = "CH1-CargoHold-HO_close-bag-patch_z";
constexpr char kFork[] = "CH1-CargoHold-HO_fork_o";
constexpr char kKnuckles[] = "CH1-CargoHold-HO_knuckles_o";

constexpr char16_t kScrewdriverUsed[] = u"isScrewdriverUsed";
constexpr char16_t kBagOpened[] = u"isBagOpened";
constexpr float kOpenFade = 0.25f;

} // namespace

void CH1_CargoHoldHO::OnSceneLoaded()
{
    HidenSceneBase::OnSceneLoaded();
    PlayAmbient(this, kCargoHoldAmbient, true);
    screwdriver_ = MakeTool(*this, kScrewdriver, kBarrelCatcher, kScrewdriverShadow);
    // Presses on the open lid are no misclicks.
    if (BaseGameObj* lid = FindObject(kOpenLid)) {
        // The lid gets hover priority and, if it has no listener, the shared empty one.
        lid->SetHoverPriority(true);
        if (!lid->mouseListener)
            lid->SetMouseListener(EmptyMouseListener::Instance());
    }
    ApplyBarrelState(0.0f);
    ApplyBagState(0.0f);
}

void CH1_CargoHoldHO::ApplyBarrelState(float fade)
{
    if (!GetSceneBool(kScrewdriverUsed, false)) {
        // Until the screwdriver is used, the open lid stays hidden and the closed lid stays as
        // loaded.
        HideObject(kOpenLid, 0.0f, 0.0f);
        return;
    }
    screwdriver_->Hide(fade);
    DisableCatcher(kBarrelCatcher);
    HideObject(kResinAnimation, 0.0f, 0.0f);
    ShowObject(kOpenLid, fade, 0.0f);
    HideObject(kClosedLid, fade, 0.0f);
    // The fork leaves its container only once the barrel is open.
    SetObjectInContainer(kFork, false);
}

void CH1_CargoHoldHO::ApplyBagState(float fade)
{
    if (!GetSceneBool(kBagOpened, false))
        return;
    HideObject(kClosedBag, fade, 0.0f);
    DisableCatcher(kCargoHoldBagCatcher);
    SetObjectInContainer(kKnuckles, false);
}

void CH1_CargoHoldHO::OnUsedOnTarget(DreamInteractiveObj* item)
{
    if (item != screwdriver_)
        return;
    screwdriver_->Hide(0.0f);
    // The flag is saved before the animation, so leaving mid-animation reloads into the open
    // barrel.
    SetSceneBool(kScrewdriverUsed, true);
    PlaySfx("ch1_cargo_hold/open_barrel");
    PlayVertexAnimation(kResinAnimation, 0.0f);
    SetGuiLayerCount(1);
}

void CH1_CargoHoldHO::OnVaoFinished(VertexAnimObj* animation)
{
    if (GetObjectId(animation) != kResinAnimation)
        return;
    SetGuiLayerCount(0);
    ApplyBarrelState(kOpenFade);
}

void CH1_CargoHoldHO::OnCatcherAction(const std::string& id, bool)
{
    if (id == kBarrelCatcher) {
        // The same words in every game mode.
        ShowRemark(u"BB_CH1_CargoHold_HO_use_screwdriver", 0.0f);
    } else if (id == kCargoHoldBagCatcher) {
        // ApplyBagState then disables this catcher, so the bag opens only once.
        SetSceneBool(kBagOpened, true);
        PlaySfx("ch1_cargo_hold/open_bag");
        ApplyBagState(kOpenFade);
    }
}

bool CH1_CargoHoldHO::OnHintButton(bool& found, float point[2])
{
    const bool shown = HidenSceneBase::OnHintButton(found, point);
    // Only the fork's hint is redirected; the knuckles need no tool.
    if (GetHintTargetId() == kFork && !GetSceneBool(kScrewdriverUsed, false))
        FlyHintTo(screwdriver_->x, screwdriver_->y);
    return shown;
}

} // namespace Zuvo
