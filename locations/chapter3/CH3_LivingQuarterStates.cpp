// The living quarter's story elements as functions of its profile keys: the fishing rod, the store,
// the kitchen's brazier and the strapped bag, each in the scene and, while open, in its close-up.

#include "locations/chapter3/CH3_LivingQuarter.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "locations/chapter3/CH3_LivingQuarterKeys.h"
#include "objects/Sprite.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"

namespace Zuvo {
namespace {

// Fade-in passed to LoopSfx for the brazier and boiling loops.
constexpr float kLoopFadeIn = 5.0f;
// Seconds before kBagOpenTimer fires once the last strap is open.
constexpr float kBagOpensAfter = 1.0f;
constexpr int kLivingQuarterStatesBagObjective = 364;

// Works on the scene or on a close-up, on anything offering FindObject. A missing object is
// skipped, and shown means alpha 255, hidden 0, over the fade time.
template <class Objects>
void FadeQuarterObject(const Objects& objects, const char* id, bool shown, float fade)
{
    if (BaseGameObj* object = objects.FindObject(id))
        object->FadeTo(shown ? 255 : 0, fade, 0);
}

} // namespace

// The pictures follow only the three keys, so the method can be called any number of times. For
// example, with the coil in, no magnet and the rod not taken, the part and the rod show and the
// magnet is faded out. Once the rod is taken, all three fade and the scene catcher is disabled.
void CH3_LivingQuarter::RefreshRod(float fade, bool announce)
{
    using namespace livingquarter;
    if (announce)
        ShowWrongItemRemark(u"ROD_CU_OPEN", 0.0f);
    const bool coilIn = GetSceneBool(kCoilIn, false);
    const bool magnetOn = GetSceneBool(kMagnetOn, false);
    const bool taken = GetSceneBool(kRodTaken, false);
    FadeQuarterObject(*this, "CH3-LivingQuarter_fishrod-part_f", coilIn && !taken, fade);
    FadeQuarterObject(*this, "CH3-LivingQuarter_magnit_f", magnetOn && !taken, fade);
    FadeQuarterObject(*this, "CH3-LivingQuarter_fishrod_f", !taken, fade);
    if (taken)
        DisableCatcher("CATCHER_FISH_ROD_CU");

    CloseUpLoaderBase* rod = OpenCloseUp(kRodCloseUp);
    if (!rod)
        return;
    // The cursor is reset to work on every call and raised to take only when both parts are in. It
    // therefore always matches the current keys.
    MotionCatcher* catcher = rod->FindMotionCatcher("CATCHER_FISHROD_CLICK");
    if (catcher)
        catcher->SetCursorKind(MotionCatcher::kCursorWork);
    // The coil patch is only ever faded out here. Before the coil goes in, it is left as loaded.
    if (coilIn)
        FadeQuarterObject(*rod, "CH3-LivingQuarter-FishRodCU_COIL-patch_f", false, fade);
    FadeQuarterObject(*rod, "CH3-LivingQuarter-FishRodCU_magnit_f", magnetOn, fade);
    if (coilIn && magnetOn && catcher)
        catcher->SetCursorKind(MotionCatcher::kCursorTake);
}

void CH3_LivingQuarter::RefreshStore(float fade, bool announce)
{
    using namespace livingquarter;
    if (announce)
        ShowWrongItemRemark(u"COIN_CU_OPEN", 0.0f);
    // CATCHER_HO is disabled first, enabled only once the coins are in, and disabled again once
    // searched. The hidden-object scene is reachable only between those two keys; the searched
    // check comes last so that it wins.
    DisableCatcher("CATCHER_HO");
    if (GetSceneBool(kCoinsIn, false)) {
        // With the coins in, the coin picture and the three empty slots are faded out, and the
        // store's own catcher is turned off.
        for (const char* slot : {"CH3-LivingQuarter_coin_f", "CH3-LivingQuarter_no-coin1_f",
                                 "CH3-LivingQuarter_no-coin2_f", "CH3-LivingQuarter_no-coin3_f"})
            FadeQuarterObject(*this, slot, false, fade);
        DisableCatcher("CATCHER_STORE_CU");
        EnableCatcher("CATCHER_HO");
    }
    if (GetSceneBool(kStoreSearched, false))
        DisableCatcher("CATCHER_HO");
}

void CH3_LivingQuarter::RefreshKitchen(float fade, bool announce)
{
    using namespace livingquarter;
    // The brazier loop starts only when the close-up is announced, while the boiling loop starts
    // on every refresh with the water on.
    if (announce) {
        ShowWrongItemRemark(u"KITCHEN_CU_OPEN", 0.0f);
        LoopSfx("CH3-LivingQuarter/mangal_loop", kLoopFadeIn);
    }
    const bool waterOn = GetSceneBool(kWaterOn, false);
    const bool gingerIn = GetSceneBool(kGingerIn, false);
    const bool smellCaught = GetSceneBool(kSmellCaught, false);
    if (waterOn) {
        FadeQuarterObject(*this, "CH3-LivingQuarter_bowler-patch_f", false, fade);
        LoopSfx("CH3-LivingQuarter/boil_loop", kLoopFadeIn);
    }
    if (gingerIn) {
        FadeQuarterObject(*this, "CH3-LivingQuarter_ginger-patch_f", false, fade);
        // With the ginger in, the kitchen catcher is off, since nothing more goes on the brazier.
        DisableCatcher("CATCHER_KITCHEN_CU");
    }
    // The smell shows over the brazier from the ginger's boiling until it is caught.
    const bool smellRising = gingerIn && !smellCaught;
    // For example, ginger in but smell not caught enables the catcher and shows the particles.
    // After the catch, both are off.
    if (smellRising)
        EnableCatcher(kGingerSmell.sourceCatcher);
    else
        DisableCatcher(kGingerSmell.sourceCatcher);
    if (BaseGameObj* smell = FindObject(kGingerSmell.particles))
        smell->SetVisible(smellRising);

    CloseUpLoaderBase* kitchen = OpenCloseUp(kKitchenCloseUp);
    if (!kitchen)
        return;
    if (waterOn) {
        FadeQuarterObject(*kitchen, "CH3-LivingQuarter-KitchenCU_boiler-patch_f", false, fade);
        // The bucket animation object is hidden so that the close-up shows only the placed bucket.
        kitchen->HideObject("KitchenCUBucket", fade);
    }
    if (gingerIn)
        FadeQuarterObject(*kitchen, "CH3-LivingQuarter-KitchenCU_ginger-patch_f", false, fade);
}

void CH3_LivingQuarter::RefreshBag(float fade, bool announce)
{
    using namespace livingquarter;
    if (announce)
        ShowWrongItemRemark(u"BAG_CU_OPEN", 0.0f);
    // The shovel lies inside: out of reach until the bag is open.
    if (!GetSceneBool(kBagOpen, false))
        HideObject("inv_CH3-SHOWEL_o", 0.0f, 0.0f);
    // Without the compass picture, only the shovel rule above applies.
    if (!GetSceneBool(kCompassOn, false))
        return;
    // The open bag close-up is rebuilt there. Otherwise only the scene's bag is updated, so the
    // scene pictures are not touched while the close-up is open.
    if (CloseUpLoaderBase* bag = OpenCloseUp(kBagCloseUp))
        RefreshBagCloseUp(*bag);
    else
        RefreshBagInScene(fade);
}

void CH3_LivingQuarter::RefreshBagCloseUp(CloseUpLoaderBase& bag)
{
    using namespace livingquarter;
    // arrow_ and compass_ are used without a check, so they must already be set whenever the bag
    // close-up is open with the compass on.
    arrow_->FadeTo(255, 0.0f, 0);
    // The arrow is restored from the profile through StoredBearing. For example, a stored 45 is
    // not a multiple of 30, so the arrow stands at 0.
    arrowListener_.SetBearing(ArrowListener::StoredBearing());
    compass_->FadeTo(255, 0.0f, 0);
    // With the last strap open there is nothing more to turn the arrow for.
    compass_->EnableMouse(!GetSceneBool(kLeftDownStrapOpen, false));
    bag.HideObject("CH3-LivingQuarter-BagCU_empty_f", 0.0f);
    // This runs only with the compass on, so the bag's item catcher has nothing left to take.
    bag.DisableCatcher("CATCHER_BAG_CLICK");
    // Straps already open disappear at once instead of fading.
    for (const Strap& strap : kStraps)
        if (GetSceneBool(strap.openKey, false))
            FadeQuarterObject(bag, strap.closeUpPicture, false, 0.0f);
    // The last strap open: the bag is shown open, once the close-up has shut.
    if (GetSceneBool(kLeftDownStrapOpen, false) && !GetSceneBool(kBagOpen, false)) {
        // This runs once, because kBagOpen is set here and guards the condition. Input stays
        // blocked until the timer closes the close-up.
        BlockInput();
        SetSceneBool(kBagOpen, true);
        CompleteHint(kLivingQuarterStatesBagObjective);
        AddTimer(kBagOpenTimer, kBagOpensAfter);
    }
}

void CH3_LivingQuarter::RefreshBagInScene(float fade)
{
    using namespace livingquarter;
    // The compass is on whenever this runs, so the compass-less picture goes.
    HideObject("CH3-LivingQuarter_Withoutcompass_f", 0.0f, 0.0f);
    // The open bag is drawn instantly: straps and the strapped bag are hidden, and the empty bag
    // and the shovel are shown and reachable.
    if (GetSceneBool(kBagOpen, false)) {
        DisableCatcher("CATCHER_BAG_Bag_CU");
        for (const Strap& strap : kStraps)
            HideObject(strap.scenePicture, 0.0f, 0.0f);
        HideObject("CH3-LivingQuarter_BagwithCompass_f", 0.0f, 0.0f);
        ShowObject("CH3-LivingQuarter_BagEmpty_f", 0.0f, 0.0f);
        ShowObject("inv_CH3-SHOWEL_o", 0.0f, 0.0f);
        return;
    }
    HideObject("CH3-LivingQuarter_BagEmpty_f", 0.0f, 0.0f);
    for (const Strap& strap : kStraps)
        if (GetSceneBool(strap.openKey, false))
            FadeQuarterObject(*this, strap.scenePicture, false, fade);
    // The last strap open without the bag key yet set: the strapped bag fades into the empty one.
    if (GetSceneBool(kLeftDownStrapOpen, false)) {
        FadeQuarterObject(*this, "CH3-LivingQuarter_BagwithCompass_f", false, fade);
        FadeQuarterObject(*this, "CH3-LivingQuarter_BagEmpty_f", true, fade);
    }
}

} // namespace Zuvo
