/*
 * Sets up the nobles' quarter at each load and runs the statue's timed steps. OnSceneLoaded builds
 * the two doors, copies any newly won mini-game into the scene keys, redraws every story element
 * from the keys, and starts the stranger's cut-scene on the first visit. Putting the rivets in
 * blocks input and starts kRivetsTimer. OnRivetsTimer then plays the lid with a marker:
 * OnVaoMarkerEnter shows the lid patch at that marker, and OnVaoFinished gives the input back and
 * redraws the statue. Opening or closing a close-up redraws the element it shows.
 */
#include "locations/chapter1/CH1_NobleQuarter.h"

#include "app/ProfileVariables.h"
#include "hud/HardMode.h"
#include "hud/HoMsg.h"
#include "hud/journal/JournalSystem.h"
#include "locations/chapter1/CH1_NobleQuarterKeys.h"
#include "locations/chapter1/LocationDust.h"
#include "locations/chapter1/MiniGameStateLog.h"
#include "objects/MagicParticleEffect.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MiniGameSceneBase.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

constexpr char16_t kNobleQuarterAmbient[] = u"Res/Sounds/Music/ambients_ch1/square.ogg";
constexpr int kHouseDoorLayer = 27;
constexpr int kGateLayer = 24;
constexpr char kGateSound[] = "ch1_noble_quarter/open_metal_gate_latch";
constexpr int kStatueNote = 28;
constexpr float kNoteReadFade = 0.2f;
constexpr float kUnlockAfterCloak = 0.3f;
constexpr float kSwordAfterCloakFade = 0.1f;
constexpr float kLidPatchFade = 0.1f;
constexpr char kLid[] = "KRISHKA_VAO";
constexpr char kNobleQuarterLidPatch[] = "CH1-NobleQuarter-StatueCU_vao-patch-for-marker_f";

// The house door shows the mini-game's progress: a lock being worked on, a lock undone, or untouched.
std::u16string HouseDoorAnimation()
{
    using namespace noble;
    // The stored mini-game state picks the door's animation; any state other than playing or
    // solved gives the untouched door.
    switch (MiniGameSceneBase::StoredState(kHouseGameState)) {
    case MiniGameSceneBase::kPlaying:
        return u"Door-1";
    case MiniGameSceneBase::kSolved:
        return u"Door-2";
    default:
        return u"Door";
    }
}

} // namespace

