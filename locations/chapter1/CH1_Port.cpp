/*
 * Builds and runs the port scene. On load it starts the ambient loop and a repeating seagull timer
 * chain, makes the workshop door, and rebuilds the chest, corpse, door and ship from their profile
 * keys; it may also start the death cutscene. Close-up and item callbacks set keys and then call
 * the same Apply routines, so a fresh visit and a live change look the same. The door close-up's
 * rings are caught as they are created and are kept in lockParts_ until that close-up closes.
 */
#include "locations/chapter1/CH1_Port.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/hints/HintSystem.h"
#include "hud/journal/JournalSystem.h"
#include "hud/smell/SmellTypes.h"
#include "locations/chapter1/CH1_PortKeys.h"
#include "locations/chapter1/CH1_PortLockPart.h"
#include "locations/chapter1/MiniGameStateLog.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/FgBranch.h"
#include "scene/ObjectDescription.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

constexpr char16_t kPortAmbient[] = u"Res/Sounds/Music/ambients_ch1/dock.ogg";
constexpr char kPortTree[] = "CH1-Port_tree-programmer-animation_f";
constexpr float kPortTreeSwayX = -1.0f;
constexpr float kPortTreeSwayY = -1.0f;
constexpr float kPortTreeShift = 5.0f;
constexpr char16_t kPortDoorAnimation[] = u"Dver01";
constexpr int kPortDoorLayer = 23;
constexpr float kFirstGullDelay = 5.0f;
constexpr float kGullInterval = 10.0f;
constexpr int kCorpseNote = 7;
constexpr int kCorpseNoteObjective = 34;
constexpr int kPortBarrelObjective = 35;
constexpr int kPortRawGlassObjective = 36;

// Each seagull timer: the bird it sends and the timer of the next one.
struct Gull {
    int timer;
    const char* animation;
    int next;
};
// The timers chain in a ring. Timer 1 fires 5 s after load and sends the first gull, each gull
// schedules the next one 10 s later, and the third schedules timer 1 again, so the gulls repeat
// for as long as the scene runs.
constexpr Gull kGulls[] = {
    {CH1_Port::kFirstGullTimer, "CHAIKA1_VAO", CH1_Port::kSecondGullTimer},
    {CH1_Port::kSecondGullTimer, "CHAIKA2_VAO", CH1_Port::kThirdGullTimer},
    {CH1_Port::kThirdGullTimer, "CHAIKA3_VAO", CH1_Port::kFirstGullTimer},
};

// True only when every key in kWorkshopTakings is set; the first unset key ends the check with
// false.
bool WorkshopEmptied()
{
    using namespace port;
    for (const char16_t* key : kWorkshopTakings)
        if (!GetGlobalBool(key, false))
            return false;
    return true;
}

} // namespace

CH1_Port::CH1_Port(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true), lockParts_(kRingCount, nullptr)
{
}

CloseUpLoaderBase* CH1_Port::OpenCloseUp(const char* closeUpId) const
{
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH1_Port::ReopenHint(int objective) const
{
    if (HintSystem* hints = GetHintSystem())
        hints->Reopen(objective);
}

BaseGameObj* CH1_Port::CreateObject(const std::string& id, const ObjectDescription& description)
{
    // Only the tree becomes a swaying FgBranch; every other id goes to the base scene.
    if (id != kPortTree)
        return KeySceneBase::CreateObject(id, description);
    return FgBranch::FromDescription(this, description, kPortTreeSwayX, kPortTreeSwayY, kPortTreeShift);
}

BaseGameObj* CH1_Port::CreateCloseUpObject(const std::string& id, const ObjectDescription& description)
{
    // Only ids containing "symbol" become rings; any other id returns null.
    if (id.find("symbol") == std::string::npos)
        return nullptr;
    auto* ring = new LockPart(this);
    ring->Place(description.layer, description.x, description.y, description.width, description.height);
    ring->SetImage(description.image, 0);
    // A ring whose id names no ring 1..5 stays a plain picture of the close-up.
    const int index = IndexFromId(id, 3);
    // The digit three places from the end, less one: an id ending in "3_f" gives index 2. A later
    // ring with the same index replaces the earlier one in lockParts_.
    if (index >= 0 && index < kRingCount)
        lockParts_[static_cast<size_t>(index)] = ring;
    return ring;
}

void CH1_Port::OnSceneLoaded()
{
    using namespace port;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kPortAmbient, true);
    AddTimer(kFirstGullTimer, kFirstGullDelay);
    portDoor_ = new VaoDoors(this, kPortDoorAnimation, kPortDoorLayer, FindObject("CATCHER_CLOSEUP_PORT_OPEN_DOOR"), nullptr);
    // The door is clickable only once the lock was solved on an earlier visit.
    portDoor_->SetClickable(GetSceneBool(kDoorOpen, false));

    // A won box mini-game is stored as the open box state before the chest is rebuilt from that
    // state.
    if (LogMiniGameState(kBoxGame))
        SetSceneInt(kBoxState, kBoxOpen);

    ApplyChestState(0.0f, false);
    ApplyCorpseState(false);
    ApplyDoorState(false);
    ApplyShipState();

    // Runs on every visit once all five takings are set, until OnMonologClosing sets
    // kDeathVideoSeen.
    if (WorkshopEmptied() && !GetSceneBool(kDeathVideoSeen, false))
        StartDeathCutScene();

    OfferLocationSmell(*this, kCorpseSmell);
    if (IsSmellTypeEnabled(kCorpseSmell.smellId))
        CompleteHint(kCorpseSmell.objective);
}

