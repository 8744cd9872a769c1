// What the island's catchers do with the item in the player's hand: the raft's steps, the mandrake's
// smell, the blocked path and the raft's departure on the shore; the weight, the bamboo, the root,
// the rope and the earth in the close-ups.

#include "locations/chapter3/CH3_Island.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/LocationSmell.h"
#include "locations/chapter3/BambooStick.h"
#include "locations/chapter3/CH3_IslandKeys.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/SceneManager.h"

namespace Zuvo {
namespace {

constexpr char16_t kMachete[] = u"CH3-MACHETE";
// The item id that the third raft step and the escape catcher accept, compared as it stands.
constexpr char16_t kIslandActionsFransua[] = u"CH3-DISABLED";
constexpr float kIslandActionsStep = 0.5f;
// Delay before the escape mini-game scene is entered.
constexpr float kIslandActionsLeaveDelay = 0.35f;
// Named so that OnSetOnRaft can single out the bamboo step for its own remark and its own way of
// spending the item.
constexpr char kSetBamboo[] = "CATCHER_CLICK_SET_BAMBOO";

// The digging: the earth opens, then three puffs of dust.
constexpr float kEarthOpensAt = 1.74f;
// Delays from the start of the dig, each passed to AddTimer. The first puff of dust comes before
// the earth opens (1.56 before 1.74).
constexpr float kDustAt[] = {1.56f, 3.16f, 4.48f};

// A step of the raft: the catcher, the item it takes, what it records, its sound ("" for none), its
// hint objective and the remark of an empty hand.
struct RaftStep {
    const char* catcher;
    const char16_t* item;
    // A scene bool, set true when the step is done and read back by Refresh.
    const char16_t* doneKey;
    const char* sound;
    int objective;
    const char16_t* emptyRemark;
};
// OnSetOnRaft picks a row by its catcher id alone; the order of the rows does not make one step
// wait on another.
constexpr RaftStep kRaftSteps[] = {
    {"CATCHER_CLICK_SET_ROOT", u"CH3-LIANA", island::kRaftTied, "ch3-island/use_rope", 289,
     u"BB_C3_ISLAND_SET_ROOT_ON_RAFT_EMPTY_CLICK"},
    {kSetBamboo, u"CH3-BAMBOO-STICK", island::kRaftPoled, "ch3-island/insert_bamboo_water", 290,
     u"BB_C3_ISLAND_SET_BAMBOO_ON_RAFT_EMPTY_CLICK"},
    {"CATCHER_CLICK_SET_FRANSUA", kIslandActionsFransua, island::kFransuaOnRaft, "", 291, u"BB_C3_ISLAND_SET_FRANSUA_ON_RAFT_EMPTY_CLICK"},
};

} // namespace

void CH3_Island::OnCatcherAction(const std::string& id, bool)
{
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATCHER_CLICK_MANDRAKE_SMELL") {
        OnMandrakeSmell(held);
    } else if (id == "CATHCER_NO_PASS") {
        ShowWrongItemRemark(u"BB_C3_ISLAND_GO_TO_BACK", 0.0f);
    } else if (id == "CATHCER_FINAL_MG") {
        if (held == kIslandActionsFransua)
            GetInventory()->ConsumeHeldItem();
        if (held == kIslandActionsFransua || held == InventoryPanel::kNothing)
            GoToScene("CH3-Island-EscapeMG", kIslandActionsLeaveDelay);
    } else {
        // Every other id goes to the raft's steps; an id found in no row is ignored there.
        OnSetOnRaft(id, held);
    }
}

void CH3_Island::OnSetOnRaft(const std::string& id, const std::u16string& held)
{
    for (const RaftStep& step : kRaftSteps) {
        if (id != step.catcher)
            continue;
        // An empty hand gets the step's own remark, and nothing is recorded.
        if (held == InventoryPanel::kNothing) {
            ShowWrongItemRemark(step.emptyRemark, 0.0f);
            return;
        }
        if (held != step.item) {
            // Holding the third step's item at the bamboo catcher gets a remark of its own rather
            // than the general wrong-item line.
            if (id == kSetBamboo && held == kIslandActionsFransua)
                ShowWrongItemRemark(u"BB_C3_ISLAND_SET_FRANSUA_BEFORE_BAMBOO_USED", 0.0f);
            else
                SayWrongItem();
            return;
        }
        SetSceneBool(step.doneKey, true);
        // Tests the first character, so an empty sound string plays nothing.
        if (*step.sound)
            PlaySfx(step.sound);
        CompleteHint(step.objective);
        if (id == kSetBamboo)
            CountBambooStickUse(*GetInventory());
        else
            GetInventory()->ConsumeHeldItem();
        // Redraws the whole island with the step fade, so the new raft state and the next catcher
        // show.
        Refresh(kIslandActionsStep);
        return;
    }
}

void CH3_Island::OnMandrakeSmell(const std::u16string& held)
{
    using namespace island;
    // Any held item is ignored silently; only an empty hand tries to catch the smell.
    if (held != InventoryPanel::kNothing)
        return;
    if (!CatchLocationSmell(*this, kMandrakeSmell)) {
        ShowWrongItemRemark(u"BB_C3_ISLAND_MANDRAKE_SMELL_WRONG_CLICK", 0.0f);
        return;
    }
    // Recorded only when CatchLocationSmell succeeds; a failed catch leaves the key unset, so it
    // can be tried again.
    SetSceneBool(kMandrakeSmellCaught, true);
    Refresh(0.0f);
}

