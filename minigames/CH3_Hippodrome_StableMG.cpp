/*
 * Sets up and runs the stable's horse race. CreateObject picks out the start and reset buttons by
 * id. OnSceneLoaded then adds the drag cover, hides the horse patches, builds the tracks, creates
 * the horses and restores their stored stalls before acting on the game state. Stalls are kept as
 * one scene int per track. StallAt turns a release x into a stall, and IsSolved compares every
 * horse's stall with kWinningStalls. Skip sends every horse to its finish, marks the game solved
 * and leaves the scene through the leave timer.
 */
#include "minigames/CH3_Hippodrome_StableMG.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "minigames/CH3_Hippodrome_StableMGKeys.h"
#include "minigames/common/BackCatcherPress.h"
#include "minigames/common/MiniGameBlocks.h"
#include "objects/TextML.h"
#include "scene/AmbientSound.h"
#include "scene/ObjectDescription.h"

#include <algorithm>

namespace Zuvo {

namespace {

using HippodromeStableGame = CH3_Hippodrome_StableMG;

// Per track: the y of its start, the y of its finish and its horse's speed.
struct TrackLine {
    int startY;
    int finishY;
    float speed;
};
// Indexed by track number. The finish y differs from the start y by a few pixels, so the last leg
// slopes slightly. Tracks 1 and 3 share the same speed.
constexpr std::array<TrackLine, HippodromeStableGame::kHorseCount> kTrackLines = {{
    {168, 173, 2.5f},
    {242, 246, 5.0f},
    {313, 315, 1.3f},
    {385, 387, 5.0f},
    {456, 458, 3.75f},
}};

constexpr float kHorseWidth = 122.0f;
constexpr float kHorseHeight = 70.0f;
// A scene that loads already solved leaves after this short pause.
constexpr float kHippodromeStableLeaveAtOnceDelay = 0.2f;
constexpr float kHippodromeStableSkipSpeed = 5.0f;
// After a skip, this is how long the horses run before the scene leaves.
constexpr float kSkipLeaveDelay = 5.0f;

} // namespace

CH3_Hippodrome_StableMG::CH3_Hippodrome_StableMG(ZuvoAppBase* app, std::string parent)
    : MiniGameSceneBase(app, std::move(parent), false)
{
}

BaseGameObj* CH3_Hippodrome_StableMG::CreateObject(const std::string& id, const ObjectDescription& description)
{
    using namespace stablerace;
    // The ids are matched as substrings, so any object whose id contains a fragment becomes that
    // button. The start fragment is checked first.
    if (id.find(kStartButtonId) != std::string::npos) {
        startButton_ = new Button(this, Button::kStart);
        return ApplySpriteDesc(startButton_, description);
    }
    if (id.find(kResetButtonId) != std::string::npos) {
        resetButton_ = new Button(this, Button::kReset);
        return ApplySpriteDesc(resetButton_, description);
    }
    return MiniGameSceneBase::CreateObject(id, description);
}

void CH3_Hippodrome_StableMG::OnSceneLoaded()
{
    using namespace stablerace;
    MiniGameSceneBase::OnSceneLoaded();
    GetRulesText()->SetTextByKey(kPanelTitle);
    PlayAmbient(this, kAmbient, true);

    // The drag cover is made anew on every load, before the horses that use it.
    dragCatcher_ = new BigObj(this);
    HideHorsePatches();
    CreateHorses();

    // Playing only clears the arrival count, and every horse keeps its default alpha. Solved locks
    // input and leaves. Not started adds the figure drop area and hides the horses whose figures
    // are not given yet. Any other state does nothing here.
    switch (GetGameState()) {
    case kPlaying:
        arrivals_ = 0;
        break;
    case kSolved:
        LockInput();
        AddTimer(kLeaveTimer, kHippodromeStableLeaveAtOnceDelay);
        break;
    case kNotStarted:
        new ApplyObj(this);
        ShowFigureHorses();
        break;
    default:
        break;
    }
}

void CH3_Hippodrome_StableMG::OnTimer(int timerId)
{
    // The leave timer is the only one handled. It leaves the scene as a press of the back catcher
    // would.
    if (timerId == kLeaveTimer)
        PressBackCatcher(*this);
}

void CH3_Hippodrome_StableMG::HideHorsePatches()
{
    using namespace stablerace;
    // Patch ids are numbered from 1, one per horse. A patch that isn't found is skipped.
    for (int number = 1; number <= kHorseCount; ++number)
        if (BaseGameObj* patch = FindObject(StrFormat(kHorsePatchId, number)))
            patch->SetAlpha(0);
}

void CH3_Hippodrome_StableMG::BuildTracks()
{
    // Each track's stalls all take its start y and the shared stall x values. Its extra last point
    // is the finish. For example, track 2 becomes (355,313) … (808,313) and then finishes at
    // (893,315).
    for (int track = 0; track < kHorseCount; ++track) {
        for (int stall = 0; stall < kStallCount; ++stall)
            tracks_[track][stall] = {kStallX[stall], kTrackLines[track].startY};
        tracks_[track][kStallCount] = {kFinishX, kTrackLines[track].finishY};
    }
}

void CH3_Hippodrome_StableMG::CreateHorses()
{
    using namespace stablerace;
    BuildTracks();
    for (int track = 0; track < kHorseCount; ++track) {
        auto* horse = new Horse(this, track, kTrackLines[track].speed);
        horse->SetImage(StrFormatW(kHorseImage, track + 1), 0);
        horse->SetSize(kHorseWidth, kHorseHeight);
        // Every horse is first placed on stall 0. LoadStalls below may then move it.
        horse->SetPos(static_cast<float>(tracks_[track][0].x), static_cast<float>(tracks_[track][0].y));
        horse->SetId(StrFormat("StableHorse-%d", track + 1));
        AddToRender(horse, 0);
        horse->EnableMouse(true);
        horses_[track] = horse;
    }
    // This runs after the horses are placed, so a stored stall overrides the stall 0 position.
    LoadStalls();
}

// Until its figure is put in, a horse is missing from its track.
void CH3_Hippodrome_StableMG::ShowFigureHorses()
{
    using namespace stablerace;
    // 255 shows the horse and 0 hides it. A flag that was never stored counts as not given.
    horses_[kGreenHorse]->SetAlpha(GetSceneBool(kGreenHorseGiven, false) ? 255 : 0);
    horses_[kFigureHorse]->SetAlpha(GetSceneBool(kHorseGiven, false) ? 255 : 0);
}

void CH3_Hippodrome_StableMG::SaveStalls() const
{
    using namespace stablerace;
    // The key is formatted from the track number and the value is the stall index.
    for (const Horse* horse : horses_)
        SetSceneInt(StrFormatW(kStallKey, horse->track), horse->stall);
}

void CH3_Hippodrome_StableMG::LoadStalls()
{
    using namespace stablerace;
    for (Horse* horse : horses_) {
        // A stored number off the track reads as the stall the horse has.
        const int stall = GetSceneInt(StrFormatW(kStallKey, horse->track), horse->stall);
        if (stall < 0 || stall >= kStallCount)
            continue;
        horse->stall = stall;
        // Only x moves to the stall. The horse keeps its current y.
        horse->SetPos(static_cast<float>(kStallX[stall]), horse->y);
    }
}

// For example, x=800 is at least 808−10 and gives 7. x=450 passes 415 but not 481 and gives 1. Any
// x below 415, even below 355, gives 0.
int CH3_Hippodrome_StableMG::StallAt(float x)
{
    // Each stall takes the releases from its own x up to the next stall, and the last stall also
    // the few just before it, so that every release leaves a horse on a stall.
    if (x >= static_cast<float>(kStallX.back() - kLastStallReach))
        return kStallCount - 1;
    int stall = 0;
    while (stall + 1 < kStallCount && x >= static_cast<float>(kStallX[stall + 1]))
        ++stall;
    return stall;
}

// All five horses must stand on their winning stalls. One wrong stall fails the check.
bool CH3_Hippodrome_StableMG::IsSolved() const
{
    for (int track = 0; track < kHorseCount; ++track)
        if (horses_[track]->stall != kWinningStalls[track])
            return false;
    return true;
}

void CH3_Hippodrome_StableMG::Skip()
{
    MiniGameSceneBase::Skip();
    // Input stays locked from here. The leave timer set by RunToFinish then takes the player out.
    LockInput();
    RunToFinish();
}

void CH3_Hippodrome_StableMG::RunToFinish()
{
    // Clearing the race flag and the arrival count keeps a race that was already running from
    // judging these runs.
    raceRunning_ = false;
    arrivals_ = 0;
    for (Horse* horse : horses_) {
        const Point finish = tracks_[horse->track][kStallCount];
        horse->MoveWithSpeed(kHippodromeStableSkipSpeed, true, static_cast<float>(finish.x), static_cast<float>(finish.y));
    }
    // The state turns solved at once, without waiting for the horses to arrive.
    SetGameState(kSolved);
    AddTimer(kLeaveTimer, kSkipLeaveDelay);
}

} // namespace Zuvo
