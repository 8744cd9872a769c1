/*
 * Runs the street: it builds the scene from its profile keys on each load and drives the
 * house-door sequence, the grapes close-up, the pin, Gaston's animations and the story movies. On
 * load it applies the door, brush, Gaston and note states. Once AfterRoomTest holds, it blocks the
 * house until the mask is used, schedules the action music once and makes the one-time after-room
 * changes. Opening the door is a timer chain: kKeyInTimer releases the key-insert lock,
 * kKeyTurnTimer fades the handle and arms kDoorOpenTimer, and that timer records the door as open
 * and starts its animation. gastonForward_ picks where Gaston's transition animations lead.
 */
#include "locations/chapter1/CH1_Street_New.h"

#include "app/ProfileVariables.h"
#include "app/TolvarenApp.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "hud/map/Map.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/ActionMusic.h"
#include "locations/chapter1/CH1_Street_NewKeys.h"
#include "locations/chapter1/CH1_Street_NewTutorialListener.h"
#include "locations/chapter1/KnifeUses.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/LocationDust.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/MovieObj.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/FgBranch.h"
#include "scene/MiniGameSceneBase.h"
#include "scene/ObjectDescription.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

constexpr char16_t kChapterOneStreetAmbient[] = u"Res/Sounds/Music/ambients_ch1/home.ogg";
constexpr char16_t kStreetDoorAnimation[] = u"Dver01";
constexpr int kStreetDoorLayer = 20;
constexpr int kStreetNote = 26;
constexpr int kStreetEscapeNote = 9;
constexpr int kRoomNote = 21;
constexpr int kWantedNote = 4;
constexpr float kFirstVisitBlock = 1.5f;
constexpr float kStreetActionMusicDelay = 0.1f;
constexpr float kStreetActionStep = 0.5f;

// The swaying branches and their pivots.
constexpr FgBranch::Row kStreetBranches[] = {
    {"CH1-Street_tree-programmer-animation-1_f", 1.0f, 1.0f},
    {"CH1-Street_tree-programmer-animation-2_f", 0.0f, 1.0f},
    {"CH1-Street_tree-programmer-animation-3_f", 0.0f, 1.0f},
};

} // namespace

CH1_Street_New::CH1_Street_New(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true), tutorialListener_(new TutorialListener(this))
{
}

