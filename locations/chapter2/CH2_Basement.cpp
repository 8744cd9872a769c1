/*
 * Handles the basement's side of the scene. On load it restores the ambient sound, the map lock,
 * the door and each story element from the profile keys. After that it reacts to close-ups
 * opening, timers, animation ends and markers, and items being taken. Input is blocked by setting
 * the GUI layer count to 1 and released by setting it back to 0, usually from a timer or the end
 * of an animation. Most changes write their profile key first and then call the matching Apply
 * state method, which redraws from the keys.
 */
#include "locations/chapter2/CH2_Basement.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/journal/JournalSystem.h"
#include "hud/map/Map.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/ActionMusic.h"
#include "locations/chapter1/LocationDust.h"
#include "locations/chapter1/LocationSmell.h"
#include "locations/chapter2/CH2_BasementKeys.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

constexpr char16_t kBasementAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
constexpr char16_t kBasementDoorAnimation[] = u"DoorBasement";
constexpr int kBasementDoorLayer = 24;
constexpr int kBasementArrivalNote = 41;

constexpr float kBasementActionMusicDelay = 0.1f;
constexpr float kCleanerRunSeconds = 1.0f;
constexpr float kSawDoneDelay = 0.5f;
constexpr float kBasementDoorOpenDelay = 0.5f;
constexpr float kBasementDoorSwingDelay = 0.5f;
constexpr float kBasementStep = 0.25f;
constexpr float kRopeStep = 0.5f;

// The effect markers of the drain's and the saw's animations.
constexpr int kEffectMarker = -210;
constexpr int kDrainedMarker = -220;

} // namespace