CH1_NobleQuarter::CH1_NobleQuarter(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH1_NobleQuarter::OpenCloseUp(const char* closeUpId) const
{
    // Null whenever no close-up or another one is open, so every caller checks before using it.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH1_NobleQuarter::OnSceneLoaded()
{
    using namespace noble;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kNobleQuarterAmbient, true);
    AddLocationDust(*this);
    // No sword close-up is open at load, so no hand may be left over from a previous visit.
    swordHand_ = nullptr;
    houseDoor_ = new VaoDoors(this, HouseDoorAnimation(), kHouseDoorLayer, FindObject("CATCHER_HOUSE"), nullptr);
    gateDoor_ = new VaoDoors(this, u"Gate", kGateLayer, FindObject("CATCHER_VERSAIL"), nullptr);
    gateDoor_->SetSoundName(kGateSound);
    // A door is clickable only if its open key was already set before this load.
    houseDoor_->SetClickable(GetSceneBool(kDoorOpen, false));
    gateDoor_->SetClickable(GetSceneBool(kGateOpen, false));

    // A win logged since the last visit is copied into the scene key first, so ApplyHouseState and
    // ApplyGateState below see the way as open.
    if (LogMiniGameState(kHouseGame))
        SetSceneBool(kHouseGameWon, true);
    if (LogMiniGameState(kGateGame))
        SetSceneBool(kGateGameWon, true);

    // The door states come after the doors exist, since opening a way starts its door's animation.
    ApplyHouseState();
    ApplyGateState();
    ApplyFigureState();
    ApplySwordState(0.0f, false);
    ApplyStatueState(0.0f, false);

    // Started last, after every element has been drawn, and only until its end sets kVideoPlayed.
    if (!GetSceneBool(kVideoPlayed, false))
        StartGastonCutScene();
}

void CH1_NobleQuarter::OnTimer(int timerId)
{
    switch (timerId) {
    case kCloakTimer:
        // Fires once the hand has finished lowering; the input comes back 0.3 s later, after the
        // sword redraw with its 0.1 s fade.
        SetGuiLayerCountLater(0, kUnlockAfterCloak);
        ApplySwordState(kSwordAfterCloakFade, false);
        break;
    case kRivetsTimer:
        OnRivetsTimer();
        break;
    default:
        break;
    }
}

// The rivets are in: the lid opens, and its end gives the input back. A statue close-up closed
// meanwhile has no lid to play; the statue is shown as the keys say at once.
void CH1_NobleQuarter::OnRivetsTimer()
{
    // The statue close-up may have been closed during the 0.3 s delay, so the lid is looked up
    // again.
    CloseUpLoaderBase* statue = OpenCloseUp(kStatueCloseUp);
    VertexAnimObj* lid = statue ? statue->FindVertexAnimObj(kLid) : nullptr;
    if (!lid) {
        ApplyStatueState(0.0f, false);
        ReleaseInput();
        return;
    }
    // The special marker lets OnVaoMarkerEnter show the lid patch partway through the animation.
    lid->AddMarker(VertexAnimObj::kSpecialMarkerId, nullptr);
    lid->PlayAnimation(0.0f);
}

void CH1_NobleQuarter::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    CloseUpLoaderBase* statue = OpenCloseUp(kStatueCloseUp);
    // Only the special marker on this close-up's lid counts; markers of other animations are
    // ignored.
    if (statue && markerId == VertexAnimObj::kSpecialMarkerId && animation == statue->FindVertexAnimObj(kLid))
        statue->ShowObject(kNobleQuarterLidPatch, kLidPatchFade);
}

void CH1_NobleQuarter::OnVaoFinished(VertexAnimObj* animation)
{
    CloseUpLoaderBase* statue = OpenCloseUp(kStatueCloseUp);
    // Only the end of the statue close-up's lid gives input back; other animations end without
    // effect.
    if (!statue || animation != statue->FindVertexAnimObj(kLid))
        return;
    ReleaseInput();
    // The statue key is already kLidOpen here, so the redraw shows the open lid and its note or
    // winder.
    ApplyStatueState(0.0f, false);
}

void CH1_NobleQuarter::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kStatueCloseUp)
        ApplyStatueState(0.0f, true);
    else if (closeUpId == kSwordCloseUp)
        ApplySwordState(0.0f, true);
    else if (closeUpId == kNoteCloseUp && GetHardMode() == kCasualMode)
        ShowRemark(u"BB_CH1_NOBLEQUARTER_STATUE_NOTE_OPEN_CU", 0.0f);
}

void CH1_NobleQuarter::OnCloseUpClosed(const std::string& closeUpId)
{
    using namespace noble;
    if (closeUpId == kSwordCloseUp) {
        // The hand belongs to the sword close-up, so the pointer is dropped with it and no later
        // call reaches it.
        swordHand_ = nullptr;
    } else if (closeUpId == kNoteCloseUp) {
        // Closing the note counts as reading it; the redraw with 0.2 s fade then hides the note
        // and offers the winder.
        SetSceneBool(kNoteRead, true);
        JournalSystem::AddNote(kStatueNote, this, true);
        ApplyStatueState(kNoteReadFade, false);
    }
}

void CH1_NobleQuarter::OnItemTaken(BaseGameObj* object, const std::u16string&)
{
    using namespace noble;
    // Only the figurine sets its key; every other taken item is ignored.
    if (object->GetId() != "inv_CH1-FIGURE_o")
        return;
    SetSceneBool(kFigureTaken, true);
    CompleteHint(119);
}

} // namespace Zuvo
