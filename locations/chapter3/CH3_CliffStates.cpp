// The cliff's story elements as functions of its profile keys: each routine shows every step done or
// not done, on the cliff and, when its close-up is open, in the close-up.

#include "locations/chapter3/CH3_Cliff.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/smell/SmellTypes.h"
#include "locations/chapter1/LocationSmell.h"
#include "locations/chapter3/CH3_CliffKeys.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MiniGameSceneBase.h"
#include "scene/MotionCatcher.h"

namespace Zuvo {
namespace {

constexpr char kAltarNotActive[] = "CH3-Cliff_mg-notactive-patch_f";
constexpr char kCaveAnimation[] = "CAVEOPENS_VAO";
// The cord's catcher lies along the strings, which run aslant over the lute.
constexpr float kCordDegrees = 335.0f;
constexpr float kCliffStatesLadderFade = 0.3f;

// A peg in its two places: turned, the first shows and the second goes.
struct Peg {
    const char16_t* key;
    const char* turned;
    const char* untouched;
    const char* catcher;
};
constexpr Peg kPegs[] = {
    {cliff::kTopPegTurned, "CH3-Cliff-LuteCU_kolky-top-1_f", "CH3-Cliff-LuteCU_kolky-top-2_f", "CATHCER_KILKI_TOP"},
    {cliff::kBottomPegTurned, "CH3-Cliff-LuteCU_kolky-bottom-1_f", "CH3-Cliff-LuteCU_kolky-bottom-2_f",
     "CATHCER_KILKI_BOOTOM"},
};

bool LuteEmptied()
{
    using namespace cliff;
    return GetSceneBool(kRecipeTaken, false) && GetSceneBool(kCordTaken, false) && GetSceneBool(kAcornsTaken, false);
}

} // namespace

void CH3_Cliff::ApplyCliffState()
{
    using namespace cliff;
    if (GetSceneBool(kTorchLit, false))
        DisableCatcher("CATCHER_CU_FIRE_PLACE");
    if (GetSceneBool(kRecipeTaken, false))
        HideObject("CH3-Cliff_recept-05-elixir-of-fire_f", 0.0f, 0.0f);
    if (GetSceneBool(kCordTaken, false))
        HideObject("CH3-Cliff_CH3-CORD_f", 0.0f, 0.0f);
    if (LuteEmptied())
        DisableCatcher("CATCHER_CU_LUTE");
    else
        EnableCatcher("CATCHER_CU_LUTE");
    if (GetSceneBool(kLadderHung, false)) {
        ShowObject("CH3-Cliff_rope-stair-patch_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_CU_LADDER");
        EnableCatcher("CATHCER_TELEPORT_CAVE");
    } else {
        HideObject("CH3-Cliff_rope-stair-patch_f", 0.0f, 0.0f);
        DisableCatcher("CATHCER_TELEPORT_CAVE");
    }
}

void CH3_Cliff::ApplyLuteState()
{
    using namespace cliff;
    CloseUpLoaderBase* lute = OpenCloseUp(kLuteCloseUp);
    if (!lute)
        return;
    if (MotionCatcher* cord = lute->FindMotionCatcher("CATHCER_CORD"))
        cord->SetRotation(kCordDegrees);
    for (const Peg& peg : kPegs) {
        if (GetSceneBool(peg.key, false)) {
            lute->ShowObject(peg.turned, 0.0f);
            lute->HideObject(peg.untouched, 0.0f);
            lute->DisableCatcher(peg.catcher);
        } else {
            lute->HideObject(peg.turned, 0.0f);
        }
    }
    if (GetSceneBool(kCordTaken, false)) {
        lute->HideObject("inv_CH3-CORD_o", 0.0f);
        lute->DisableCatcher("CATHCER_CORD");
    }
    if (GetSceneBool(kRecipeTaken, false)) {
        lute->HideObject("CH3-Cliff-LuteCU_recept-05-elixir-of-fire_f", 0.0f);
        lute->DisableCatcher("CATHCER_TAKE_RECIPE_FIRE");
    }
    if (LuteEmptied()) {
        CloseUpLoaderBase::Close(lute);
        ApplyCliffState();
    }
}

void CH3_Cliff::ApplyLadderState()
{
    using namespace cliff;
    CloseUpLoaderBase* ladder = OpenCloseUp(kLadderCloseUp);
    if (!ladder)
        return;
    if (GetSceneBool(kLadderHung, false))
        ladder->ShowObject("CH3-Cliff-LadderCU_rope-stair_f", kCliffStatesLadderFade);
    else
        ladder->HideObject("CH3-Cliff-LadderCU_rope-stair_f", 0.0f);
}

void CH3_Cliff::ApplyAltarState()
{
    using namespace cliff;
    switch (MiniGameSceneBase::StoredGameState(kAltarGame)) {
    case MiniGameSceneBase::kPlaying:
        HideObject(kAltarNotActive, 0.0f, 0.0f);
        break;
    case MiniGameSceneBase::kSolved:
        DisableCatcher("CATHCER_TELEPORT_ALTARY_MG");
        EnableCatcher("CATHCER_TELEPORT_CH3_CLIFF_HO");
        DisableCatcher("CATHCER_STONE_FACE");
        // The stone face opens onto the cave once, on the first arrival after the win.
        if (!GetSceneBool(kCaveOpened, false)) {
            CompleteHint(300);
            PlayVertexAnimation(kCaveAnimation, 0.0f);
            SetSceneBool(kCaveOpened, true);
            PlaySfx("CH3_Cliff/open_secret_rock");
        } else {
            ShowVertexAnimationLastFrame(kCaveAnimation, 0.0f);
        }
        HideObject(kAltarNotActive, 0.0f, 0.0f);
        break;
    default:
        break;
    }
    if (GetGlobalInt(kRuinDone, 0) != 0) {
        CompleteHint(301);
        DisableCatcher("CATHCER_TELEPORT_CH3_CLIFF_HO");
    }
}

void CH3_Cliff::ApplySmellState()
{
    using namespace cliff;
    OfferLocationSmell(*this, kSmokeSmell);
    // The fireplace is looked into only once the smoke's smell is caught, and no more once the
    // torch is lit.
    if (IsSmellTypeEnabled(kSmokeSmell.smellId) && !GetSceneBool(kTorchLit, false))
        EnableCatcher("CATCHER_CU_FIRE_PLACE");
    else
        DisableCatcher("CATCHER_CU_FIRE_PLACE");
}

} // namespace Zuvo
