// What the lake's catchers do with the item in the player's hand, on the shore and in its close-ups.

#include "locations/chapter3/CH3_Lake.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MonologLine.h"
#include "locations/chapter3/CH3_LakeKeys.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

#include <vector>

namespace Zuvo {
namespace {

// Played without looping when the bow is used; OnLineEnd replaces it with the lake ambient.
constexpr char16_t kBowMusic[] = u"Res/Sounds/Music/BOW.ogg";
// The one line stands until the movie's end skips it.
constexpr float kLakeActionsLineSeconds = 1000.0f;
// Fade for reapplying a close-up after an action, and the delay of the frog's mouth timer.
constexpr float kLakeActionsStep = 0.5f;
// Input comes back 2.5 s after the plank is set, half a second after the raft close-up has closed
// at 2.0 s.
constexpr float kPlankSettleSeconds = 2.5f;
constexpr float kRaftCloseDelay = 2.0f;

} // namespace

// The success flag is ignored, and ids not listed here do nothing.
void CH3_Lake::OnCatcherAction(const std::string& id, bool)
{
    if (id == "CATCHER_CLICK_USE_BOW")
        OnBowCatcher(GetInventory()->GetHeldItem());
    else if (id == "CATCHER_CLICK_RAFT_PLACE")
        ShowWrongItemRemark(u"BB_CH3_LAKE_BEFORE_RAFT_MOVED", 0.0f);
    else if (id == "CATCHER_CLICK_HOUSE")
        ShowWrongItemRemark(u"BB_CH3_LAKE_HOUSE_CLICK", 0.0f);
}

void CH3_Lake::OnBowCatcher(const std::u16string& held)
{
    using namespace lake;
    // The bow is consumed and its key set before the movie starts, so a Refresh during the movie
    // already shows the raft pulled in.
    if (held == u"CH3-BOW") {
        SetSceneBool(kBowUsed, true);
        CompleteHint(278);
        GetInventory()->ConsumeHeldItem();
        // A single blank line of 1000 s, so in practice the line ends when the movie's end skips
        // it rather than by its own timing.
        const std::vector<MonologLine> lines{MonologLine(u"", kLakeActionsLineSeconds, -1.0f, true, -1.0f)};
        // Kept in monolog_ so OnMovieFinished can skip it.
        monolog_ = new CutSceneMonolog(this, kCutSceneGui, kRaftMonolog, lines, this, false, true, true, true, false,
                                       true);
        PlayMovie("RAFT_MOV", 0.0f);
        PlayAmbient(this, kBowMusic, false);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH3_LAKE_BOW_EMPTY_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CH3_Lake::OnCloseUpCatcherAction(const std::string& id, bool)
{
    // The held item is read once and handed to the handler of whichever close-up is open; with
    // none open, nothing happens.
    const std::u16string held = GetInventory()->GetHeldItem();
    if (OpenCloseUp(kFrogCloseUp))
        OnFrogCatcher(id, held);
    else if (OpenCloseUp(kRaftCloseUp))
        OnRaftCatcher(id, held);
    else if (OpenCloseUp(kShoalCloseUp))
        OnShoalCatcher(id, held);
}

void CH3_Lake::OnFrogCatcher(const std::string& id, const std::u16string& held)
{
    using namespace lake;
    if (id == "CATCHER_CLICK_CROWN") {
        if (held == u"CH3-CROWN") {
            SetSceneBool(kCrownSet, true);
            PlaySfx("ch3-lake/insert_metal_in_rock");
            CompleteHint(275);
            GetInventory()->ConsumeHeldItem();
            // Applied before the mouth key is set, so only the crownless image fades now; the
            // timer at 0.5 s reapplies with the key set and opens the mouth. Setting the key first
            // would open the mouth at once.
            ApplyFrogCloseUpState(kLakeActionsStep);
            SetSceneBool(kMouthMayOpen, true);
            AddTimer(kFrogMouthTimer, kLakeActionsStep);
        } else if (held == InventoryPanel::kNothing) {
            ShowWrongItemRemark(u"BB_CH3_LAKE_FROG_EMPTY_CLICK", 0.0f);
        } else {
            SayWrongItem();
        }
    } else if (id == "CATCHER_CLICK_ARROW" && held == InventoryPanel::kNothing) {
        SetSceneBool(kArrowTaken, true);
        CompleteHint(276);
        CloseUpLoaderBase* frog = OpenCloseUp(kFrogCloseUp);
        GiveItemFromCloseUp(*GetInventory(), frog, id, u"CH3-ARROW");
        // Closing triggers Refresh, which hides the arrow patch on the shore and disables the
        // frog's catcher.
        CloseUpLoaderBase::Close(frog);
    }
}

void CH3_Lake::OnRaftCatcher(const std::string& id, const std::u16string& held)
{
    using namespace lake;
    CloseUpLoaderBase* raft = OpenCloseUp(kRaftCloseUp);
    if (id == "CATCHER_CLICK_ROPE" && held == InventoryPanel::kNothing) {
        SetSceneBool(kRopeLadderTaken, true);
        CompleteHint(279);
        GiveItemFromCloseUp(*GetInventory(), raft, "CH3-Lake-RaftCU_CH3-ROPE-LADDER_o", u"CH3-ROPE-LADDER");
        // Reapplied with a fade, so the ladder fades out and the plank catcher becomes active.
        ApplyRaftCloseUpState(kLakeActionsStep);
    } else if (id == "CATCHER_CLICK_USE_PLANK") {
        if (held == u"CH3-BOARD") {
            SetSceneBool(kPlankSet, true);
            PlaySfx("ch3-lake/insert_water_wood");
            CompleteHint(280);
            GetInventory()->ConsumeHeldItem();
            ApplyRaftCloseUpState(kLakeActionsStep);
            // Input is blocked until kPlankSettledTimer. The close-up closes at 2.0 s, and Refresh
            // shows the raft afloat and opens the way up the lake.
            BlockInput();
            AddTimer(kPlankSettledTimer, kPlankSettleSeconds);
            CloseUpLoaderBase::CloseAfter(raft, kRaftCloseDelay);
            Refresh();
        } else if (held == InventoryPanel::kNothing) {
            ShowWrongItemRemark(u"BB_CH3_LAKE_RAFT_EMPTY_CLICK", 0.0f);
        } else {
            SayWrongItem();
        }
    }
}

void CH3_Lake::OnShoalCatcher(const std::string& id, const std::u16string& held)
{
    using namespace lake;
    if (id == "CATCHER_CLICK_TAKE_PLATE" && held == InventoryPanel::kNothing) {
        SetSceneBool(kPlateTaken, true);
        GiveItemFromCloseUp(*GetInventory(), OpenCloseUp(kShoalCloseUp), "CH3-CHEST-PLATE", u"CH3-CHEST-PLATE");
        CompleteHint(274);
        // Refresh hides the plate on the shore, then the shoal state swaps the plate catcher for
        // the rod catcher.
        Refresh();
        ApplyShoalCloseUpState();
    } else if (id == "CATCHER_CLICK_USE_FISHINGROD") {
        if (held == u"CH3-FISHINGROD") {
            // The held rod is only hidden here; OnVaoFinished consumes it and gives the weight
            // once the reel animation ends.
            GetInventory()->HideHeldItem(kHeldItemFade);
            PlaySfx("ch3-lake/reel_weight");
            BlockInput();
            OpenCloseUp(kShoalCloseUp)->PlayVertexAnimation("ShoalRod_VAO", 0.0f);
        } else if (held == InventoryPanel::kNothing) {
            ShowWrongItemRemark(u"BB_CH3_LAKE_SHOAL_EMPTY_CLICK", 0.0f);
        } else {
            SayWrongItem();
        }
    }
}

} // namespace Zuvo