CloseUpLoaderBase* CH1_Street_New::OpenCloseUp(const char* closeUpId) const
{
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

bool CH1_Street_New::AfterRoomTest()
{
    using namespace street;
    // Both keys default to 0, so a fresh profile is never after the room.
    return GetGlobalInt(kRoomNoteRead, 0) != 0 && GetGlobalInt(kRoomCylinderTaken, 0) != 0;
}

BaseGameObj* CH1_Street_New::CreateObject(const std::string& id, const ObjectDescription& description)
{
    // Only ids listed in kStreetBranches become branches; all others go to the base class.
    if (FgBranch* branch = FgBranch::CreateDescribed(this, kStreetBranches, id, description))
        return branch;
    return KeySceneBase::CreateObject(id, description);
}

void CH1_Street_New::OnSceneLoaded()
{
    using namespace street;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kChapterOneStreetAmbient, true);
    AddLocationDust(*this);
    DisableCatcher("FAKE_LOADER_CU");
    door_ = new VaoDoors(this, kStreetDoorAnimation, kStreetDoorLayer, FindObject("CATHCER_TELEPORT_VALERY_HAUSE"), nullptr);
    JournalSystem::AddNote(kStreetNote, this, true);

    // These run with zero fade before the after-room block, which may re-apply the note state.
    ApplyDoorState(0.0f, false);
    ApplyBrushState(0.0f, false);
    ApplyGastonState(0.0f);
    ApplyNoteState();

    // The house-block catcher and the mask object are reset on every load before the after-room
    // test decides.
    DisableCatcher("CATHCER_CLICK_VAL_HAU_BLOCK");
    HideObject("InTheMask", 0.0f, 0.0f);
    const bool afterRoom = AfterRoomTest();
    if (afterRoom) {
        // Until the mask is used, the teleport into the house is replaced by the block catcher and
        // its remark.
        if (!GetGlobalBool(kMaskUsed, false)) {
            DisableCatcher("CATHCER_TELEPORT_VALERY_HAUSE");
            EnableCatcher("CATHCER_CLICK_VAL_HAU_BLOCK");
        } else if (!GetSceneBool(kEnterHouseRemarkShown, false)) {
            ShowWrongItemRemark(u"BB_CH1_STREET_YOU_CAN_ENTER_HOUSE", 0.0f);
            SetSceneBool(kEnterHouseRemarkShown, true);
        }
        // The timer is added on each load until it fires and sets kActionMusicStarted.
        if (!GetSceneBool(kActionMusicStarted, false))
            AddTimer(kActionMusicTimer, kStreetActionMusicDelay);
        // These one-time changes run on the first load after the room and never again.
        if (!GetSceneBool(kAfterRoomApplied, false)) {
            Map::SuperBlockingValery(false);
            SetGlobalBool(kValeryBlocked, true);
            SetSceneBool(kAfterRoomApplied, true);
            ApplyNoteState();
            JournalSystem::ReAddNote(kStreetEscapeNote, this);
            PlayAmbient(this, kChapterOneStreetAmbient, true);
        }
    }

    if (afterRoom) {
        EnableCatcher("CATHCER_MINIGAME");
        DisableCatcher("CATHCER_CLICK_MINIGAME_BLOCK");
    } else {
        DisableCatcher("CATHCER_MINIGAME");
        EnableCatcher("CATHCER_CLICK_MINIGAME_BLOCK");
        for (const char* smoke : {"NEWSTREETSMOKE_MP", "NEWSTREETSMOKE1_MP"})
            if (MagicParticleEffect_ext* effect = FindParticleEffect(smoke))
                effect->Stop(true);
    }
    // The patch shows only while the mini-game is unstarted. A solved game turns its catcher off
    // even after the after-room block turned it on, so this check must come after that block.
    const int miniGame = MiniGameSceneBase::StoredState(kMiniGameState);
    if (miniGame == kMiniGameNotStarted)
        ShowObject("CH1-Street_mg-patch_f", 0.0f, 0.0f);
    else
        HideObject("CH1-Street_mg-patch_f", 0.0f, 0.0f);
    if (miniGame == kMiniGameSolved)
        DisableCatcher("CATHCER_MINIGAME");

    // The default of true marks a new profile as a first run. Clearing the key at once means
    // leaving during the 1.5-second block does not repeat it.
    if (GetSceneBool(kFirstRun, true)) {
        BlockInput();
        SetSceneBool(kFirstRun, false);
        AddTimer(kFirstVisitTimer, kFirstVisitBlock);
    } else {
        // On later visits the tutorial advances straight away, with no delay.
        AdvanceTutorial();
    }
}

void CH1_Street_New::OnTimer(int timerId)
{
    using namespace street;
    switch (timerId) {
    case kKeyInTimer:
        // Ends the 0.5-second lock set when the key went into the lock.
        ReleaseInput();
        break;
    case kKeyTurnTimer:
        // The handle fades over 0.5 s and the door opens 0.5 s later, so opening takes 1 s from
        // the turn.
        if (CloseUpLoaderBase* closeUp = OpenCloseUp(kDoorCloseUp))
            closeUp->HideObject("CH1-Street-DoorCU_handle-top_f", kStreetActionStep);
        AddTimer(kDoorOpenTimer, kStreetActionStep);
        break;
    case kDoorOpenTimer:
        if (CloseUpLoaderBase* closeUp = OpenCloseUp(kDoorCloseUp))
            CloseUpLoaderBase::Close(closeUp);
        // The door state is saved before ApplyDoorState, which reads it back from the profile.
        SetSceneInt(kDoorState, kDoorOpen);
        ApplyDoorState(0.0f, false);
        ReleaseInput();
        CompleteHint(2);
        door_->StartDelayed(0.0f);
        AdvanceTutorial();
        break;
    case kFirstVisitTimer:
        OnFirstVisitTimer();
        break;
    case kActionMusicTimer:
        SetSceneBool(kActionMusicStarted, true);
        StartActionMusic(*this);
        break;
    default:
        break;
    }
}

void CH1_Street_New::OnFirstVisitTimer()
{
    using namespace street;
    ReleaseInput();
    AdvanceTutorial();
    // Gaston's pose on the first visit depends on whether he has already given the key.
    HideObject("STREETGASTON_2_VAO", 0.0f, 0.0f);
    if (!GetSceneBool(kKeyGiven, false)) {
        ShowObject("STREETGASTON_1_VAO", 0.0f, 0.0f);
    } else {
        HideObject("STREETGASTON_1_VAO", 0.0f, 0.0f);
        PlayVertexAnimation("STREETGASTON_4_IDLE_VAO", 0.0f);
    }
}

