/*
 * Runs the London entrance scene. On load it starts the street ambience, a journal note and the
 * drifting clouds, hides the mask view and rebuilds every story element from its profile keys.
 * Opening a close-up redraws that element with its remark. Timers and finished close-up animations
 * end steps that the catcher handlers began with input blocked. They release the input and redraw
 * the element. Taking an item records its story flag through Set, and may close a close-up whose
 * last item is gone.
 */
#include "locations/bonus/CE_EntranceLondon.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "locations/SkyClouds.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr int kEntranceLondonArrivalNote = 59;
// Fade time for redraws after a step; loads and openings redraw at 0 so the state appears at once.
constexpr float kEntranceLondonStep = 0.2f;

// London's sky drifts with the cliff's clouds.
const CloudDrift kEntranceLondonCloudDrift{5, 20.0f, 30.0f, 29, 80.0f, 70.0f, 0.05f, 0.1f};

} // namespace

// The back-scene argument is ignored.
CE_EntranceLondon::CE_EntranceLondon(ZuvoAppBase* app, std::string)
    // The bonus chapter begins here: there is nowhere to go back to.
    : KeySceneBase(app, "", true)
{
}

bool CE_EntranceLondon::Is(const london::StoryFlag& flag)
{
    // A key never set reads as false.
    return GetSceneBool(flag.key, false);
}

// The key is stored before the objective is completed. A null sound skips playback.
void CE_EntranceLondon::Set(const london::StoryFlag& flag)
{
    SetSceneBool(flag.key, true);
    CompleteHint(flag.objective);
    if (flag.sound)
        PlaySfx(flag.sound);
}

CloseUpLoaderBase* CE_EntranceLondon::OpenCloseUp(const char* closeUpId) const
{
    // Null when no close-up is open or another one is, so callers must guard every close-up step.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CE_EntranceLondon::CloseIfOpen(const char* closeUpId) const
{
    if (CloseUpLoaderBase* closeUp = OpenCloseUp(closeUpId))
        CloseUpLoaderBase::Close(closeUp);
}

void CE_EntranceLondon::OnSceneLoaded()
{
    using namespace london;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kStreetAmbient, true);
    JournalSystem::AddNote(kEntranceLondonArrivalNote, this, true);
    StartSkyClouds(*this, PictureSetCloudKinds("CH3-Cliff"), kEntranceLondonCloudDrift);
    // The view through the mask lasts only as long as the visit on which it was put on.
    if (BaseGameObj* maskView = FindObject("InTheMask"))
        maskView->FadeTo(0, 0.0f, 0);

    // Redraws use fade 0 and no remark, so a returning visit shows its state with no transition.
    UpdateSuitcase(0.0f, false);
    UpdateRoadway(0.0f, false);
    UpdateMedicineChest(0.0f, false);
    UpdateCoach(0.0f, false);
    UpdateDummy(0.0f, false);
    UpdateWay();
    UpdateSmell();
}

void CE_EntranceLondon::OnCloseUpOpened(const std::string& closeUpId)
{
    // Only an actual opening passes true, which is what makes each element show its opening
    // remark.
    if (closeUpId == kSuitcaseCloseUp)
        UpdateSuitcase(0.0f, true);
    else if (closeUpId == kRoadwayCloseUp)
        UpdateRoadway(0.0f, true);
    else if (closeUpId == kMedicineChestCloseUp)
        UpdateMedicineChest(0.0f, true);
    else if (closeUpId == kCoachCloseUp)
        UpdateCoach(0.0f, true);
    else if (closeUpId == kDummyCloseUp)
        UpdateDummy(0.0f, true);
    else if (CloseUpLoaderBase* newspaper = GetCurrentCloseUp(); newspaper && closeUpId == kNewspaperCloseUp)
        PrepareNewspaper(*newspaper);
}

