// The memorial's answers to clicks: the fallen raven and the smell in the scene, and the five statues
// in their close-ups. A statue that wants an item answers the empty hand with its own remark and any
// other item with a refusal; its reward is taken whatever the hand holds, while the raven and the
// smell answer only the empty hand.

#include "locations/bonus/CE_Memorial.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/bonus/CE_MemorialKeys.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationCommon.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr float kMemorialActionsStatueFade = 0.25f;
constexpr float kMemorialActionsBrushFade = 0.25f;
constexpr float kBrushSettles = 1.0f;
constexpr float kGlobePatchFade = 0.25f;
constexpr float kHopPatchFade = 0.5f;
constexpr float kRaisedHandFade = 0.1f;
constexpr float kShakespeareCloses = 0.5f;
constexpr float kRavenFalls = 0.7f;

constexpr int kMemorialActionsFlaskObjective = 395;
constexpr int kMemorialActionsBrushObjective = 396;
constexpr int kMemorialActionsLatchObjective = 397;
constexpr int kMemorialActionsPlateObjective = 399;
constexpr int kMemorialActionsBookObjective = 401;
constexpr int kMemorialActionsRavenObjective = 402;

} // namespace

// These are the scene's own catchers, the lying raven and the smell source. The success flag is
// ignored.
void CE_Memorial::OnCatcherAction(const std::string& id, bool)
{
    using namespace memorial;
    // The held item is read once and passed on, so each handler sees the hand as it was at the
    // click.
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATHCER_RAVEN")
        OnRaven(held);
    else if (id == kMemorialSmell.sourceCatcher)
        OnSmell(held);
}

void CE_Memorial::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace memorial;
    // Close-up clicks are dropped when no close-up is open, since the handlers below use
    // GetCurrentCloseUp directly.
    if (!GetCurrentCloseUp())
        return;
    const std::u16string held = GetInventory()->GetHeldItem();
    // Click catchers go to the statue handlers. Take catchers go straight to TakeReward with the
    // reward, the state key, the objective and that statue's refresh.
    if (id == "CATHCER_VANDYCK_CLICK")
        OnVanDyck(held);
    else if (id == "CATHCER_VANDYCK_TAKEITEM")
        TakeReward("CATHCER_VANDYCK_TAKEITEM", u"CE-LATCH-FOR-TUBE", kVanDyckState, kMemorialActionsLatchObjective,
                   &CE_Memorial::UpdateVanDyck);
    else if (id == "CATHCER_NET_CLICK")
        OnNet(held);
    else if (id == "CATHCER_NET_TAKE")
        TakeReward("CATHCER_NET_TAKE", u"CE-FLASK", kNetState, kMemorialActionsFlaskObjective, &CE_Memorial::UpdateNet);
    else if (id == "CATHCER_GALILEO_CLICK")
        OnGalileo(held);
    else if (id == "CATHCER_GALILEO_TAKE")
        TakeReward("CATHCER_GALILEO_TAKE", u"CE-PLATE-WITH-SYMBOL", kGalileoState, kMemorialActionsPlateObjective,
                   &CE_Memorial::UpdateGalileo);
    else if (id == "CATHCER_NEWTON_CLICK")
        OnNewton(held);
    else if (id == "CATHCER_SHAKESPEARE_CLICK")
        OnShakespeare(held);
}

void CE_Memorial::OnRaven(const std::u16string& held)
{
    using namespace memorial;
    // Only the empty hand picks up the raven. Any held item makes the click do nothing.
    if (held != InventoryPanel::kNothing)
        return;
    // The raven flies into the strip from where it lies.
    if (const BaseGameObj* raven = FindObject("CATHCER_RAVEN"))
        GetInventory()->AddItem(u"CE-RAVEN", raven->x, raven->y, raven->width, raven->height, false);
    else
        GetInventory()->AddItem(u"CE-RAVEN", 0.0f, 0.0f, 0.0f, 0.0f, false);
    // The raven is Shakespeare's reward, so taking it moves his state to kRewardTaken. The refresh
    // then fades the raven out and disables CATHCER_RAVEN.
    SetSceneInt(kShakespeareState, kRewardTaken);
    UpdateShakespeare(kMemorialActionsStatueFade, false);
    CompleteHint(kMemorialActionsRavenObjective);
}

void CE_Memorial::OnSmell(const std::u16string& held)
{
    using namespace memorial;
    if (held != InventoryPanel::kNothing)
        return;
    // Only the smell catcher in the hand takes the smell; a bare click would use it up unrecorded.
    if (!CatchLocationSmell(*this, kMemorialSmell))
        ShowWrongItemRemark(u"BB_CE_MEMORIAL_SMELL_CLICK", 0.0f);
}

