// What the ceremony hall's catchers do with the item in the player's hand, in the hall and in its
// close-ups.

#include "locations/chapter2/CH2_CeremonyHall.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationSmell.h"
#include "locations/chapter2/CH2_CeremonyHallKeys.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr float kCeremonyHallActionsStep = 0.25f;
// Long enough for the candles to catch before the alcove's close-up goes.
constexpr float kCandlesCatchDelay = 0.7f;
constexpr int kPortraitNote = 35;

} // namespace

// Reads the held item once for the smell check; the curtain needs no item.
void CH2_CeremonyHall::OnCatcherAction(const std::string& id, bool)
{
    using namespace ceremony;
    const std::u16string held = GetInventory()->GetHeldItem();
    // Opening the curtain also reapplies the candelabrum, which reads the curtain for its
    // dark-place catcher and lighting, and the passages, whose hidden-object teleport needs the
    // curtain open.
    if (id == "CATHCER_CURTAIN") {
        PlaySfx("CH2_CeremonyHall/cloth_away");
        CompleteHint(184);
        SetSceneBool(kCurtainOpen, true);
        ApplyCurtainState(kCeremonyHallActionsStep);
        ApplyCandelabrumState(0.0f, false);
        ApplyPassages();
    } else if (id == "CATHCER_DARK_PLACE_CLICK") {
        ShowWrongItemRemark(u"BB_CH2_CEREMONYHALL_NEED_LIGHT", 0.0f);
    } else if (id == kTobaccoSmell.sourceCatcher) {
        OnSmellClick(held);
    }
}

// Only an empty hand catches the smell; a failed catch gives a remark and sets nothing, and a
// caught one makes the knight reachable.
void CH2_CeremonyHall::OnSmellClick(const std::u16string& held)
{
    using namespace ceremony;
    if (held != InventoryPanel::kNothing)
        return;
    if (!CatchLocationSmell(*this, kTobaccoSmell)) {
        ShowWrongItemRemark(u"BB_CH2_CEREMONYHALL_SMELL_TOBACCO_CLICK", 0.0f);
        return;
    }
    SetSceneBool(kSmellTaken, true);
    ApplyKnightState(0.0f, false);
}

// Each close-up catcher acts only while its own close-up is open, so a click arriving while
// another close-up is open does nothing.
void CH2_CeremonyHall::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace ceremony;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATHCER_CANDELABRUM_CLICK" && OpenCloseUp(kCandelabrumCloseUp)) {
        OnCandelabrumClick(held);
    } else if (id == "CATCHER_PORTRAIT_CLICK" && OpenCloseUp(kPortraitCloseUp)) {
        JournalSystem::AddNote(kPortraitNote, this, true);
        CompleteHint(191);
        SetSceneInt(kPortraitState, kPortraitSeen);
        ApplyPortraitState(false);
    } else if (id == "CATHCER_KNIGHT_CLICK" && OpenCloseUp(kKnightCloseUp)) {
        OnKnightClick(held);
    } else if (id == "CATHCER_SMOLDERINGPIPE_TAKE") {
        // Giving the pipe from the close-up sets the same state as picking it up in the hall;
        // applying that state closes the knight close-up.
        if (CloseUpLoaderBase* knight = OpenCloseUp(kKnightCloseUp)) {
            CompleteHint(kPipeObjective);
            GiveItemFromCloseUp(*GetInventory(), knight, id, u"CH2-SMOLDERINGPIPE");
            SetSceneInt(kKnightState, kPipeTaken);
            ApplyKnightState(kCeremonyHallActionsStep, false);
        }
    }
}

// Called only when the alcove close-up is open, so alcove below is not null. The state is stored
// but not yet applied: input is blocked and the timer applies it after kCandlesCatchDelay, 0.7 s,
// which closes the close-up and releases input.
void CH2_CeremonyHall::OnCandelabrumClick(const std::u16string& held)
{
    using namespace ceremony;
    if (held == u"CH2-CANDELABRUM") {
        PlaySfx("CH2_CeremonyHall/set_candle");
        CompleteHint(187);
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kCandelabrumState, kCandelabrumSet);
        CloseUpLoaderBase* alcove = OpenCloseUp(kCandelabrumCloseUp);
        alcove->ShowObject("CH2-CeremonyHall-CandelabrumCU_candelabrum_f", kCeremonyHallActionsStep);
        alcove->ShowObject("CH2-CeremonyHall-CandelabrumCU_candelabrum-shadow_f", kCeremonyHallActionsStep);
        BlockInput();
        AddTimer(kCandelabrumSetTimer, kCandlesCatchDelay);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH2_CEREMONYHALL_CANDELABRUM_CU_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

// The halberd opens the helm; an empty hand gives a remark and the helmet click sound; any other
// item gets the wrong-item line.
void CH2_CeremonyHall::OnKnightClick(const std::u16string& held)
{
    using namespace ceremony;
    if (held == u"CH2-HALBERD") {
        PlaySfx("CH2_CeremonyHall/insert_axe");
        CompleteHint(188);
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kKnightState, kHelmOpen);
        ApplyKnightState(kCeremonyHallActionsStep, false);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH2_CEREMONYHALL_KNIGHT_CU_CLICK", 0.0f);
        PlaySfx("CH2_CeremonyHall/click_helmet");
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
