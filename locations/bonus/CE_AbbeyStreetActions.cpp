// The abbey street's answers to clicks: the smell over the censer in the street, and the items that
// the censer, the donation box, the two lions, the plaque and the raven's stand take in their
// close-ups. A catcher that needs an item answers the empty hand with its own remark and any other
// item with a refusal.

#include "locations/bonus/CE_AbbeyStreet.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/bonus/CE_AbbeyStreetKeys.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

// Fade used by most updates after an item goes in.
constexpr float kAbbeyStreetActionsStep = 0.25f;
constexpr float kPawFade = 0.5f;
constexpr float kAbbeyStreetActionsDoorDelay = 0.25f;
constexpr float kRavenCloseDelay = 0.5f;
constexpr float kColumnLightsDelay = 1.25f;
// Runs until the censer goes out, which it never does.
constexpr float kAbbeyStreetActionsEndless = -1.0f;

// Objective ids handed to CompleteHint as each step is done.
constexpr int kMemorialObjective = 408;
constexpr int kCloverObjective = 409;
constexpr int kAbbeyStreetActionsPawObjective = 410;
constexpr int kCrownObjective = 411;
constexpr int kGerbObjective = 412;
constexpr int kAbbeyStreetActionsRavenObjective = 413;
constexpr int kAbbeyStreetActionsMyrrhObjective = 415;
constexpr int kFlintObjective = 416;
constexpr int kFigurineObjective = 418;

} // namespace

void CE_AbbeyStreet::OnCatcherAction(const std::string& id, bool)
{
    using namespace abbeystreet;
    // Only the smell's source catcher is handled in the street; other street catchers do nothing
    // here.
    if (id == kIncenseSmell.sourceCatcher)
        OnSmell(GetInventory()->GetHeldItem());
}

void CE_AbbeyStreet::OnCloseUpCatcherAction(const std::string& id, bool)
{
    // Close-up catchers are dropped when no close-up is open, so the handlers below can use the
    // current close-up directly.
    if (!GetCurrentCloseUp())
        return;
    const std::u16string held = GetInventory()->GetHeldItem();
    // Ids are compared exactly as spelled in the scene description, including their spelling of
    // CATHCER.
    if (id == "CATHCER_CENSER_CLICK")
        OnCenser(held);
    else if (id == "CATHCER_DONATATIOBOX_CLICK")
        OnDonationBox(held);
    else if (id == "CATHCER_LIONLEFT_CLICK")
        OnLeftLion(held);
    else if (id == "CATHCER_LIONRIGHT_CLICK")
        OnRightLion(held);
    else if (id == "CATHCER_MEMORIALPLAQUE_CLICK")
        OnPlaque(held);
    else if (id == "CATHCER_CLOVER_TAKE")
        OnClover(held);
    else if (id == "CATCHER_RAVEN_CLICK")
        OnRaven(held);
}

void CE_AbbeyStreet::OnSmell(const std::u16string& held)
{
    using namespace abbeystreet;
    // Holding any item makes a click on the smell do nothing at all.
    if (held != InventoryPanel::kNothing)
        return;
    // Only the smell catcher in the hand takes the smell; a bare click would use it up unrecorded.
    if (!CatchLocationSmell(*this, kIncenseSmell))
        ShowWrongItemRemark(u"BB_CE_ABBEYSTREET_SMELL_CLICK", 0.0f);
}

void CE_AbbeyStreet::OnCenser(const std::u16string& held)
{
    using namespace abbeystreet;
    // A missing key counts as empty; the censer then needs myrrh, and after that flint.
    const bool empty = GetSceneStep(kCenserState, kCenserEmpty, kCenserEmpty, kCenserLit) == kCenserEmpty;
    const char16_t* needed = empty ? u"CE-MYRRH" : u"CE-FLINT";
    if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(empty ? u"BB_CE_ABBEYSTREET_CENSER_CU_NEED_MYRRH" : u"BB_CE_ABBEYSTREET_CENSER_CU_NEED_FLINT",
                            0.0f);
        return;
    }
    // A wrong item is refused and stays in the hand.
    if (held != needed) {
        SayWrongItem();
        return;
    }
    // The item is used up before the state changes.
    GetInventory()->ConsumeHeldItem();
    if (empty) {
        PlaySfx("CE_AbbeyStreet/put_mirr");
        CompleteHint(kAbbeyStreetActionsMyrrhObjective);
        SetSceneInt(kCenserState, kCenserFilled);
        UpdateCenser(kAbbeyStreetActionsStep, false);
        return;
    }
    CompleteHint(kFlintObjective);
    // Stored as lit before the animation plays, so leaving mid-animation still finds the censer
    // lit.
    SetSceneInt(kCenserState, kCenserLit);
    // The close-up stays until the lighting has played; its end shows the lit censer.
    SetGuiLayerCount(1);
    CloseUpLoaderBase* censer = GetCurrentCloseUp();
    // The spark markers are added first so that OnVaoMarkerEnter sees each flint strike;
    // OnVaoFinished later releases the input blocked above.
    if (VertexAnimObj* ignite = censer->FindVertexAnimObj("IGNITEINCENSE_VAO")) {
        for (int spark : kFlintSparkMarkers)
            ignite->AddMarker(spark, nullptr);
        ignite->PlayAnimation(0.0f);
    }
    censer->StartParticleEffect("IGNITEINCENSESMOKE_PTC", kAbbeyStreetActionsEndless);
    PlaySfx("CE_AbbeyStreet/smoke_mirr");
}

