// The memorial's looks as functions of its profile keys: each statue in the scene and, while its
// close-up is the open one, in the close-up; then the plates, the ways on and the smell. A close-up
// whose statue has nothing more to give closes itself.

#include "locations/bonus/CE_Memorial.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "hud/HoMsg.h"
#include "locations/bonus/CE_MemorialKeys.h"
#include "locations/bonus/ShownObjects.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MiniGameSceneBase.h"

namespace Zuvo {
namespace {

constexpr int kNewtonHiddenObjectsObjective = 392;
constexpr int kMemorialHiddenObjectsObjective = 393;

// Newton's arm reaches for the apple only inside the statue's frame.
constexpr float kHandClipCentreX = 765.0f;
constexpr float kHandClipCentreY = 438.0f;
constexpr float kHandClipWidth = 302.0f;
constexpr float kHandClipHeight = 300.0f;

// The reward taken: the statue's catchers go before its close-up does.
void DisableAndClose(CloseUpLoaderBase* closeUp, std::initializer_list<const char*> catchers)
{
    // A null close-up means this statue's close-up is not the open one. Then nothing is disabled
    // or closed.
    if (!closeUp)
        return;
    for (const char* id : catchers)
        closeUp->DisableCatcher(id);
    CloseUpLoaderBase::Close(closeUp);
}

} // namespace

void CE_Memorial::UpdateVanDyck(float fade, bool opened)
{
    using namespace memorial;
    // The remark comes only as the close-up opens, not on the refreshes that follow actions.
    if (opened)
        ShowRemark(u"BB_CE_MEMORIAL_VANDYCK_CU_OPEN", 0.0f);
    // This is null unless Van Dyck's close-up is the open one. The close-up branches are then
    // skipped, while the scene objects below are updated in every case.
    CloseUpLoaderBase* vanDyck = OpenCloseUp(kVanDyckCloseUp);
    // The step comes from kVanDyckState with kUntouched and kRewardTaken as the further arguments.
    // A value that reaches default changes nothing.
    switch (GetSceneStep(kVanDyckState, kUntouched, kUntouched, kRewardTaken)) {
    case kUntouched:
        if (vanDyck) {
            vanDyck->DisableCatcher("CATHCER_VANDYCK_TAKEITEM");
            vanDyck->EnableCatcher("CATHCER_VANDYCK_CLICK");
            // ShowAll with false hides each listed object. Before the brush, the brush, its patch
            // and the hand holding it all stay hidden.
            ShowAll(*vanDyck,
                    {"CE-Memorial-VanDyckCU_hand-brush_f", "CE-Memorial-VanDyckCU_brush-patch_f",
                     "CE-Memorial-VanDyckCU_brush_f"},
                    false, fade);
        }
        HideObject("CE-Memorial_brush_f", fade, 0.0f);
        break;
    case kItemPlaced:
        if (vanDyck) {
            vanDyck->EnableCatcher("CATHCER_VANDYCK_TAKEITEM");
            vanDyck->DisableCatcher("CATHCER_VANDYCK_CLICK");
            // This gives the look the brush timer leaves, with only the hand holding the brush, so
            // a later visit matches it.
            ShowAll(*vanDyck,
                    {"CE-Memorial-VanDyckCU_hand-without-brush_f", "CE-Memorial-VanDyckCU_brush_f",
                     "CE-Memorial-VanDyckCU_brush-patch_f"},
                    false, fade);
            vanDyck->ShowObject("CE-Memorial-VanDyckCU_hand-brush_f", fade);
        }
        ShowObject("CE-Memorial_brush_f", fade, 0.0f);
        // In the scene the brush appears and the tube patch fades once the brush is placed.
        HideObject("CE-Memorial_tube-patch_f", fade, 0.0f);
        break;
    case kRewardTaken:
        // Both close-up catchers go off before the close, so neither answers again.
        DisableAndClose(vanDyck, {"CATHCER_VANDYCK_CLICK", "CATHCER_VANDYCK_TAKEITEM"});
        ShowObject("CE-Memorial_brush_f", fade, 0.0f);
        // Both the tube patch and the latch tube are hidden, and CATCHER_CU_VANDYCK in the scene
        // is disabled.
        ShowAll(*this, {"CE-Memorial_tube-patch_f", "CE-Memorial_latch-tube_f"}, false, fade);
        DisableCatcher("CATCHER_CU_VANDYCK");
        break;
    default:
        break;
    }
}

void CE_Memorial::UpdateGalileo(float fade, bool opened)
{
    using namespace memorial;
    if (opened)
        ShowRemark(u"BB_CE_MEMORIAL_GALILEO_CU_OPEN", 0.0f);
    CloseUpLoaderBase* galileo = OpenCloseUp(kGalileoCloseUp);
    switch (GetSceneStep(kGalileoState, kUntouched, kUntouched, kRewardTaken)) {
    case kUntouched:
        if (galileo) {
            galileo->EnableCatcher("CATHCER_GALILEO_CLICK");
            galileo->DisableCatcher("CATHCER_GALILEO_TAKE");
        }
        ShowObject("CE-Memorial_globe-patch_f", fade, 0.0f);
        break;
    case kItemPlaced:
        if (galileo) {
            galileo->DisableCatcher("CATHCER_GALILEO_CLICK");
            galileo->EnableCatcher("CATHCER_GALILEO_TAKE");
            // Both patches went as the globe went in; a later visit shows the statue the same way.
            ShowAll(*galileo, {"CE-Memorial-GalileoCU_globus-patch_f", "CE-Memorial-GalileoCU_hop-patch_f"}, false,
                    fade);
            // The plate animation is set to its last frame, so a revisit shows the plate out
            // without replaying it.
            galileo->ShowVertexAnimationLastFrame("PLATELEAVES_VAO", 0.0f);
        }
        HideObject("CE-Memorial_globe-patch_f", fade, 0.0f);
        break;
    case kRewardTaken:
        // The take catcher and the click catcher are disabled, then the close-up closes.
        DisableAndClose(galileo, {"CATHCER_GALILEO_TAKE", "CATHCER_GALILEO_CLICK"});
        HideObject("CE-Memorial_globe-patch_f", fade, 0.0f);
        DisableCatcher("CATCHER_CU_GALILEO");
        break;
    default:
        break;
    }
}

void CE_Memorial::UpdateNet(float fade, bool opened)
{
    using namespace memorial;
    if (opened)
        ShowRemark(u"BB_CE_MEMORIAL_NET_CU_OPEN", 0.0f);
    CloseUpLoaderBase* net = OpenCloseUp(kNetCloseUp);
    switch (GetSceneStep(kNetState, kUntouched, kUntouched, kRewardTaken)) {
    case kUntouched:
        if (net) {
            net->EnableCatcher("CATHCER_NET_CLICK");
            net->DisableCatcher("CATHCER_NET_TAKE");
            net->HideObject("CE-Memorial-NetCU_broken-net_f", fade);
        }
        break;
    case kItemPlaced:
        if (net) {
            net->DisableCatcher("CATHCER_NET_CLICK");
            net->EnableCatcher("CATHCER_NET_TAKE");
            // The cut animation, the second net piece, the first net piece and the bulb patch are
            // hidden, and only the broken net shows.
            ShowAll(*net, {"SHEARSCUTGRID_VAO", "CE-Memorial-NetCU_net-02_f"}, false, fade);
            net->ShowObject("CE-Memorial-NetCU_broken-net_f", fade);
            ShowAll(*net, {"CE-Memorial-NetCU_net-01_f", "CE-Memorial-NetCU_bulb-patch_f"}, false, fade);
        }
        break;
    case kRewardTaken:
        // No catchers are listed for the net, so its close-up is only closed.
        DisableAndClose(net, {});
        DisableCatcher("CATCHER_CU_NET");
        HideObject("CE-Memorial_bulb-patch_f", fade, 0.0f);
        break;
    default:
        break;
    }
}

void CE_Memorial::UpdateNewton(float fade, bool opened)
{
    using namespace memorial;
    // The close-up is found before the remark because the opening branch needs it to clip the
    // hand.
    CloseUpLoaderBase* newton = OpenCloseUp(kNewtonCloseUp);
    if (opened) {
        ShowRemark(u"BB_CE_MEMORIAL_NEWTON_CU_OPEN", 0.0f);
        // The clip is centred at (765, 438), 302 by 300. It is set on every opening, whether or
        // not the apple has been given.
        if (BaseGameObj* hand = newton ? newton->FindVertexAnimObj("HANDGOES_VAO") : nullptr)
            hand->SetClipRect(kHandClipCentreX, kHandClipCentreY, kHandClipWidth, kHandClipHeight);
    }
    // Newton's top step is kItemPlaced. The apple is his only stage, and UpdateScene reads the
    // same step.
    switch (GetSceneStep(kNewtonState, kUntouched, kUntouched, kItemPlaced)) {
    case kUntouched:
        if (newton) {
            newton->EnableCatcher("CATHCER_NEWTON_CLICK");
            newton->HideObject("CE-Memorial-NewtonCU_apple_f", fade);
        }
        ShowObject("CE-Memorial_apple-patch_f", fade, 0.0f);
        break;
    case kItemPlaced:
        if (newton) {
            newton->DisableCatcher("CATHCER_NEWTON_CLICK");
            newton->ShowObject("CE-Memorial-NewtonCU_apple_f", fade);
            // The close-up closes after the same fade its apple takes to appear.
            CloseUpLoaderBase::CloseAfter(newton, fade);
        }
        HideObject("CE-Memorial_apple-patch_f", fade, 0.0f);
        // With Newton done, his scene catcher goes off, and UpdateScene opens the way to the pairs
        // game.
        DisableCatcher("CATCHER_CU_NEWTON");
        break;
    default:
        break;
    }
}

void CE_Memorial::UpdateShakespeare(float fade, bool opened)
{
    using namespace memorial;
    if (opened)
        ShowRemark(u"BB_CE_MEMORIAL_SHAKESPEARE_CU_OPEN", 0.0f);
    CloseUpLoaderBase* shakespeare = OpenCloseUp(kShakespeareCloseUp);
    switch (GetSceneStep(kShakespeareState, kUntouched, kUntouched, kRewardTaken)) {
    case kUntouched:
        if (shakespeare)
            shakespeare->EnableCatcher("CATHCER_SHAKESPEARE_CLICK");
        // Before the book, the raven waits at the first frame of its fall, and CATHCER_RAVEN stays
        // off so it can't be picked up.
        ShowVertexAnimationFirstFrame("RAVENFALLS_VAO", 0.0f);
        ShowObject("CE-Memorial_book-patch_f", fade, 0.0f);
        EnableCatcher("CATCHER_CU_SHAKESPEARE");
        DisableCatcher("CATHCER_RAVEN");
        break;
    case kItemPlaced:
        // With the book in, any open Shakespeare close-up is closed. The raven lies at the last
        // frame of its fall, and CATHCER_RAVEN becomes clickable for OnRaven.
        DisableAndClose(shakespeare, {});
        ShowVertexAnimationLastFrame("RAVENFALLS_VAO", 0.0f);
        HideObject("CE-Memorial_book-patch_f", fade, 0.0f);
        DisableCatcher("CATCHER_CU_SHAKESPEARE");
        EnableCatcher("CATHCER_RAVEN");
        break;
    case kRewardTaken:
        DisableAndClose(shakespeare, {});
        // Once taken, the raven's animation object fades out over fade rather than being hidden by
        // id.
        if (VertexAnimObj* raven = FindVertexAnimObj("RAVENFALLS_VAO"))
            raven->FadeTo(0, fade, 0);
        HideObject("CE-Memorial_book-patch_f", fade, 0.0f);
        DisableCatcher("CATCHER_CU_SHAKESPEARE");
        DisableCatcher("CATHCER_RAVEN");
        break;
    default:
        break;
    }
}

void CE_Memorial::UpdateScene()
{
    using namespace memorial;
    // Until the apple is in, both teleport catchers stay off and the first plates animation sits
    // at its first frame.
    if (GetSceneStep(kNewtonState, kUntouched, kUntouched, kItemPlaced) != kItemPlaced) {
        DisableCatcher("CATHCER_TELEPORT_MG");
        DisableCatcher("CATHCER_TELEPORT_HO_NEWTON");
        ShowVertexAnimationFirstFrame("PLATESARELEAVINGOUT01_VAO", 0.0f);
    } else {
        // The flag is set before the animation plays, so the first plates animation plays only on
        // the first refresh after the apple. OnVaoFinished frees the input held here.
        if (!GetSceneBool(kPlatesOpenedOnce, false)) {
            SetSceneBool(kPlatesOpenedOnce, true);
            PlayVertexAnimation("PLATESARELEAVINGOUT01_VAO", 0.0f);
            ShowVertexAnimationFirstFrame("PLATESARELEAVINGOUT02_VAO", 0.0f);
            HoldInput();
        } else {
            // Later visits show the first plates already out and the second animation still
            // waiting at its start.
            ShowVertexAnimationLastFrame("PLATESARELEAVINGOUT01_VAO", 0.0f);
            ShowVertexAnimationFirstFrame("PLATESARELEAVINGOUT02_VAO", 0.0f);
        }
        // The stored result of the pairs game decides the remaining ways.
        switch (MiniGameSceneBase::StoredState(kPairsGameState)) {
        case MiniGameSceneBase::kSolved:
            DisableCatcher("CATHCER_TELEPORT_MG");
            // The first plates' object fades out at once (fade 0) as the second plates take over.
            if (VertexAnimObj* firstPlates = FindVertexAnimObj("PLATESARELEAVINGOUT01_VAO"))
                firstPlates->FadeTo(0, 0.0f, 0);
            // The second plates animation follows the same once-only pattern as the first, keyed
            // by kPlatesClearedOnce.
            if (!GetSceneBool(kPlatesClearedOnce, false)) {
                SetSceneBool(kPlatesClearedOnce, true);
                PlayVertexAnimation("PLATESARELEAVINGOUT02_VAO", 0.0f);
                HoldInput();
            } else {
                ShowVertexAnimationLastFrame("PLATESARELEAVINGOUT02_VAO", 0.0f);
            }
            // A zero global means the Newton hidden-object scene is not done, so its way stays
            // open. Otherwise the way closes and its objective completes on every refresh.
            if (GetGlobalInt(kNewtonHiddenObjectsComplete, 0) == 0) {
                EnableCatcher("CATHCER_TELEPORT_HO_NEWTON");
            } else {
                DisableCatcher("CATHCER_TELEPORT_HO_NEWTON");
                CompleteHint(kNewtonHiddenObjectsObjective);
            }
            break;
        case MiniGameSceneBase::kPlaying:
        case MiniGameSceneBase::kNotStarted:
            // An unsolved game opens the way into the pairs game and keeps the Newton
            // hidden-object way shut.
            DisableCatcher("CATHCER_TELEPORT_HO_NEWTON");
            EnableCatcher("CATHCER_TELEPORT_MG");
            break;
        default:
            // A game kept open after its skip or win leaves both ways as the description made them.
            break;
        }
    }

    // The memorial's own hidden-object way does not depend on Newton. It follows only its
    // completion global, where 0 means not yet done.
    if (GetGlobalInt(kMemorialHiddenObjectsComplete, 0) == 0) {
        EnableCatcher("CATHCER_TELEPORT_HO_MEMORIAL");
    } else {
        DisableCatcher("CATHCER_TELEPORT_HO_MEMORIAL");
        CompleteHint(kMemorialHiddenObjectsObjective);
    }
    // The smell is offered last, on every refresh, whatever the statues' states.
    OfferLocationSmell(*this, kMemorialSmell);
}

} // namespace Zuvo
