// The ceremony hall's story elements as functions of its profile keys: each routine shows every step
// done or not done, in the hall and, when its close-up is open, in the close-up.

#include "locations/chapter2/CH2_CeremonyHall.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "locations/chapter1/LocationSmell.h"
#include "locations/chapter2/CH2_CeremonyHallKeys.h"
#include "objects/MagicParticleEffect_ext.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MiniGameSceneBase.h"

namespace Zuvo {
namespace {

constexpr int kCeremonyHallStatesHiddenObjectObjective = 185;
constexpr char kStoneDoor[] = "CEREMONYHALLDOOR_VAO";

// What the candelabrum brings to the hall: the candles, their light and the lit throne place.
constexpr const char* kCandleLight[] = {
    "CH2-CeremonyHall_candelabrum-patch_f",
    "CH2-CeremonyHall_candle-light-right_lm2",
    "CH2-CeremonyHall_ho-active-light_lm2",
    "CH2-CeremonyHall_light-for-close-curtain_lm2",
    "CANDLE04_ANIM",
    "CANDLE05_ANIM",
    "CANDLE06_ANIM",
};
// The lit set leaves out the two light maps of kCandleLight, since which of them shows depends on
// the curtain.
constexpr const char* kBurningCandles[] = {
    "CH2-CeremonyHall_candelabrum-patch_f",
    "CH2-CeremonyHall_ho-active-light_lm2",
    "CANDLE04_ANIM",
    "CANDLE05_ANIM",
    "CANDLE06_ANIM",
};
// All three are stopped when the pipe is taken, whichever of them is running.
constexpr const char* kKnightSmoke[] = {"HELMSMOKEIDLE_PTC", "SMOKEOPENHELM_PTC", "SMOKEPIPEIDLE_PTC"};
// Hidden once the kings game is playing or solved.
constexpr const char* kGameNotActive[] = {"CH2-CeremonyHall_mg-not-active-patch-01_f",
                                          "CH2-CeremonyHall_mg-not-active-patch-02_f"};

// Skips an id with no effect in the close-up.
void StopCeremonyEffectAtOnce(CloseUpLoaderBase& closeUp, const char* id)
{
    if (MagicParticleEffect_ext* effect = closeUp.FindParticleEffect(id))
        effect->Stop(true);
}

} // namespace

// An open curtain hides the closed-curtain patch with the given fade and turns its catcher off; a
// closed one stays clickable.
void CH2_CeremonyHall::ApplyCurtainState(float fade)
{
    using namespace ceremony;
    if (GetSceneBool(kCurtainOpen, false)) {
        DisableCatcher("CATHCER_CURTAIN");
        HideObject("CH2-CeremonyHall_close-curtain-patch_f", fade, 0.0f);
    } else {
        EnableCatcher("CATHCER_CURTAIN");
    }
}

void CH2_CeremonyHall::ApplyCandelabrumState(float fade, bool announce)
{
    using namespace ceremony;
    if (announce)
        ShowWrongItemRemark(u"BB_CH2_CEREMONYHALL_CANDELABRUM_CU_OPEN", 0.0f);
    CloseUpLoaderBase* alcove = OpenCloseUp(kCandelabrumCloseUp);
    // With the curtain open the dark place answers clicks with the need-light remark until the
    // candelabrum is set, which turns it off again below.
    const bool curtainOpen = GetSceneBool(kCurtainOpen, false);
    if (curtainOpen) {
        if (alcove)
            for (const char* id : {"CH2-CeremonyHall-CandelabrumCU_oiler-shadow_f",
                                   "CH2-CeremonyHall-CandelabrumCU_close-curtain_f",
                                   "CH2-CeremonyHall-CandelabrumCU_candelabrum-shadow_f"})
                alcove->HideObject(id, fade);
        EnableCatcher("CATHCER_DARK_PLACE_CLICK");
    } else {
        DisableCatcher("CATHCER_DARK_PLACE_CLICK");
    }

    // Read as a step bounded by kAlcoveDark and kCandelabrumSet; the dark and oiler steps share
    // one branch that ends early, and any other value changes nothing past it.
    const int state = GetSceneStep(kCandelabrumState, kAlcoveDark, kAlcoveDark, kCandelabrumSet);
    if (state == kAlcoveDark || state == kOilerTaken) {
        if (alcove) {
            // The candelabrum can be set only once the oiler is taken.
            if (state == kOilerTaken)
                alcove->EnableCatcher("CATHCER_CANDELABRUM_CLICK");
            else
                alcove->DisableCatcher("CATHCER_CANDELABRUM_CLICK");
            alcove->HideObject("CH2-CeremonyHall-CandelabrumCU_candelabrum_f", fade);
            alcove->HideObject("CH2-CeremonyHall-CandelabrumCU_candelabrum-shadow_f", fade);
            if (state == kOilerTaken)
                alcove->HideObject("CH2-CeremonyHall-CandelabrumCU_oiler-shadow_f", fade);
        }
        if (state == kOilerTaken)
            HideObject("CH2-CeremonyHall_oiler-patch_f", fade, 0.0f);
        // No candle or light shows before the candelabrum is set, whatever the curtain.
        for (const char* id : kCandleLight)
            HideObject(id, fade, 0.0f);
        return;
    }
    if (state != kCandelabrumSet)
        return;
    // Set: the alcove close-up, if open, shows the candelabrum and closes; this runs from the
    // timer once the candles have caught.
    if (alcove) {
        alcove->DisableCatcher("CATHCER_CANDELABRUM_CLICK");
        alcove->ShowObject("CH2-CeremonyHall-CandelabrumCU_candelabrum_f", fade);
        alcove->ShowObject("CH2-CeremonyHall-CandelabrumCU_candelabrum-shadow_f", fade);
        alcove->HideObject("CH2-CeremonyHall-CandelabrumCU_oiler-shadow_f", fade);
        CloseUpLoaderBase::Close(alcove);
    }
    HideObject("CH2-CeremonyHall_ho-not-active-shadow_f", fade, 0.0f);
    HideObject("CH2-CeremonyHall_oiler-patch_f", fade, 0.0f);
    for (const char* id : kBurningCandles)
        ShowObject(id, fade, 0.0f);
    DisableCatcher("CATCHER_CU_CANDELABRUM");
    DisableCatcher("CATHCER_DARK_PLACE_CLICK");
    // The candles light the right side through the open curtain, or glow through the closed one.
    if (curtainOpen) {
        ShowObject("CH2-CeremonyHall_candle-light-right_lm2", fade, 0.0f);
        HideObject("CH2-CeremonyHall_light-for-close-curtain_lm2", fade, 0.0f);
    } else {
        HideObject("CH2-CeremonyHall_candle-light-right_lm2", fade, 0.0f);
        ShowObject("CH2-CeremonyHall_light-for-close-curtain_lm2", fade, 0.0f);
    }
}

// Before the smell is caught the knight is unreachable and shows no pipe. After it, each knight
// step sets the close-up catchers and smoke: a closed helm takes the halberd click with helm
// smoke, an open helm swaps that for taking the pipe with pipe smoke, and a taken pipe stops all
// smoke and closes the close-up.
void CH2_CeremonyHall::ApplyKnightState(float fade, bool announce)
{
    using namespace ceremony;
    if (announce)
        ShowRemark(u"BB_CH2_CEREMONYHALL_KNIGHT_CU_OPEN", 0.0f);
    if (!GetSceneBool(kSmellTaken, false)) {
        DisableCatcher("CATCHER_CU_KNIGHT");
        HideObject("CH2-CeremonyHall_pipe-patch_f", fade, 0.0f);
        return;
    }
    CloseUpLoaderBase* knight = OpenCloseUp(kKnightCloseUp);
    switch (GetSceneStep(kKnightState, kHelmClosed, kHelmClosed, kPipeTaken)) {
    case kHelmClosed:
        if (knight) {
            knight->DisableCatcher("CATHCER_SMOLDERINGPIPE_TAKE");
            knight->EnableCatcher("CATHCER_KNIGHT_CLICK");
            knight->StartParticleEffect("HELMSMOKEIDLE_PTC", -1.0f);
            knight->HideObject("CH2-CeremonyHall-KnightCU_smolderingpipe-light_lm2", fade);
        }
        EnableCatcher("CATCHER_CU_KNIGHT");
        HideObject("CH2-CeremonyHall_pipe-patch_f", fade, 0.0f);
        break;
    case kHelmOpen:
        // The helm smoke stops at once before the open helm's two effects start.
        if (knight) {
            knight->EnableCatcher("CATHCER_SMOLDERINGPIPE_TAKE");
            knight->DisableCatcher("CATHCER_KNIGHT_CLICK");
            StopCeremonyEffectAtOnce(*knight, "HELMSMOKEIDLE_PTC");
            knight->StartParticleEffect("SMOKEOPENHELM_PTC", -1.0f);
            knight->StartParticleEffect("SMOKEPIPEIDLE_PTC", -1.0f);
            for (const char* id : {"CH2-CeremonyHall-KnightCU_without-halberd-patch_f",
                                   "CH2-CeremonyHall-KnightCU_close-helm-patch_f",
                                   "CH2-CeremonyHall-KnightCU_close-helm-light_lm2"})
                knight->HideObject(id, fade);
            knight->ShowObject("CH2-CeremonyHall-KnightCU_smolderingpipe-light_lm2", fade);
        }
        HideObject("CH2-CeremonyHall_close-helm-patch_f", fade, 0.0f);
        HideObject("CH2-CeremonyHall_helm-light_lm2", fade, 0.0f);
        EnableCatcher("CATCHER_CU_KNIGHT");
        // The pipe shows in the hall only while the helm is open and the pipe not yet taken.
        ShowObject("CH2-CeremonyHall_pipe-patch_f", fade, 0.0f);
        break;
    case kPipeTaken:
        if (knight) {
            knight->DisableCatcher("CATHCER_KNIGHT_CLICK");
            knight->DisableCatcher("CATHCER_SMOLDERINGPIPE_TAKE");
            for (const char* id : kKnightSmoke)
                StopCeremonyEffectAtOnce(*knight, id);
            CloseUpLoaderBase::Close(knight);
        }
        DisableCatcher("CATCHER_CU_KNIGHT");
        HideObject("CH2-CeremonyHall_close-helm-patch_f", fade, 0.0f);
        HideObject("CH2-CeremonyHall_helm-light_lm2", fade, 0.0f);
        HideObject("CH2-CeremonyHall_pipe-patch_f", fade, 0.0f);
        break;
    default:
        break;
    }
}

void CH2_CeremonyHall::ApplyPortraitState(bool announce)
{
    using namespace ceremony;
    if (announce)
        ShowRemark(u"BB_CH2_CEREMONYHALL_PORTRAIT_CU_OPEN", 0.0f);
    CloseUpLoaderBase* portrait = OpenCloseUp(kPortraitCloseUp);
    // Read as a plain int: the click is enabled only at kChickenTaken, so neither the untouched
    // nor the seen portrait takes it.
    const int state = GetSceneInt(kPortraitState, kPortraitUntouched);
    if (portrait) {
        if (state == kChickenTaken)
            portrait->EnableCatcher("CATCHER_PORTRAIT_CLICK");
        else
            portrait->DisableCatcher("CATCHER_PORTRAIT_CLICK");
    }
    // Only a seen portrait closes the close-up and disables the hall's catcher.
    if (state != kPortraitSeen)
        return;
    if (portrait)
        CloseUpLoaderBase::Close(portrait);
    DisableCatcher("CATCHER_CU_PORTRAIT");
}

void CH2_CeremonyHall::ApplyPassages()
{
    using namespace ceremony;
    // Any non-zero global means the throne place was searched.
    const bool hiddenObjectDone = GetGlobalInt(kThronePlaceDone, 0) != 0;
    // All three are needed: for example the candelabrum set with the curtain still closed keeps
    // the teleport disabled until the curtain action reapplies the passages.
    if (!hiddenObjectDone && GetSceneInt(kCandelabrumState, kAlcoveDark) == kCandelabrumSet &&
        GetSceneBool(kCurtainOpen, false))
        EnableCatcher("CATHCER_TELEPORT_HO");
    else
        DisableCatcher("CATHCER_TELEPORT_HO");
    // The way in stays an open objective until the throne place has been searched.
    if (hiddenObjectDone)
        CompleteHint(kCeremonyHallStatesHiddenObjectObjective);

    // Solved opens the wardrobe and ends the game's teleport; playing and not started keep the
    // game's teleport, and only playing hides the inactive patches.
    switch (MiniGameSceneBase::StoredGameState(kKingsGame)) {
    case MiniGameSceneBase::kSolved:
        if (!GetSceneBool(kDoorOpenedAfterGame, false)) {
            // The flag is set before the animation plays, so the door grinds open once; later
            // visits show its last frame, and input blocked here is released by OnVaoFinished when
            // the animation ends.
            SetSceneBool(kDoorOpenedAfterGame, true);
            // The hall stays deaf while the door grinds open; a missing door must not keep it so.
            if (PlayVertexAnimation(kStoneDoor, 0.0f) >= 0.0f)
                BlockInput();
            PlaySfx("CH2_CeremonyHall/open_secret_stone_door");
        } else {
            ShowVertexAnimationLastFrame(kStoneDoor, 0.0f);
        }
        for (const char* id : kGameNotActive)
            HideObject(id, 0.0f, 0.0f);
        DisableCatcher("CATHCER_TELEPORT_MG");
        EnableCatcher("CATHCER_TELEPORT_WARDROBE");
        break;
    case MiniGameSceneBase::kPlaying:
        DisableCatcher("CATHCER_TELEPORT_WARDROBE");
        EnableCatcher("CATHCER_TELEPORT_MG");
        for (const char* id : kGameNotActive)
            HideObject(id, 0.0f, 0.0f);
        break;
    case MiniGameSceneBase::kNotStarted:
        DisableCatcher("CATHCER_TELEPORT_WARDROBE");
        EnableCatcher("CATHCER_TELEPORT_MG");
        break;
    default:
        // The game's other end states leave both passages as the description sets them.
        break;
    }

    // Offered on each call, whatever state the passages are in.
    OfferLocationSmell(*this, kTobaccoSmell);
}

} // namespace Zuvo
