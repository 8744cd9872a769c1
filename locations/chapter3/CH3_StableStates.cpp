// The stable's story elements as functions of its profile keys: the stable itself, and the cart, the
// horse and the lady while their close-ups are open.

#include "locations/chapter3/CH3_Stable.h"

#include "app/ProfileVariables.h"
#include "locations/chapter1/ShowOrHide.h"
#include "locations/chapter3/CH3_StableKeys.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/DreamInteractiveObjExt.h"

namespace Zuvo {
namespace {

constexpr float kFirstSaddleFade = 0.5f;
constexpr int kStableStatesHiddenObjectObjective = 259;

} // namespace

// The cart blocks the door until it is mended and rolled away; behind it the lady, the grass and the
// horse; the hay hides the way into the hidden-object scene. Once the horse is bridled the stable is
// only the start of the ride.
void CH3_Stable::ApplySceneState()
{
    using namespace stable;
    for (const char* catcher :
         {"CATCHER_CLICK_TELEGA", "CATCHER_HORSE_CU", "CATHCER_STABLE_HO", "CATCHER_LADY_CU", "CATCHER_GRASS_CU"})
        DisableCatcher(catcher);
    ShowOrHide(*this, "CH3-Stable_patch_f", GetSceneBool(kChalkTaken, false), 0.0f);
    if (GetSceneBool(kWheelOn, false))
        HideObject("CH3-Stable_telega-nonweel_f", 0.0f, 0.0f);
    if (GetSceneBool(kLinchpinIn, false)) {
        HideObject("CH3-Stable_chop_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_CART_CU");
        DisableCatcher("CATCHER_CLICK_TELEGA_BBT");
        EnableCatcher("CATCHER_CLICK_TELEGA");
    }
    if (GetSceneBool(kCartMoved, false)) {
        DisableCatcher("CATCHER_CLICK_TELEGA");
        DisableCatcher("CATCHER_CLICK_HORSE_BBT");
        EnableCatcher("CATCHER_LADY_CU");
        EnableCatcher("CATCHER_GRASS_CU");
        ShowVertexAnimationLastFrame("RollingCart_VAO", 0.0f);
        ShowVertexAnimationLastFrame("StableDoor_VAO", 0.0f);
        EnableCatcher("CATCHER_HORSE_CU");
    }
    if (GetSceneBool(kSaddleOn, false) && GetSceneBool(kBridleOn, false))
        DisableCatcher("CATCHER_HORSE_CU");
    if (GetSceneBool(kLetterRead, false))
        DisableCatcher("CATCHER_LADY_CU");
    if (GetSceneBool(kHayCleared, false)) {
        HideObject("CH3-Stable_hay_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_HAY_CU");
        DisableCatcher("CATCHER_CLICK_HO_BBT");
        EnableCatcher("CATHCER_STABLE_HO");
    }
    if (GetGlobalInt(kHiddenObjectDone, 0) != 0) {
        CompleteHint(kStableStatesHiddenObjectObjective);
        DisableCatcher("CATHCER_STABLE_HO");
    }
    if (GetSceneBool(kBridleOn, false))
        LeaveForTheForest();
}

// The wheel on the cart lets the linchpin be carried into it.
void CH3_Stable::ApplyCartState(float fade)
{
    using namespace stable;
    CloseUpLoaderBase* cart = OpenCloseUp(kCartCloseUp);
    if (!cart)
        return;
    cart->HideObject("CH3-Stable-CartCU_wheel_f", 0.0f);
    cart->HideObject("CH3-Stable-CartCU_chop_f", 0.0f);
    cart->DisableCatcher("CATCHER_CLICK_CHOP");
    if (GetSceneBool(kWheelOn, false)) {
        cart->DisableCatcher("CATCHER_CLICK_WHEEL");
        cart->ShowObject("CH3-Stable-CartCU_wheel_f", fade);
        cart->EnableCatcher("CATCHER_CLICK_CHOP");
        if (linchpin_)
            linchpin_->EnableMouse(true);
    }
    if (GetSceneBool(kLinchpinIn, false)) {
        if (linchpin_)
            linchpin_->Hide(fade);
        cart->DisableCatcher("CATCHER_CLICK_CHOP");
    }
}

// Measured, then saddled, then bridled; the saddle fades in only the first time it shows.
void CH3_Stable::ApplyHorseState(float fade)
{
    using namespace stable;
    CloseUpLoaderBase* horse = OpenCloseUp(kHorseCloseUp);
    if (!horse)
        return;
    horse->HideObject("CH3-Stable-HorseCU_CH3-BRIDLE_f", 0.0f);
    horse->HideObject("CH3-Stable-HorseCU_CH3-SADDLE_f", 0.0f);
    horse->DisableCatcher("CATCHER_CLICK_BRIDLE");
    horse->DisableCatcher("CATCHER_CLICK_SADDLE");
    if (GetSceneBool(kHorseMeasured, false)) {
        horse->DisableCatcher("CATCHER_CLICK_MEASURE");
        horse->EnableCatcher("CATCHER_CLICK_SADDLE");
    }
    if (GetSceneBool(kSaddleOn, false)) {
        const float saddleFade = GetSceneBool(kSaddleNotYetShown, true) ? kFirstSaddleFade : 0.0f;
        SetSceneBool(kSaddleNotYetShown, false);
        horse->ShowObject("CH3-Stable-HorseCU_CH3-SADDLE_f", saddleFade);
        horse->EnableCatcher("CATCHER_CLICK_BRIDLE");
        horse->DisableCatcher("CATCHER_CLICK_SADDLE");
    }
    if (GetSceneBool(kBridleOn, false))
        horse->PlayVertexAnimation("HorseCUBreath_VAO", fade);
}

// The chalk taken uncovers the letter.
void CH3_Stable::ApplyLadyState(float fade)
{
    using namespace stable;
    CloseUpLoaderBase* lady = OpenCloseUp(kLadyCloseUp);
    if (!lady)
        return;
    lady->DisableCatcher("CATCHER_LEETER_CU");
    if (!GetSceneBool(kChalkTaken, false))
        return;
    lady->HideObject("CH3-Stable-LadyCU_CH3-CHALK_o", fade);
    lady->DisableCatcher("CATCHER_CLICK_CHALK");
    lady->EnableCatcher("CATCHER_LEETER_CU");
}

} // namespace Zuvo