CH2_Basement::CH2_Basement(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH2_Basement::OpenCloseUp(const char* closeUpId) const
{
    // Returns null whenever another close-up is open, or none is.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH2_Basement::OnSceneLoaded()
{
    using namespace basement;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kBasementAmbient, true);
    // On the first visit only, the map is blocked and the block is recorded in both the scene key
    // and the global key, so later loads skip this step.
    if (!GetSceneBool(kMapLocked, false)) {
        Map::SuperBlockingBasement(false);
        SetSceneBool(kMapLocked, true);
        SetGlobalInt(kBasementMapLocked, 1);
    }
    // Started through a timer rather than called directly; the timer case writes
    // kActionMusicStarted, so the music starts only once across visits.
    if (!GetSceneBool(kActionMusicStarted, false))
        AddTimer(kActionMusicTimer, kBasementActionMusicDelay);
    AddLocationDust(*this);
    // The door is built anew at every load; it is clickable from the start only when the
    // key-turned key is already set.
    door_ = new VaoDoors(this, kBasementDoorAnimation, kBasementDoorLayer, FindObject("TELEPORT_TOLVAREN_WORKSHOP"), nullptr);
    if (GetSceneBool(kKeyTurned, false))
        door_->SetClickable(true);
    // The arrival remark and journal note are given once, guarded by kArrivalTold.
    if (!GetSceneBool(kArrivalTold, false)) {
        ShowRemark(u"BB_C2_BASEMENT_FIRST_ENTER", 0.0f);
        JournalSystem::AddNote(kBasementArrivalNote, this, true);
        SetSceneBool(kArrivalTold, true);
    }

    // Each element is drawn at once from its keys, with no fade and no announcement; the smell is
    // offered after the hidden-object entry.
    ApplyWaterState(0.0f, false);
    ApplyKeyState(false);
    ApplyBroomState(0.0f, false);
    ApplyDoorState(0.0f, false);
    ApplyNotesState(0.0f, false);
    ApplyBottleState(0.0f, false);
    ApplyHiddenObjectEntry();
    OfferLocationSmell(*this, kBodySmell);
}

void CH2_Basement::PrepareDrainCloseUp(CloseUpLoaderBase& drain)
{
    if (BaseGameObj* topParticles = drain.FindObject("CH2-Basement-WaterCU_particles-top-patch_f"))
        topParticles->EnableMouse(false);
    // The idle water rides on the draining animation's marker, so that it sinks with the water.
    if (VertexAnimObj* draining = drain.FindVertexAnimObj("GreenWaterDrainOff_VAO")) {
        // Both markers are registered so that OnVaoMarkerEnter hears about them: kEffectMarker for
        // the lever's effect point and kDrainedMarker for the end of draining.
        draining->AddMarker(kEffectMarker, nullptr);
        draining->AddMarker(kDrainedMarker, nullptr);
        draining->EnableMouse(false);
        VertexAnimObj::Marker* anchor = draining->FindMarker210();
        BaseGameObj* idle = drain.FindObject("GreenWaterIdle_VAO");
        if (anchor && idle) {
            // The idle water's position is turned into the marker's local space, so attaching it
            // keeps it where it stands and then moves it with the marker.
            const FPoint offset = anchor->WorldToLocal(idle->x, idle->y);
            idle->AttachTo(anchor, false, false, false, false, offset.x, offset.y);
        }
    }
    // The lever's effect marker triggers draining; the cleaner's effect marker starts its
    // particles.
    for (const char* id : {"PushLever_VAO", "PipeCleaner_VAO"})
        if (VertexAnimObj* animation = drain.FindVertexAnimObj(id)) {
            animation->AddMarker(kEffectMarker, nullptr);
            animation->EnableMouse(false);
        }
    if (MotionCatcher* slot = drain.FindMotionCatcher("CATCHER_ADD_ITEMS"))
        slot->SetCursorKind(MotionCatcher::kCursorArrow);
}

void CH2_Basement::OnCloseUpOpened(const std::string& closeUpId)
{
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    // Only here is announce true: a close-up's state is announced when it opens, while every other
    // call in this class passes false.
    if (closeUpId == kDrainCloseUp) {
        PrepareDrainCloseUp(*closeUp);
        ApplyWaterState(0.0f, true);
    } else if (closeUpId == kKeyCloseUp) {
        ApplyKeyState(true);
    } else if (closeUpId == kBroomCloseUp) {
        // The saw's effect marker is registered each time the broom close-up opens, so its sawdust
        // can start.
        if (VertexAnimObj* saw = closeUp->FindVertexAnimObj("SawStick_VAO"))
            saw->AddMarker(kEffectMarker, nullptr);
        ApplyBroomState(0.0f, true);
    } else if (closeUpId == kDoorCloseUp) {
        ApplyDoorState(0.0f, true);
    } else if (closeUpId == kNotesCloseUp) {
        ApplyNotesState(0.0f, true);
    } else if (closeUpId == kBottleCloseUp) {
        ApplyBottleState(0.0f, true);
    }
}

void CH2_Basement::OnTimer(int timerId)
{
    using namespace basement;
    switch (timerId) {
    // Stops the cleaner particles one second after the cleaner's marker started them; if the
    // close-up has closed in the meantime, nothing is found and nothing is stopped.
    case kCleanerStopTimer:
        if (CloseUpLoaderBase* closeUp = GetCurrentCloseUp())
            if (MagicParticleEffect_ext* cleaner = closeUp->FindParticleEffect("LiquidCleaner_PARTICL"))
                cleaner->Stop(false);
        break;
    // Half a second after the saw animation ends, input comes back and the broom is redrawn.
    case kSawDoneTimer:
        ReleaseInput();
        ApplyBroomState(0.0f, false);
        break;
    // Key-turn sequence: this fires 1.0 s after the click and hides the handle over 0.25 s. The
    // door timer then fires 0.5 s later, and the door starts swinging another 0.5 s after that, 2
    // s after the click in all.
    case kHandleTimer:
        if (CloseUpLoaderBase* closeUp = GetCurrentCloseUp())
            closeUp->HideObject("CH2-Basement-DoorCU_handle-not-push_f", kBasementStep);
        AddTimer(kDoorOpenTimer, kBasementDoorOpenDelay);
        break;
    case kDoorOpenTimer:
        ReleaseInput();
        ApplyDoorState(0.0f, false);
        if (door_)
            door_->StartDelayed(kBasementDoorSwingDelay);
        break;
    // Half a second after the decoder is laid, input comes back and the second monologue starts.
    case kAfterDecoderTimer:
        ReleaseInput();
        StartMonolog(kAfterDecoderMonolog);
        break;
    case kActionMusicTimer:
        // The key is written before the music starts, so a reload will not start the music again.
        SetSceneBool(kActionMusicStarted, true);
        StartActionMusic(*this);
        break;
    default:
        break;
    }
}

void CH2_Basement::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace basement;
    // Close-up animations are matched by pointer against the open close-up's objects; each one
    // that matches returns early.
    if (CloseUpLoaderBase* closeUp = GetCurrentCloseUp()) {
        if (animation == closeUp->FindVertexAnimObj("PushLever_VAO")) {
            ReleaseInput();
            return;
        }
        // The cleaner has finished pouring: input comes back and the drain is redrawn from its
        // keys.
        if (animation == closeUp->FindVertexAnimObj("PipeCleaner_VAO")) {
            ReleaseInput();
            ApplyWaterState(0.0f, false);
            return;
        }
        // Input stays blocked here; kSawDoneTimer releases it half a second later.
        if (animation == closeUp->FindVertexAnimObj("SawStick_VAO")) {
            AddTimer(kSawDoneTimer, kSawDoneDelay);
            return;
        }
    }
    // Animations in the scene itself are matched by their object id.
    const std::string id = GetObjectId(animation);
    // The rope is cut: input returns after kRopeStep (0.5 s), the same time the water state takes
    // to fade in.
    if (id == "ScissorsRope_VAO") {
        SetGuiLayerCountLater(0, kRopeStep);
        ApplyWaterState(kRopeStep, false);
    } else if (id == "EvilStand_VAO") {
        ReleaseInput();
        SetSceneBool(kWaterDrained, true);
        CompleteHint(231);
        ApplyWaterState(0.0f, false);
    } else if (id.find("BeforeDecoder") != std::string::npos || id.find("AfterDecoder") != std::string::npos) {
        if (monolog_)
            monolog_->RequestSkip();
    }
}

