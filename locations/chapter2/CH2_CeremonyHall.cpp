/*
 * Sets up the ceremony hall and routes its scene events to the story-element routines. On load it
 * rebuilds every element from the profile keys with no fade and no remark, and opening a close-up
 * reapplies just that element with its remark. Input blocked while the candles catch or the stone
 * door opens is released here, by the candelabrum timer or by the end of the door's animation.
 * Items picked up in the hall set the matching state key, complete the objective and reapply the
 * element with a short fade.
 */
#include "locations/chapter2/CH2_CeremonyHall.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "locations/chapter1/LocationDust.h"
#include "locations/chapter1/MiniGameStateLog.h"
#include "locations/chapter2/CH2_CeremonyHallKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"

namespace Zuvo {
namespace {

constexpr char16_t kCeremonyHallAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
constexpr char kBurnLoop[] = "CH2_CeremonyHall/burn_loop";
// Used both to loop the burn sound and to fade it out.
constexpr float kBurnLoopSpeed = 5.0f;
constexpr float kCeremonyHallStep = 0.25f;

} // namespace

CH2_CeremonyHall::CH2_CeremonyHall(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

// Compares the open id with the one asked for, so callers get null whenever another close-up or
// none is open and can guard every close-up change on it.
CloseUpLoaderBase* CH2_CeremonyHall::OpenCloseUp(const char* closeUpId) const
{
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH2_CeremonyHall::OnSceneLoaded()
{
    using namespace ceremony;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kCeremonyHallAmbient, true);
    AddLocationDust(*this);
    LogMiniGameState(kKingsGame);
    ApplyKnightState(0.0f, false);
    ApplyCandelabrumState(0.0f, false);
    ApplyPortraitState(false);
    ApplyPassages();
    ApplyCurtainState(0.0f);
}

// Opening a close-up reapplies its element with the remark on, so its contents match the keys; the
// knight's close-up also loops the burn sound, faded out when that close-up closes.
void CH2_CeremonyHall::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kCandelabrumCloseUp) {
        ApplyCandelabrumState(0.0f, true);
    } else if (closeUpId == kKnightCloseUp) {
        ApplyKnightState(0.0f, true);
        LoopSfx(kBurnLoop, kBurnLoopSpeed);
    } else if (closeUpId == kPortraitCloseUp) {
        ApplyPortraitState(true);
    }
}

void CH2_CeremonyHall::OnCloseUpClosed(const std::string& closeUpId)
{
    if (closeUpId == kKnightCloseUp)
        FadeOutSfx(kBurnLoop, kBurnLoopSpeed);
}

// Fires after the candelabrum is set: the lit state then fades in and closes the alcove close-up,
// ApplyPassages may open the hidden-object teleport, and the input blocked by the click is
// released.
void CH2_CeremonyHall::OnTimer(int timerId)
{
    if (timerId != kCandelabrumSetTimer)
        return;
    ApplyCandelabrumState(kCeremonyHallStep, false);
    ApplyPassages();
    ReleaseInput();
}

// Releases the input blocked while the stone door opens after the kings game.
void CH2_CeremonyHall::OnVaoFinished(VertexAnimObj* animation)
{
    if (GetObjectId(animation) == "CEREMONYHALLDOOR_VAO")
        ReleaseInput();
}

void CH2_CeremonyHall::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace ceremony;
    if (item == u"CH2-SMOLDERINGPIPE") {
        // Picked up rather than taken from the hand, the pipe still ends the knight's objective.
        CompleteHint(kPipeObjective);
        SetSceneInt(kKnightState, kPipeTaken);
        ApplyKnightState(kCeremonyHallStep, false);
    } else if (item == u"CH2-OILER") {
        CompleteHint(186);
        SetSceneInt(kCandelabrumState, kOilerTaken);
        ApplyCandelabrumState(kCeremonyHallStep, false);
    } else if (item == u"CH2-CHICKEN") {
        CompleteHint(190);
        SetSceneInt(kPortraitState, kChickenTaken);
        ApplyPortraitState(false);
    }
}

} // namespace Zuvo