void CE_AbbeyStreet::OnDonationBox(const std::u16string& held)
{
    using namespace abbeystreet;
    // The figurine opens the box in one step.
    if (held == u"CE-FIGURINE-OF-MONK") {
        PlaySfx("CE_AbbeyStreet/set_stone_rock");
        CompleteHint(kFigurineObjective);
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kDonationState, kBoxOpen);
        UpdateDonationBox(kAbbeyStreetActionsStep, false);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_ABBEYSTREET_DONATATIO_CU_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_AbbeyStreet::OnLeftLion(const std::u16string& held)
{
    using namespace abbeystreet;
    // Either part may go in first; the second completes the lion.
    struct Part {
        const char16_t* item;
        const char* sound;
        int objective;
        const char16_t* usedKey;
        const char16_t* otherKey;
    };
    // Both parts share one path; otherKey tells whether the other part is already in.
    static constexpr Part kParts[] = {
        {u"CE-CROWN", "CE_AbbeyStreet/insert_crown", kCrownObjective, kLionCrownUsed, kLionGerbUsed},
        {u"CE-PART-GERB", "CE_AbbeyStreet/move_metal_latch", kGerbObjective, kLionGerbUsed, kLionCrownUsed},
    };
    for (const Part& part : kParts) {
        if (held != part.item)
            continue;
        // Read before usedKey is set: e.g. crown first finds no gerb and only marks the crown,
        // then the gerb finds the crown and completes the lion.
        const bool otherIn = GetSceneBool(part.otherKey, false);
        PlaySfx(part.sound);
        CompleteHint(part.objective);
        GetInventory()->ConsumeHeldItem();
        SetSceneBool(part.usedKey, true);
        if (otherIn)
            SetSceneInt(kLionLeftState, kLionComplete);
        UpdateLeftLion(kAbbeyStreetActionsStep, false);
        UpdateSmellAndDoor();
        // Completing the left lion opens the door only if the right one is already complete.
        if (otherIn)
            OpenDoorIfBothLions();
        return;
    }
    if (held == InventoryPanel::kNothing)
        ShowWrongItemRemark(u"BB_CE_ABBEYSTREET_RIGHTLION_CU_CLICK", 0.0f);
    else
        SayWrongItem();
}

void CE_AbbeyStreet::OnRightLion(const std::u16string& held)
{
    using namespace abbeystreet;
    if (held == u"CE-PAW-OF-LION") {
        PlaySfx("CE_AbbeyStreet/insert_leg");
        CompleteHint(kAbbeyStreetActionsPawObjective);
        GetInventory()->ConsumeHeldItem();
        // The paw completes the right lion in a single step.
        SetSceneInt(kLionRightState, kLionComplete);
        UpdateRightLion(kPawFade, false);
        UpdateSmellAndDoor();
        // Opens the door if the left lion was completed first.
        OpenDoorIfBothLions();
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_ABBEYSTREET_LEFTLION_CU_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_AbbeyStreet::OpenDoorIfBothLions()
{
    using namespace abbeystreet;
    // Both lion states must be complete; missing keys read as 0, and without a door nothing
    // starts.
    if (columnDoor_ && GetSceneInt(kLionLeftState, 0) == kLionComplete &&
        GetSceneInt(kLionRightState, 0) == kLionComplete)
        columnDoor_->StartDelayed(kAbbeyStreetActionsDoorDelay);
}

void CE_AbbeyStreet::OnPlaque(const std::u16string& held)
{
    // The plaque answers only the empty hand; with an item held the click is silent.
    if (held != InventoryPanel::kNothing)
        return;
    CompleteHint(kMemorialObjective);
    ShowRemark(u"BB_CE_ABBEYSTREET_MEMORIAL_CU_CLICK_TO_TEXT", 0.0f);
}

void CE_AbbeyStreet::OnClover(const std::u16string& held)
{
    using namespace abbeystreet;
    if (held != InventoryPanel::kNothing)
        return;
    CompleteHint(kCloverObjective);
    // The clover goes from the close-up into the inventory before its flag is set and the plaque
    // is redrawn.
    GiveItemFromCloseUp(*GetInventory(), GetCurrentCloseUp(), "CE-AbbeyStreet-MemorialPlaqueCU_clover_f", u"CE-CLOVER");
    SetSceneBool(kCloverTaken, true);
    UpdatePlaque(kAbbeyStreetActionsStep, false);
}

void CE_AbbeyStreet::OnRaven(const std::u16string& held)
{
    using namespace abbeystreet;
    if (held == u"CE-RAVEN") {
        CompleteHint(kAbbeyStreetActionsRavenObjective);
        GetInventory()->ConsumeHeldItem();
        PlaySfx("CE_AbbeyStreet/set_crow");
        CloseUpLoaderBase* raven = GetCurrentCloseUp();
        raven->ShowObject("CE-AbbeyStreet-Raven_crow_f", kAbbeyStreetActionsStep);
        // The raven close-up closes 0.5 s after the raven is placed.
        CloseUpLoaderBase::CloseAfter(raven, kRavenCloseDelay);
        ShowObject("CE-AbbeyStreet_crow-patch_f", kAbbeyStreetActionsStep, 0.0f);
        SetSceneInt(kRavenState, kRavenPlaced);
        // The column lights up once the raven has settled.
        SetGuiLayerCount(1);
        AddTimer(kColumnLightsTimer, kColumnLightsDelay);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_ABBEYSTREET_RAVEN_CU_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
