// What the London entrance's catchers do with the item in the player's hand, in the street and in
// its close-ups.

#include "locations/bonus/CE_EntranceLondon.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/LocationSmell.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr int kWayNote = 73;
constexpr float kEntranceLondonActionsStep = 0.2f;
// Delay before the handle fades out and the open lid fades in.
constexpr float kPartShownSeconds = 0.5f;
constexpr float kSuitcaseOpenSeconds = 1.3f;
constexpr float kSymbolShownSeconds = 0.5f;
// The symbol and background fade out from 0.5 s until 0.7 s, and the timer redraws the chest at
// 1.0 s.
constexpr float kMedicineChestOpenSeconds = 1.0f;
constexpr float kDrawerOpenSeconds = 0.5f;
// The lever move and its timer share this duration, so the redraw follows the end of the move.
constexpr float kLeverPullSeconds = 1.0f;
constexpr int kLeverEasing = 2;
// Delay before the cut grapes object fades out.
constexpr float kGrapesCutSeconds = 1.0f;

void FadeCloseUpObject(const CloseUpLoaderBase& closeUp, const char* id, int alpha, float seconds)
{
    // A missing object is skipped.
    if (BaseGameObj* object = closeUp.FindObject(id))
        object->FadeTo(alpha, seconds, 0);
}

void FadeCloseUpObjectLater(const CloseUpLoaderBase& closeUp, const char* id, float delay, int alpha, float seconds)
{
    if (BaseGameObj* object = closeUp.FindObject(id))
        object->FadeToDelayed(delay, alpha, seconds);
}

} // namespace

void CE_EntranceLondon::OnCatcherAction(const std::string& id, bool)
{
    using namespace london;
    // The held item is read once; catcher ids not listed here are ignored.
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATCHER_WAY_INFO") {
        OnWayInfo(held);
    } else if (id == "CATCHER_SMELL") {
        // Only the smell catcher in the hand takes the smell; a bare click would use it up unrecorded.
        if (!CatchLocationSmell(*this, kStreetSmell)) {
            ShowWrongItemRemark(u"CE_LONDON_CATCHER_SMELL", 0.0f);
            return;
        }
        SetSceneBool(kSmellCaughtHere, true);
        UpdateSmell();
    }
}

