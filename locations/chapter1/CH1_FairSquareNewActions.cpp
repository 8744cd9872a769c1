// What the fair square's catchers do with the item in the player's hand, in the scene and in its
// two close-ups.

#include "locations/chapter1/CH1_FairSquareNew.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CH1_FairSquareNewKeys.h"
#include "locations/chapter1/LocationCommon.h"
#include "objects/VertexAnimObj.h"

namespace Zuvo {
namespace {

constexpr float kLockSeconds = 0.5f;
constexpr float kFairSquareActionsActionFade = 0.5f;
constexpr float kShadowFade = 0.2f;
constexpr char kPaperTear[] = "ch1_fair_square/paper_tear";

} // namespace

// The held item decides the outcome, and catchers not listed here do nothing. The two noble
// catchers respond only to an empty hand; holding anything there does nothing.
void CH1_FairSquareNew::OnCatcherAction(const std::string& id, bool)
{
    InventoryPanel* inventory = GetInventory();
    const std::u16string held = inventory->GetHeldItem();
    const bool empty = held == InventoryPanel::kNothing;
    if (id == "CATHCER_CLICK_TEXT_NOBLE") {
        if (empty)
            ShowRemark(u"BB_C1_FAIR_SQUARE_TEXT_NUBLE_CLICK", 0.0f);
    } else if (id == "CATHCER_CLICK_NOBLES") {
        if (empty)
            ShowWrongItemRemark(u"BB_C1_FAIR_SQUARE_CATHCER_TELEPORT_TO_NOBLES_QUARTAL", 0.0f);
    } else if (id == "CATHCER_CLICK_DOCTOR") {
        if (held == u"CH1-MASK-CHOLERA") {
            // The mask is only hidden here, not consumed, while the mask video's monologue plays.
            inventory->HideHeldItem(kHeldItemFade);
            StartMonolog(kMaskVideo);
        } else if (held == u"CH1-CARNIVAL-MASK") {
            ShowWrongItemRemark(u"BB_C1_FAIR_SQUARE_AFTER_CARNIVAL_MASK", 0.0f);
        } else if (empty) {
            // The click animation replaces the idle loop; OnVaoFinished swaps them back when it
            // ends.
            HideObject("DOCTOR_IDLE_VAO", 0.0f, 0.0f);
            ShowObject("DOCTOR_CLICK_VAO", 0.0f, 0.0f);
            PlayVertexAnimation("DOCTOR_CLICK_VAO", 0.0f);
            StartMonolog(kDoctorSpeaks);
        } else {
            SayWrongItem();
        }
    } else if (id == "CATHCER_CLICK_MUSHKETEER") {
        if (held == u"CH1-NOBLES-PATENT") {
            inventory->HideHeldItem(kHeldItemFade);
            StartMusketeerClick(kMusketeerAgrees);
        } else if (held == u"CH1-PATENT") {
            ShowRemark(u"BB_C1_FAIR_SQUARE_MUSHKETEER_INSERT_FAKE_PATENT", 0.0f);
        } else if (empty) {
            StartMusketeerClick(kMusketeerAsks);
        } else {
            SayWrongItem();
        }
    }
}

void CH1_FairSquareNew::StartMusketeerClick(Monolog line)
{
    const float seconds = PlayVertexAnimation("MUSKETEER_CLICK_VAO", 0.0f);
    HideObject("MUSKETEER_IDLE_VAO", 0.0f, 0.0f);
    // The hold timer fires halfway through the click: a 3-second click arms it at 1.5 seconds, and
    // a zero or negative length arms it at 0.
    AddTimer(kMusketeerHoldTimer, seconds > 0.0f ? seconds * 0.5f : 0.0f);
    StartMonolog(line);
    // The side shadow fades out and the front shadow fades in, both over 0.2 seconds.
    HideObject("CH1-FairSquare_musketeer-side-shadow_f", kShadowFade, 0.0f);
    ShowObject("CH1-FairSquare_musketeer-front-shadow_f", kShadowFade, 0.0f);
}

void CH1_FairSquareNew::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace fairsquare;
    // Close-up catchers react only to an empty hand; anything held is ignored.
    if (!IsHandEmpty())
        return;
    if (id == "CATHCER_CLICK_FIRST_READ") {
        PlaySfx(kPaperTear);
        // The torn poster is written before ApplyAdsState so the reapplied board shows it; input
        // is then locked for half a second.
        SetSceneInt(kAdsState, kPosterTorn);
        ApplyAdsState(kFairSquareActionsActionFade, false);
        LockInput(kLockSeconds);
        ShowRemark(u"BB_C1_FAIR_SQUARE_ADS_READ_TB_1", 0.0f);
    } else if (id == "CATHCER_CLICK_SECOND_READ") {
        ShowRemark(u"BB_C1_FAIR_SQUARE_ADS_READ_TB_2", 0.0f);
    } else if (id == "CATHCER_CLICK_READ_LETTER") {
        // The letter key is set before ApplyLeafletState so the redrawn board reflects the read
        // letter.
        SetSceneBool(kLetterRead, true);
        PlaySfx(kPaperTear);
        // With the glasses taken as well the board is done with, and the letter takes no pause.
        if (GetSceneInt(kLeafletState, 0) != kGlassesTaken)
            LockInput(kLockSeconds);
        ApplyLeafletState(kFairSquareActionsActionFade, false);
        ShowRemark(u"BB_C1_FAIR_SQUARE_LEAFLET_CU_LETTER_CLICK", 0.0f);
    }
}

} // namespace Zuvo
