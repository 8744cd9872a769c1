// The port's story elements as functions of its profile keys: each routine shows every step done or
// not done, in the scene and, when its close-up is open, in the close-up.

#include "locations/chapter1/CH1_Port.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "locations/chapter1/CH1_PortKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

// The same objective number as the raw glass objective in the port's item handling.
constexpr int kPortStatesRawGlassObjective = 36;
constexpr char kChestOpener[] = "CATCHER_CLOSEUP_CHEST";
constexpr char kDoorOpener[] = "CATCHER_CLOSEUP_PORT_DOOR";
constexpr char kOpenDoor[] = "CATCHER_CLOSEUP_PORT_OPEN_DOOR";
constexpr char kDestroyedDoor[] = "CATCHER_DOOR_AFTER_BOOM";
constexpr char kDestroyedPicture[] = "CH1-Port_destroy-patch_f";

} // namespace

void CH1_Port::ApplyChestState(float fadeTime, bool announce)
{
    using namespace port;
    // While the box is shut the glass cannot be asked for: its objective counts as done.
    if (GetSceneInt(kBoxState, 0) != kBoxOpen) {
        CompleteHint(kPortStatesRawGlassObjective);
        DisableCatcher(kChestOpener);
        return;
    }
    // With the box open, the mini-game catcher goes, the chest opener takes its place, and the
    // closed-box patch is hidden.
    DisableCatcher("CATCHER_MG_BOX");
    HideObject("CH1-Port_close-box-patch_f", 0.0f, 0.0f);
    EnableCatcher(kChestOpener);
    if (announce)
        ShowRemark(u"BB_CH1_PORT_CHEST_CU_OPEN", 0.0f);

    const bool glassTaken = GetSceneBool(kRawGlassTaken, false);
    // Until the glass is taken, its hint is reopened on every call; once taken, its patch hides
    // and the hint completes.
    if (glassTaken) {
        HideObject("CH1-Port_raw-glass-patch_f", 0.0f, 0.0f);
        CompleteHint(kPortStatesRawGlassObjective);
    } else {
        ReopenHint(kPortStatesRawGlassObjective);
    }

    CloseUpLoaderBase* chest = OpenCloseUp(kChestCloseUp);
    const bool noteRead = GetSceneBool(kChestNoteRead, false);
    if (noteRead) {
        HideObject("CH1-Port_hint-paper_f", 0.0f, 0.0f);
        if (chest) {
            // fadeTime is 0.25 s when the note is clicked in the close-up and 0 on every other
            // call.
            chest->HideObject("CH1-Port-ChestCU_hint-to-journal_f", fadeTime);
            chest->DisableCatcher("CATCHER_NOTE");
        }
    }
    // With the glass and the note both taken, the chest is empty: its opener goes and an open
    // chest close-up shuts.
    if (glassTaken && noteRead) {
        DisableCatcher(kChestOpener);
        if (chest)
            CloseUpLoaderBase::Close(chest);
    }
}

void CH1_Port::ApplyCorpseState(bool announce)
{
    using namespace port;
    // The remark is shown even after the note has been read.
    if (announce)
        ShowRemark(u"BB_CH1_PORT_CORPSE_CU_OPEN", 0.0f);
    if (!GetSceneBool(kCorpseNoteRead, false))
        return;
    DisableCatcher("CATCHER_CLOSEUP_CORPSE");
    HideObject("CH1-Port_paper-near-corpse-patch_f", 0.0f, 0.0f);
    if (CloseUpLoaderBase* note = OpenCloseUp(kNoteCloseUp))
        CloseUpLoaderBase::Close(note);
}

void CH1_Port::ApplyDoorState(bool announce)
{
    using namespace port;
    if (announce)
        ShowRemark(u"BB_CH1_PORT_DOOR_LOCK_CU_OPEN", 0.0f);
    // Everything is reset to the locked look first, and each later block adds its step, so the
    // later blocks win. With the door open and the video seen, kOpenDoor is enabled and then
    // disabled again, leaving only kDestroyedDoor.
    HideObject(kDestroyedPicture, 0.0f, 0.0f);
    DisableCatcher(kOpenDoor);
    DisableCatcher(kDestroyedDoor);
    // The lock waits for the clue: until it is read, nothing there can be hinted.
    CompleteHint(kLockObjective);

    CloseUpLoaderBase* lock = OpenCloseUp(kDoorCloseUp);
    const bool open = GetSceneBool(kDoorOpen, false);
    if (open) {
        DisableCatcher(kDoorOpener);
        EnableCatcher(kOpenDoor);
        if (lock)
            CloseUpLoaderBase::Close(lock);
    }
    // The clue removes the no-clue catcher and brings the lock's hint back, unless the door is
    // already open.
    if (GetGlobalInt(kRoomNoteRead, 0) == kClueRead) {
        if (lock)
            lock->DisableCatcher("CATCHER_PORT_DOOR_WITHOUT_CLUE");
        if (!open)
            ReopenHint(kLockObjective);
    }
    if (GetSceneBool(kDeathVideoSeen, false)) {
        DisableCatcher(kOpenDoor);
        EnableCatcher(kDestroyedDoor);
        // The destroyed door can no longer be opened as an animated door.
        if (portDoor_)
            portDoor_->SetClickable(false);
        ShowObject(kDestroyedPicture, 0.0f, 0.0f);
    }
}

void CH1_Port::ApplyShipState()
{
    using namespace port;
    // Before the hook is used, CATCHER_PORT_SHIP stays off and CATHCER_SHIP, which takes the hook,
    // is left as it stands.
    if (!GetSceneBool(kHookUsed, false)) {
        DisableCatcher("CATCHER_PORT_SHIP");
        return;
    }
    DisableCatcher("CATHCER_SHIP");
    // The hook rocks with the ship it holds.
    VertexAnimObj* hook = FindVertexAnimObj("KRUK_KACHAETSA_VAO");
    const VertexAnimObj* ship = FindVertexAnimObj("KORABL_KACHAETSA_VAO");
    // Starting the hook at the ship's current frame keeps the two in step; it starts at frame 0
    // when the ship object is missing.
    if (hook)
        hook->PlayAnimation(ship ? ship->frame : 0.0f);
    EnableCatcher("CATCHER_PORT_SHIP");
}

} // namespace Zuvo