void CH2_Basement::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    using namespace basement;
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    // The lever drains the water only once the cleaner has been poured; before that, this marker
    // does nothing.
    if (animation == closeUp->FindVertexAnimObj("PushLever_VAO") && markerId == kEffectMarker) {
        if (GetSceneBool(kCleanerPoured, false)) {
            closeUp->PlayVertexAnimation("GreenWaterDrainOff_VAO", 0.0f);
            closeUp->HideObject("CH2-Basement-WaterCU_particles-patch_f", 0.0f);
        }
    } else if (animation == closeUp->FindVertexAnimObj("PipeCleaner_VAO") && markerId == kEffectMarker) {
        // The cleaner's particles run until kCleanerStopTimer fires, one second later.
        closeUp->StartParticleEffect("LiquidCleaner_PARTICL", -1.0f);
        AddTimer(kCleanerStopTimer, kCleanerRunSeconds);
    } else if (animation == closeUp->FindVertexAnimObj("GreenWaterDrainOff_VAO") && markerId == kDrainedMarker) {
        CloseUpLoaderBase::Close(closeUp);
        HideObject("CH2-Basement_stand-lever_f", 0.0f, 0.0f);
        HideObject("CH2-Basement_turn-stand-lever_f", 0.0f, 0.0f);
        PlayVertexAnimation("EvilStand_VAO", 0.0f);
        BlockInput();
        StartParticleEffect("PipeWaterTop_PARTICL", -1.0f);
        StartParticleEffect("PipeWaterDown_PARTICL", -1.0f);
    } else if (animation == closeUp->FindVertexAnimObj("SawStick_VAO") && markerId == kEffectMarker) {
        closeUp->StartParticleEffect("SawDust_PARTICL", -1.0f);
    }
}

void CH2_Basement::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace basement;
    // Each taken item sets its key and completes its hint before the close-up it came from is
    // redrawn.
    if (item == u"CH2-FUNNEL") {
        SetSceneBool(kFunnelTaken, true);
        CompleteHint(233);
        ApplyBroomState(0.0f, false);
    } else if (item == u"CH2-PIECE-PAPER") {
        SetSceneBool(kPaperTaken, true);
        CompleteHint(236);
        ApplyNotesState(0.0f, false);
    }
}

} // namespace Zuvo