void CE_EntranceLondon::OnTimer(int timerId)
{
    using namespace london;
    switch (timerId) {
    // Fires after the suitcase click's fade sequence. The part is shown again and consumed only
    // now, and the flag and redraw follow.
    case kSuitcaseOpenTimer:
        // The lock part stayed in the hand, hidden, while it went into the lock.
        GetInventory()->ShowHeldItem(0.25f);
        GetInventory()->ConsumeHeldItem();
        Set(kLockPartInserted);
        UpdateSuitcase(0.0f, false);
        ReleaseInput();
        break;
    case kMedicineChestOpenTimer:
        UpdateMedicineChest(0.0f, false);
        ReleaseInput();
        break;
    case kDrawerOpenTimer:
        UpdateCoach(kEntranceLondonStep, false);
        ReleaseInput();
        break;
    // Input is released before the redraw, unlike the other timers.
    case kLeverPulledTimer:
        ReleaseInput();
        UpdateDummy(0.0f, false);
        break;
    default:
        break;
    }
}

// Only animations of the open close-up are matched, each by looking up its object; with no
// close-up open, nothing happens.
void CE_EntranceLondon::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace london;
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    if (animation == closeUp->FindVertexAnimObj("WipeTheIron")) {
        // The wiped flag was set at the click; the end of the animation only redraws and frees
        // input.
        UpdateRoadway(kEntranceLondonStep, false);
        ReleaseInput();
    } else if (animation == closeUp->FindVertexAnimObj("CutTheGrapes")) {
        ReleaseInput();
        Set(kGrapesCut);
        GetInventory()->AddItem(u"CE-GRAPES", 0, 0, 0, 0, false);
        // The close-up closes only when the grapes were the last dummy item taken.
        if (AreDummyItemsTaken())
            CloseUpLoaderBase::Close(closeUp);
        UpdateDummy(kEntranceLondonStep, false);
    } else if (animation == closeUp->FindVertexAnimObj("UnscrewTheTwoScrews")) {
        ReleaseInput();
        UpdateDummy(kEntranceLondonStep, false);
    }
}

void CE_EntranceLondon::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace london;
    // Items whose taking only records itself.
    struct Taking {
        const char16_t* item;
        const StoryFlag* flag;
    };
    static constexpr Taking kRecordedOnly[] = {
        {u"CE-BROKEN-SCENTCATCHER", &kScentCatcherTaken},
        {u"CE-GLOVES", &kGlovesTaken},
        {u"CE-WHITE-ROSE", &kWhiteRoseTaken},
        {u"CE-HANDKERCHIEF", &kShawlTaken},
    };
    // The first matching item sets its flag and ends the handling; no element is redrawn.
    for (const Taking& taking : kRecordedOnly)
        if (item == taking.item) {
            Set(*taking.flag);
            return;
        }

    if (item == u"CE-PARTOF-LOCK") {
        Set(kLockPartTaken);
        // The lock part is the roadway's only item, so its close-up closes at once.
        CloseIfOpen(kRoadwayCloseUp);
        UpdateRoadway(kEntranceLondonStep, false);
    } else if (item == u"CE-SCALPEL" || item == u"CE-TOURNIQUET") {
        const bool scalpel = item == u"CE-SCALPEL";
        Set(scalpel ? kScalpelTaken : kTourniquetTaken);
        UpdateMedicineChest(kEntranceLondonStep, false);
        // The chest closes only when the other tool is already taken. Taking the scalpel first
        // leaves it open for the tourniquet.
        if (Is(scalpel ? kTourniquetTaken : kScalpelTaken))
            CloseIfOpen(kMedicineChestCloseUp);
    } else if (item == u"CE-MASK") {
        Set(kMaskTaken);
        if (AreCoachItemsTaken())
            CloseIfOpen(kCoachCloseUp);
        UpdateCoach(kEntranceLondonStep, false);
    } else if (item == u"CE-HEART" || item == u"CE-SLEDGEHAMMER") {
        Set(item == u"CE-HEART" ? kHeartTaken : kHammerTaken);
        if (AreDummyItemsTaken())
            CloseIfOpen(kDummyCloseUp);
        UpdateDummy(kEntranceLondonStep, false);
    } else if (item == u"CE-WALKING-STICK") {
        Set(kStickTaken);
        UpdateSuitcase(kEntranceLondonStep, false);
    } else if (item == u"CE-KEY") {
        // The key is stored and its objective completed directly, with no sound and no redraw.
        SetSceneBool(kKeyTakenFromSuitcase, true);
        CompleteHint(kKeyTakenObjective);
    }
}

} // namespace Zuvo