void CH3_Island::OnCloseUpCatcherAction(const std::string& id, bool)
{
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    // Without an open close-up there is nothing to act on.
    if (!closeUp)
        return;
    const std::u16string held = GetInventory()->GetHeldItem();
    const std::string open = GetOpenCloseUpId();
    if (open == kBambooCloseUp)
        OnBambooCatcher(*closeUp, id, held);
    else if (open == kLumbersCloseUp)
        OnLumbersCatcher(*closeUp, id, held);
    else if (open == kShovelCloseUp && id == "CATCHER_CLICK_LOPATA")
        OnShovelCatcher(*closeUp, held);
}

void CH3_Island::UseMachete(bool otherCutDone)
{
    // Example: cutting the bamboo first hides the machete; cutting the rope afterwards, with the
    // bamboo already cut, uses it up.
    if (otherCutDone)
        GetInventory()->ConsumeHeldItem();
    else
        GetInventory()->HideHeldItem(kHeldItemFade);
}

void CH3_Island::OnBambooCatcher(CloseUpLoaderBase& bamboo, const std::string& id, const std::u16string& held)
{
    using namespace island;
    InventoryPanel* inventory = GetInventory();
    // The weight is taken only with an empty hand; any other hand does nothing here.
    if (id == "CATCHER_CLICK_TAKE_WIGHT" && held == InventoryPanel::kNothing) {
        SetSceneBool(kWeightTaken, true);
        CompleteHint(284);
        GiveItemFromCloseUp(*inventory, &bamboo, "CH3-WEIGHT", u"CH3-WEIGHT");
        ApplyBambooCloseUpState(kIslandActionsStep);
        Refresh(0.0f);
    } else if (id == "CATCHER_CLICK_USE_MACHETE") {
        if (held == kMachete) {
            // Recorded before the animation, so a visit cut short still counts the bamboo as cut.
            SetSceneBool(kBambooCut, true);
            CompleteHint(285);
            PlaySfx("ch3-island/bamboo_slash");
            // Stays blocked until RubimBambook_VAO finishes.
            BlockInput();
            ClipToFrame(bamboo, "RubimBambook_VAO");
            bamboo.PlayVertexAnimation("RubimBambook_VAO", 0.0f);
            // Passes whether the rope is already cut: the second cut consumes the machete.
            UseMachete(GetSceneBool(kRopeCut, false));
        } else if (held == InventoryPanel::kNothing) {
            ShowWrongItemRemark(u"BB_C3_ISLAND_BAMBOO_EMPTY_CLICK", 0.0f);
            PlaySfx("ch3-island/click_bamboo");
        } else {
            SayWrongItem();
        }
    } else if (id == "CATCHER_CLICK_TAKE_BAMBOO" && held == InventoryPanel::kNothing) {
        SetSceneBool(kBambooTaken, true);
        CompleteHint(286);
        // Given from the animation object, which holds the stick once it is cut.
        GiveItemFromCloseUp(*inventory, &bamboo, "RubimBambook_VAO", u"CH3-BAMBOO-STICK");
        // The close-up closes as soon as the stick is taken; Refresh then redraws the island.
        CloseUpLoaderBase::Close(&bamboo);
        Refresh(0.0f);
    }
}

void CH3_Island::OnLumbersCatcher(CloseUpLoaderBase& lumbers, const std::string& id, const std::u16string& held)
{
    using namespace island;
    if (id == "CATCHER_CLICK_TAKE_ROOT" && held == InventoryPanel::kNothing) {
        SetSceneBool(kRootTaken, true);
        CompleteHint(287);
        GiveItemFromCloseUp(*GetInventory(), &lumbers, "CH3-LIANA", u"CH3-LIANA");
        ApplyLumbersCloseUpState(kIslandActionsStep);
        Refresh(0.0f);
    } else if (id == "CATCHER_CLICK_USE_MACHETE_ON_ROPE") {
        if (held == kMachete) {
            // Both animations are clipped before either plays, because Wood_VAO starts only when
            // Ropes_VAO finishes.
            ClipToFrame(lumbers, "Ropes_VAO");
            ClipToFrame(lumbers, "Wood_VAO");
            SetSceneBool(kRopeCut, true);
            PlaySfx("ch3-island/drop_in_water");
            CompleteHint(288);
            // Stays blocked until Wood_VAO finishes.
            BlockInput();
            lumbers.PlayVertexAnimation("Ropes_VAO", 0.0f);
            // Passes whether the bamboo is already cut: the second cut consumes the machete.
            UseMachete(GetSceneBool(kBambooCut, false));
        } else if (held == InventoryPanel::kNothing) {
            PlaySfx("ch3-island/click_wood_roll");
            ShowWrongItemRemark(u"BB_C3_ISLAND_LUMBERS_EMPTY_CLICK", 0.0f);
        } else {
            SayWrongItem();
        }
    }
}

void CH3_Island::OnShovelCatcher(CloseUpLoaderBase& shovel, const std::u16string& held)
{
    using namespace island;
    if (held == u"CH3-SHOWEL") {
        CompleteHint(292);
        SetSceneBool(kEarthDug, true);
        // The shovel is used up by the first dig.
        GetInventory()->ConsumeHeldItem();
        // Lifted only when the shovel close-up closes.
        BlockInput();
        PlaySfx("ch3-island/shovel_dig");
        shovel.PlayVertexAnimation("SHOVEL_VAO", 0.0f);
        // Four timers run alongside SHOVEL_VAO; OnTimer opens the earth and starts each puff of
        // dust.
        AddTimer(kEarthOpenTimer, kEarthOpensAt);
        AddTimer(kFirstDustTimer, kDustAt[0]);
        AddTimer(kSecondDustTimer, kDustAt[1]);
        AddTimer(kThirdDustTimer, kDustAt[2]);
    } else if (held == InventoryPanel::kNothing) {
        PlaySfx("ch3-island/click_earth");
        ShowWrongItemRemark(u"BB_C3_ISLAND_MANDRAKE_EMPTY_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
