/*
 * Plays the cave ambience, then acts on the saved state. An unstarted game is marked solved at
 * once and sent on to the next scene, and a timed back press follows in case the change never
 * comes. A solved one holds input and presses back after a short pause.
 */
#include "minigames/CH3_CavesLabyrinth_MG_fake.h"

#include "minigames/CH3_CavesLabyrinth_MGKeys.h"
#include "minigames/common/BackCatcherPress.h"
#include "scene/AmbientSound.h"
#include "scene/SceneManager.h"

namespace Zuvo {
namespace {

// The GUI layer count that holds input while the scene leaves.
constexpr int kCavesLabyrinthFakeInputHeld = 1;

} // namespace

CH3_CavesLabyrinth_MG_fake::CH3_CavesLabyrinth_MG_fake(ZuvoAppBase* app, std::string parentLocation)
    : MiniGameSceneBase(app, std::move(parentLocation), false)
{
}

void CH3_CavesLabyrinth_MG_fake::OnSceneLoaded()
{
    using namespace labyrinth;
    MiniGameSceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    if (GetGameState() == kNotStarted) {
        Finish();
    } else if (GetGameState() == kSolved) {
        SetGuiLayerCount(kCavesLabyrinthFakeInputHeld);
        AddTimer(kLeaveTimer, kShowSolvedSeconds);
    }
}

void CH3_CavesLabyrinth_MG_fake::Finish()
{
    using namespace labyrinth;
    SetGuiLayerCount(kCavesLabyrinthFakeInputHeld);
    SetGameState(kSolved);
    GoToScene(kNextScene, kNextSceneDelay);
    // Should the scene change not come, the way back does.
    AddTimer(kLeaveTimer, kLeaveFallbackSeconds);
}

void CH3_CavesLabyrinth_MG_fake::OnTimer(int timerId)
{
    if (timerId == kLeaveTimer)
        PressBackCatcher(*this);
}

} // namespace Zuvo