void CH1_Street_New::OnCloseUpOpened(const std::string& closeUpId)
{
    using namespace street;
    if (closeUpId == kDoorCloseUp) {
        // Opening the door close-up re-applies the door state with its announcement.
        ApplyDoorState(0.0f, true);
        AdvanceTutorial();
    } else if (closeUpId == kGrapesCloseUp) {
        ApplyBrushState(0.0f, true);
        CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
        VertexAnimObj* vine = closeUp->FindVertexAnimObj("NOGVETKI_VAO");
        const BaseGameObj* background = closeUp->FindObject("CH1-Street-GrapesCU_background_f");
        // The vine is clipped only when both the vine and the background exist.
        if (vine && background) {
            vine->EnableMouse(false);
            vine->SetClipRect(background->x, background->y, background->width, background->height);
        }
    } else if (closeUpId == "CH1-Street-GrapesCUad") {
        // Opening the notice adds the wanted note and lets the brush state show it as seen.
        JournalSystem::AddNote(kWantedNote, this, true);
        SetSceneBool(kWantedSeen, true);
        ApplyBrushState(0.0f, false);
    } else if (closeUpId == kHandCloseUp) {
        Tutorial::CloseStep(1);
        AdvanceTutorial();
    }
}

void CH1_Street_New::OnCloseUpClosed(const std::string& closeUpId)
{
    using namespace street;
    if (closeUpId != "CH1-Street-NoteCU")
        return;
    // The note counts as taken when its close-up closes, not when it opens.
    SetSceneBool(kNoteTaken, true);
    ApplyNoteState();
    JournalSystem::AddNote(kRoomNote, this, true);
}

void CH1_Street_New::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace street;
    if (item != u"CH1-PIN")
        return;
    SetSceneBool(kPinTaken, true);
    // The brush state re-applies with a 0.5-second fade to show the pin gone.
    ApplyBrushState(kStreetActionStep, false);
    CompleteHint(3);
    Tutorial::CloseStep(2);
}

void CH1_Street_New::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace street;
    CloseUpLoaderBase* grapes = OpenCloseUp(kGrapesCloseUp);
    // This branch applies only while the grapes close-up is open and the finished animation is its
    // vine.
    if (grapes && animation == grapes->FindVertexAnimObj("NOGVETKI_VAO")) {
        InventoryPanel* inventory = GetInventory();
        inventory->ShowHeldItem(kHeldItemFade);
        animation->FadeTo(0, kHeldItemFade, 0);
        // The cut ends the knife action: the vine fades, the brush state becomes kVineCut, and the
        // input locked by the knife catcher is released.
        FinishKnifeCut(*inventory, knife::kUsedInStreet);
        CompleteHint(4);
        SetSceneInt(kBrushState, kVineCut);
        ApplyBrushState(kStreetActionStep, false);
        ReleaseInput();
        return;
    }
    const std::string id = GetObjectId(animation);
    // Each transition hides itself at its end. gastonForward_ chooses whether Gaston goes on to
    // his talking pose or back to idle 1.
    if (id == "STREETGASTON_1_TO_4_VAO") {
        HideObject(id, 0.0f, 0.0f);
        if (gastonForward_) {
            PlayVertexAnimation("STREETGASTON_4_VAO", 0.0f);
            PlayVertexAnimation("STREETGASTON_4_TALK_VAO", 0.0f);
        } else {
            ShowVertexAnimationFirstFrame("STREETGASTON_1_VAO", 0.0f);
            PlayVertexAnimation("STREETGASTON_1_VAO", 0.0f);
        }
    } else if (id == "STREETGASTON_1_TO_2_VAO") {
        HideObject(id, 0.0f, 0.0f);
        ApplyGastonState(0.0f);
    } else if (id == "STREETGASTON_1_TO_3_VAO") {
        HideObject(id, 0.0f, 0.0f);
        if (gastonForward_) {
            PlayVertexAnimation("STREETGASTON_3_VAO", 0.0f);
            PlayVertexAnimation("STREETGASTON_3_TALK_VAO", 0.0f);
        } else {
            PlayVertexAnimation("STREETGASTON_1_VAO", 0.0f);
            // After a backward 1-to-3 transition, the next one leads forward again.
            gastonForward_ = true;
        }
    }
}

void CH1_Street_New::OnMovieFinished(MovieObj* movie)
{
    const std::string id = GetObjectId(movie);
    // Either story movie ends the current monologue, if there is one.
    if ((id == "POBEG_MOVIE" || id == "MASK_MOVIE") && monolog_)
        monolog_->Finish();
}

} // namespace Zuvo