void CE_Memorial::TakeReward(const char* catcherId, const char16_t* item, const char16_t* stateKey, int objective,
                             StatueRefresh refresh)
{
    using namespace memorial;
    // The order is objective, the item's flight from the take catcher, then the state.
    CompleteHint(objective);
    GiveItemFromCloseUp(*GetInventory(), GetCurrentCloseUp(), catcherId, item);
    // The state is written before the refresh through the member pointer, so the refresh sees
    // kRewardTaken, disables the statue's catchers and closes its close-up.
    SetSceneInt(stateKey, kRewardTaken);
    (this->*refresh)(kMemorialActionsStatueFade, false);
}

void CE_Memorial::PlayItemAnimation(const char* animation)
{
    // The held item is hidden, not consumed. FinishItemAnimation shows and consumes it when
    // OnVaoFinished sees the animation end, and input stays held until then.
    GetInventory()->HideHeldItem(kHeldItemFade);
    HoldInput();
    GetCurrentCloseUp()->PlayVertexAnimation(animation, 0.0f);
}

void CE_Memorial::OnVanDyck(const std::u16string& held)
{
    using namespace memorial;
    if (held == u"CE-BRUSH") {
        PlaySfx("CE_Memorial/insert_brush");
        CompleteHint(kMemorialActionsBrushObjective);
        // The brush skips PlayItemAnimation: it is consumed and kVanDyckState set to kItemPlaced
        // at once, while the brush objects fade in.
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kVanDyckState, kItemPlaced);
        HoldInput();
        CloseUpLoaderBase& vanDyck = *GetCurrentCloseUp();
        vanDyck.ShowObject("CE-Memorial-VanDyckCU_brush_f", kMemorialActionsBrushFade);
        vanDyck.ShowObject("CE-Memorial-VanDyckCU_brush-patch_f", 0.0f);
        // After kBrushSettles (1.0) the brush timer swaps in the hand holding the brush and
        // schedules the release of the input held just above.
        AddTimer(kBrushTimer, kBrushSettles);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_MEMORIAL_VANDYCK_CU_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_Memorial::OnNet(const std::u16string& held)
{
    if (held == u"CE-SECATEURS") {
        PlaySfx("CE_Memorial/cut_ropes");
        // The secateurs stay hidden in the hand through SHEARSCUTGRID_VAO. The net's state changes
        // only when that animation ends.
        PlayItemAnimation("SHEARSCUTGRID_VAO");
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_MEMORIAL_NET_CU_CLICK", 0.0f);
        PlaySfx("CE_Memorial/clcik_rope");
    } else {
        // Any item other than the secateurs gets the general refusal and changes no state.
        SayWrongItem();
    }
}

void CE_Memorial::OnGalileo(const std::u16string& held)
{
    if (held == u"CE-GLOBE") {
        PlaySfx("CE_Memorial/globe_insert");
        PlayItemAnimation("PLATELEAVES_VAO");
        CloseUpLoaderBase& galileo = *GetCurrentCloseUp();
        // The globe and hop patches fade as the globe goes in, the hop patch more slowly (0.5
        // against 0.25).
        galileo.HideObject("CE-Memorial-GalileoCU_globus-patch_f", kGlobePatchFade);
        galileo.HideObject("CE-Memorial-GalileoCU_hop-patch_f", kHopPatchFade);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_MEMORIAL_GALILEO_CU_CLICK", 0.0f);
        PlaySfx("CE_Memorial/click_statue");
    } else {
        SayWrongItem();
    }
}

void CE_Memorial::OnNewton(const std::u16string& held)
{
    if (held == u"CE-APPLE") {
        PlaySfx("CE_Memorial/insert_apple");
        PlayItemAnimation("HANDGOES_VAO");
        // The raised-hand image fades out in kRaisedHandFade (0.1) as HANDGOES_VAO starts.
        GetCurrentCloseUp()->HideObject("CE-Memorial-NewtonCU_hand-up_f", kRaisedHandFade);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_MEMORIAL_NEWTON_CU_CLICK", 0.0f);
        PlaySfx("CE_Memorial/click_statue");
    } else {
        SayWrongItem();
    }
}

void CE_Memorial::OnShakespeare(const std::u16string& held)
{
    using namespace memorial;
    if (held == u"CE-BOOK") {
        PlaySfx("CE_Memorial/insert_stone_in_statue");
        // The book is consumed and the state set at once, with no item animation. OnRaven later
        // moves the state on to kRewardTaken.
        CompleteHint(kMemorialActionsBookObjective);
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kShakespeareState, kItemPlaced);
        HoldInput();
        // The close-up closes after kShakespeareCloses (0.5), and the raven timer fires after
        // kRavenFalls (0.7). The raven therefore falls in the scene after the close-up is gone,
        // with input held until RAVENFALLS_VAO ends.
        CloseUpLoaderBase::CloseAfter(GetCurrentCloseUp(), kShakespeareCloses);
        AddTimer(kRavenTimer, kRavenFalls);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_MEMORIAL_SHAKESPEARE_CU_CLICK", 0.0f);
        PlaySfx("CE_Memorial/click_statue");
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