void CE_EntranceLondon::OnWayInfo(const std::u16string& held)
{
    using namespace london;
    // The journal note is added on every click, whatever the hand holds.
    JournalSystem::AddNote(kWayNote, this, true);
    if (held == u"CE-MASK") {
        // The mask is consumed and the flag set before the cut-scene starts.
        GetInventory()->ConsumeHeldItem();
        Set(kMaskWorn);
        StartMaskCutScene();
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"CE_LONDON_CATCHER_WAY_INFO", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_EntranceLondon::OnCloseUpCatcherAction(const std::string& id, bool)
{
    // No close-up catcher acts without an open close-up. This guard is what the handlers below
    // rely on when they dereference the current close-up.
    if (!GetCurrentCloseUp())
        return;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATHCER_SUITCASE_CLICK")
        OnSuitcaseLock(held);
    else if (id == "CATHCER_ROADWAY_CLICK")
        OnRoadway(held);
    else if (id == "CATHCER_MEDICAL_SHEST_CLICK")
        OnMedicineChest(held);
    else if (id == "CATHCER_COACH_CLICK")
        OnCoachLock(held);
    else if (id == "CATHCER_CE-HEART_CLICK")
        OnDummyChest(held);
    else if (id == "CATHCER_CE-SLEDGEHAMMER_CLICK")
        OnDummyLever(held);
    else if (id == "CATHCER_CE-GRAPES_CLICK")
        OnDummyGrapes(held);
    else if (id == "CATHCER_NEWSPAPER_LIST" && held == InventoryPanel::kNothing)
        TurnNewspaperPage();
}

void CE_EntranceLondon::OnSuitcaseLock(const std::u16string& held)
{
    if (held == u"CE-PARTOF-LOCK") {
        const CloseUpLoaderBase& suitcase = *GetCurrentCloseUp();
        PlaySfx("CE-EntranceLondon/open_chest");
        // The part stays in the hand, out of sight, until the lid is up.
        GetInventory()->HideHeldItem(kHeldItemFade);
        BlockInput();
        FadeCloseUpObject(suitcase, "CE-EntranceLondon-SuitcaseCU_with-handle_f", 255, kEntranceLondonActionsStep);
        FadeCloseUpObjectLater(suitcase, "CE-EntranceLondon-SuitcaseCU_with-handle_f", kPartShownSeconds, 0, kEntranceLondonActionsStep);
        for (const char* id : {"CE-EntranceLondon-SuitcaseCU_opened_f", "CE-EntranceLondon-SuitcaseCU_newspaper_f",
                               "CE-KEY"})
            FadeCloseUpObjectLater(suitcase, id, kPartShownSeconds, 255, kEntranceLondonActionsStep);
        // Input stays blocked until this timer fires in OnTimer.
        AddTimer(kSuitcaseOpenTimer, kSuitcaseOpenSeconds);
    } else if (held == InventoryPanel::kNothing) {
        PlaySfx("CE-EntranceLondon/closed_chest");
        ShowWrongItemRemark(u"CE_LONDON_CATCHER_SUITCASE_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_EntranceLondon::OnRoadway(const std::u16string& held)
{
    using namespace london;
    if (held == u"CE-HANDKERCHIEF") {
        // The flag is set now; the end of the wipe animation redraws the roadway and frees input.
        GetInventory()->ConsumeHeldItem();
        BlockInput();
        Set(kRoadwayWiped);
        GetCurrentCloseUp()->PlayVertexAnimation("WipeTheIron", 0.0f);
    } else if (held == InventoryPanel::kNothing) {
        PlaySfx("CE-EntranceLondon/click_mud");
        ShowWrongItemRemark(u"CE_LONDON_CATCHER_ROADWAY_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_EntranceLondon::OnMedicineChest(const std::u16string& held)
{
    using namespace london;
    if (held == u"CE-MEDICINE-SYMBOL") {
        CloseUpLoaderBase& chest = *GetCurrentCloseUp();
        BlockInput();
        GetInventory()->ConsumeHeldItem();
        Set(kCrossPlaced);
        // The symbol fades in, then fades out together with the closed background.
        chest.ShowObject("CE-EntranceLondon-MedicineChestCU_medicine-symbol_f", kEntranceLondonActionsStep);
        for (const char* id :
             {"CE-EntranceLondon-MedicineChestCU_medicine-symbol_f", "CE-EntranceLondon-MedicineChestCU_bg2_f"})
            FadeCloseUpObjectLater(chest, id, kSymbolShownSeconds, 0, kEntranceLondonActionsStep);
        // The chest is redrawn when this timer fires.
        AddTimer(kMedicineChestOpenTimer, kMedicineChestOpenSeconds);
    } else if (held == InventoryPanel::kNothing) {
        PlaySfx("CE-EntranceLondon/closed_box_2");
        ShowWrongItemRemark(u"CE_LONDON_CATCHER_MEDICAL_CHEST_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_EntranceLondon::OnCoachLock(const std::u16string& held)
{
    using namespace london;
    // The turn check comes first, so placing the key and turning it take two clicks.
    if (Is(kKeyPlaced)) {
        // The key in the lock turns whatever the hand holds.
        const CloseUpLoaderBase& coach = *GetCurrentCloseUp();
        BlockInput();
        Set(kKeyTurned);
        FadeCloseUpObject(coach, "CE-EntranceLondon-CoachCU_key-patch-02_f", 255, kEntranceLondonActionsStep);
        // The key patches cross-fade to show the turned key, and the drawer redraws on the timer.
        FadeCloseUpObject(coach, "CE-EntranceLondon-CoachCU_key-patch-01_f", 0, kEntranceLondonActionsStep);
        AddTimer(kDrawerOpenTimer, kDrawerOpenSeconds);
    } else if (held == u"CE-KEY") {
        GetInventory()->ConsumeHeldItem();
        Set(kKeyPlaced);
        BlockInput();
        // Input is freed after one fade step, without a timer.
        SetGuiLayerCountLater(0, kEntranceLondonActionsStep);
        UpdateCoach(kEntranceLondonActionsStep, false);
    } else if (held == InventoryPanel::kNothing) {
        PlaySfx("CE-EntranceLondon/closed_box_2");
        ShowWrongItemRemark(u"CE_LONDON_CATCHER_COACH_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_EntranceLondon::OnDummyChest(const std::u16string& held)
{
    using namespace london;
    // The chest takes three clicks: the wrench removes the screws, then any click opens it.
    if (Is(kScrewsOut)) {
        // Without its screws the chest opens whatever the hand holds.
        BlockInput();
        SetGuiLayerCountLater(0, kEntranceLondonActionsStep);
        Set(kChestOpened);
        UpdateDummy(kEntranceLondonActionsStep, false);
    } else if (held == u"CE-WRENCH") {
        // The wrench is kept for later.
        GetInventory()->ReturnHeldItemNow();
        BlockInput();
        Set(kScrewsOut);
        // The chest is redrawn when the unscrewing animation finishes.
        GetCurrentCloseUp()->PlayVertexAnimation("UnscrewTheTwoScrews", 0.0f);
    } else if (held == InventoryPanel::kNothing) {
        PlaySfx("CE-EntranceLondon/click_wood");
        ShowWrongItemRemark(u"CE_LONDON_CATCHER_CE_HEART_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_EntranceLondon::OnDummyLever(const std::u16string& held)
{
    using namespace london;
    if (Is(kSnakeSet)) {
        // The snake in the lever pulls it whatever the hand holds.
        const CloseUpLoaderBase& dummy = *GetCurrentCloseUp();
        BlockInput();
        BaseGameObj* handle = dummy.FindObject("DummyCU_medhandle01_f");
        const BaseGameObj* pulled = dummy.FindObject("DummyCU_medhandle02_f");
        // The handle moves only if both objects are found; the timer fires either way.
        if (handle && pulled)
            handle->MoveTo(kLeverEasing, kLeverPullSeconds, pulled->x, pulled->y);
        Set(kLeverPulled);
        AddTimer(kLeverPulledTimer, kLeverPullSeconds);
    } else if (held == u"CE-SNAKE") {
        BlockInput();
        SetGuiLayerCountLater(0, kEntranceLondonActionsStep);
        GetInventory()->ConsumeHeldItem();
        Set(kSnakeSet);
        UpdateDummy(kEntranceLondonActionsStep, false);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"CE_LONDON_CATCHER_SLEDGEHAMMER_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_EntranceLondon::OnDummyGrapes(const std::u16string& held)
{
    if (held == u"CE-SECATEURS") {
        CloseUpLoaderBase& dummy = *GetCurrentCloseUp();
        BlockInput();
        // The secateurs are kept for later.
        GetInventory()->ReturnHeldItemNow();
        // The grapes' flag and item are given when CutTheGrapes finishes.
        dummy.PlayVertexAnimation("CutTheGrapes", 0.0f);
        dummy.PlayVertexAnimation("PrunerCutTheGrapes", 0.0f);
        FadeCloseUpObjectLater(dummy, "CutTheGrapes", kGrapesCutSeconds, 0, kEntranceLondonActionsStep);
        PlaySfx("CE-EntranceLondon/take_grape");
    } else if (held == u"CE-SCALPEL") {
        // The scalpel gets its own remark instead of the generic wrong-item line.
        ShowWrongItemRemark(u"CE_LONDON_DUMMY_GRAPH_LC", 0.0f);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"CE_LONDON_CATCHER_GRAPES_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