void CH1_Port::OnTimer(int timerId)
{
    // This is the pause after the lock is solved: input comes back, and ApplyDoorState, now seeing
    // the door open, closes the lock close-up.
    if (timerId == kLockSolvedTimer) {
        UnlockInput();
        ApplyDoorState(false);
        return;
    }
    for (const Gull& gull : kGulls) {
        if (gull.timer != timerId)
            continue;
        PlayVertexAnimation(gull.animation, 0.0f);
        AddTimer(gull.next, kGullInterval);
        return;
    }
}

void CH1_Port::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kChestCloseUp) {
        ApplyChestState(0.0f, true);
    } else if (closeUpId == kCorpseCloseUp) {
        ApplyCorpseState(true);
    } else if (closeUpId == kNoteCloseUp) {
        ShowRemark(u"BB_CH1_PORT_CORPSE_NOTE_CU_OPEN", 0.0f);
    } else if (closeUpId == kDoorCloseUp) {
        // CreateCloseUpObject made the rings while the close-up loaded; here they get their saved
        // symbols before the door state is applied.
        LoadLockParts();
        ApplyDoorState(true);
    }
}

void CH1_Port::OnCloseUpClosed(const std::string& closeUpId)
{
    using namespace port;
    if (closeUpId == kDoorCloseUp) {
        // The rings die with their close-up.
        lockParts_.assign(kRingCount, nullptr);
        return;
    }
    if (closeUpId != kNoteCloseUp)
        return;
    // The corpse close-up beneath closes with its note.
    if (CloseUpLoaderBase* corpse = OpenCloseUp(kCorpseCloseUp))
        CloseUpLoaderBase::Close(corpse);
    // The note counts as read only when the note close-up closes.
    JournalSystem::AddNote(kCorpseNote, this, true);
    ShowRemark(u"BB_CH1_PORT_CORPSE_NOTE_INFO", 0.0f);
    SetSceneBool(kCorpseNoteRead, true);
    CompleteHint(kCorpseNoteObjective);
    ApplyCorpseState(false);
    ShowArrowCursor();
}

void CH1_Port::OnItemTaken(BaseGameObj* object, const std::u16string&)
{
    using namespace port;
    const std::string id = object ? object->GetId() : std::string();
    if (id == "inv_CH1-BARREL-GUNPOWDER_o") {
        SetSceneBool(kBarrelTaken, true);
        CompleteHint(kPortBarrelObjective);
    } else if (id == "inv_CH1-RAW-GLASS_o") {
        SetSceneBool(kRawGlassTaken, true);
        CompleteHint(kPortRawGlassObjective);
        // If the note has also been read, this disables the chest and closes its close-up.
        ApplyChestState(0.0f, false);
    }
}

void CH1_Port::OnVaoFinished(VertexAnimObj* animation)
{
    // Only the end of the hook's throw matters here. It hides the thrown hook, shows the rocking
    // one, and gives back the input that OnShipAction locked.
    if (GetObjectId(animation) != "KRUK_VAO")
        return;
    HideObject("KRUK_VAO", 0.0f, 0.0f);
    ApplyShipState();
    UnlockInput();
}

} // namespace Zuvo
