/*
 * Sets up the abbey on each load, rebuilds every story element's look from its saved state, and
 * answers close-ups opening, timers, finished vertex animations and taken items. Timers armed by
 * the click handlers come back through OnTimer. There the convoy and roof-door animations are
 * played, the runes are checked, the device hand-over is finished, or the monk's talking head is
 * stopped. When either scene animation ends, OnVaoFinished sets the GUI layer count back to 0 and
 * redraws its element with a quarter-second fade.
 */
#include "locations/bonus/CE_Abbey.h"

#include "app/ProfileVariables.h"
#include "hud/hints/HintSystem.h"
#include "hud/journal/JournalSystem.h"
#include "hud/smell/SmellCatcher.h"
#include "locations/bonus/CE_AbbeyKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"

namespace Zuvo {
namespace {

constexpr float kAbbeyStep = 0.25f;
constexpr float kAbbeyReleaseDelay = 0.5f;
constexpr float kSmellCatcherFadeIn = 0.25f;
constexpr int kMonkNote = 67;
constexpr int kAbbeyBookObjective = 506;
constexpr int kDeviceObjective = 514;
// The smells of the whole story wait for the catcher: their objectives open again once it is on.
constexpr int kSmellObjectives[] = {362, 322, 283, 21, 318, 454, 504, 524, 483, 481, 465, 523, 404, 417};

} // namespace

CE_Abbey::CE_Abbey(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CE_Abbey::OpenCloseUp(const char* closeUpId) const
{
    // Returns the close-up only while that very one is open. This lets a timer that fires late
    // find nothing instead of touching another close-up's objects.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CE_Abbey::OnSceneLoaded()
{
    using namespace abbey;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kAbbeyAmbient, true);
    if (MotionCatcher* monk = FindMotionCatcher("CATCHER_CU_MONK"))
        monk->SetCursorKind(MotionCatcher::kCursorTalk);

    // Each element is rebuilt with no fade and with opened false, so the nave shows the saved
    // state at once on arrival.
    RestoreAlchemistHidingPlace(0.0f, false);
    RestoreChurchAccessories(0.0f, false);
    RestoreDoorToTheRoof(0.0f, false);
    RestoreDoorToNewtonsTomb(0.0f, false);
    RestoreMonk(0.0f, false);
    RestoreTelescope(0.0f, false);
    RestoreSmell();
}

void CE_Abbey::RestoreSmell()
{
    using namespace abbey;
    OfferLocationSmell(*this, kAbbeySmell);
}

void CE_Abbey::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kMonkCloseUp)
        JournalSystem::AddNote(kMonkNote, this, true);
    using Restore = void (CE_Abbey::*)(float, bool);
    struct Opened {
        const char* closeUp;
        Restore restore;
    };
    // Maps each close-up to its restore routine. The first matching id is rebuilt at once with
    // opened true, and an id not listed is left as it is. The monk's close-up gets its journal
    // note above as well as its restore here.
    static constexpr Opened kRoutines[] = {
        {kHidingPlaceCloseUp, &CE_Abbey::RestoreAlchemistHidingPlace},
        {kBoxCloseUp, &CE_Abbey::RestoreChurchAccessories},
        {kRoofDoorCloseUp, &CE_Abbey::RestoreDoorToTheRoof},
        {kTombDoorCloseUp, &CE_Abbey::RestoreDoorToNewtonsTomb},
        {kMonkCloseUp, &CE_Abbey::RestoreMonk},
        {kTelescopeCloseUp, &CE_Abbey::RestoreTelescope},
    };
    for (const Opened& opened : kRoutines)
        if (closeUpId == opened.closeUp) {
            (this->*opened.restore)(0.0f, true);
            return;
        }
}

void CE_Abbey::OnTimer(int timerId)
{
    using namespace abbey;
    switch (timerId) {
    case kConvoyTimer:
        PlayVertexAnimation("CONVOYDRIVINGAROUND_VAO", 0.0f);
        break;
    case kRoofDoorTimer:
        PlayVertexAnimation("ABBEYRIGHTDOOR_VAO", 0.0f);
        break;
    case kRuneCheckTimer:
        CheckRunes();
        break;
    case kDeviceTakenTimer:
        CompleteHint(kDeviceObjective);
        // Brings back to 0, after half a second, the GUI layer count that OnDeviceTaken raised to
        // 1 for the flight.
        SetGuiLayerCountLater(0, kAbbeyReleaseDelay);
        // The state is saved before the hiding place is redrawn, because the redraw reads it back.
        // The catcher is turned on before the smell is offered again.
        SetSceneInt(kAlchemistState, kDeviceTaken);
        RestoreAlchemistHidingPlace(0.0f, false);
        TurnSmellCatcherOn();
        RestoreSmell();
        break;
    case kMonkQuietTimer:
        // If the monk's close-up was closed before the timer fired, nothing is stopped.
        if (CloseUpLoaderBase* monk = OpenCloseUp(kMonkCloseUp))
            if (VertexAnimObj* talk = monk->FindVertexAnimObj("ABBYMONKCUTALK_VAO"))
                talk->StopAnimation(false);
        break;
    default:
        break;
    }
}

void CE_Abbey::TurnSmellCatcherOn()
{
    // Enables the catcher with a quarter-second fade, then reopens every objective in
    // kSmellObjectives. Without a hint system only the catcher is enabled.
    if (SmellCatcher* catcher = GetSmellCatcher())
        catcher->EnableSmellCatcher(kSmellCatcherFadeIn);
    if (HintSystem* hints = GetHintSystem())
        for (int objective : kSmellObjectives)
            hints->Reopen(objective);
}

void CE_Abbey::OnVaoFinished(VertexAnimObj* animation)
{
    const std::string id = GetObjectId(animation);
    // The convoy's end frees the GUI held since the lens went in, then redraws the hiding place so
    // it can be reached.
    if (id == "CONVOYDRIVINGAROUND_VAO") {
        SetGuiLayerCount(0);
        RestoreAlchemistHidingPlace(kAbbeyStep, false);
    } else if (id == "ABBEYRIGHTDOOR_VAO") {
        SetGuiLayerCount(0);
        RestoreDoorToTheRoof(kAbbeyStep, false);
    } else if (CloseUpLoaderBase* monk = OpenCloseUp(kMonkCloseUp);
               monk && animation == monk->FindVertexAnimObj("ABBYMONKCUBOATLE_VAO")) {
        animation->FadeTo(0, kAbbeyStep, 0);
        SetGuiLayerCount(0);
        if (BaseGameObj* blood = monk->FindObject("ABBYMONKCUBLOOD_VAO"))
            blood->FadeTo(0, kAbbeyStep, 0);
        monk->HideObject("CE-Abbey-MonkCU_blood_f", kAbbeyStep);
        StartMonologue(kThanksTalk);
    }
}

void CE_Abbey::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    // Only the book completes an objective here. Any other taken item is ignored.
    if (item == u"CE-BOOK")
        CompleteHint(kAbbeyBookObjective);
}

} // namespace Zuvo
