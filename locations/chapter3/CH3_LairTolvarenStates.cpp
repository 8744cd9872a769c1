// The lair's story elements as functions of its profile keys: the curtains, the two sisters with
// Valerie's hand, and the release game's win with the reunion movie.

#include "locations/chapter3/CH3_LairTolvaren.h"

#include "app/ProfileVariables.h"
#include "locations/chapter1/MiniGameStateLog.h"
#include "locations/chapter3/CH3_LairTolvarenKeys.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MiniGameSceneBase.h"
#include "scene/MotionCatcher.h"

#include <initializer_list>

namespace Zuvo {
namespace {

constexpr int kReleaseGameObjective = 266;
constexpr float kLairTolvarenStatesInputBackDelay = 0.1f;

void HideAll(HoGameScene& scene, std::initializer_list<const char*> ids)
{
    for (const char* id : ids)
        scene.HideObject(id, 0.0f, 0.0f);
}

void DisableAll(HoGameScene& scene, std::initializer_list<const char*> ids)
{
    for (const char* id : ids)
        scene.DisableCatcher(id);
}

} // namespace

void CH3_LairTolvaren::ApplyCurtainState()
{
    using namespace lair;
    if (GetSceneBool(kCurtainsOpen, false)) {
        ShowVertexAnimationLastFrame("ShtorkiMG", 0.0f);
        DisableCatcher("CATCHER_CLICK_SHTORA");
    } else {
        ShowVertexAnimationFirstFrame("ShtorkiMG", 0.0f);
    }
}

void CH3_LairTolvaren::ApplySistersState()
{
    using namespace lair;
    const bool reunited = GetGlobalInt(kSistersReunited, 0) == 1;
    const bool pistolTaken = GetGlobalBool(kPistolTaken, false);
    if (!reunited) {
        // Antoinette still sits bound; Valerie is not here yet.
        HideAll(*this, {"RukaBezPistola", "RukaDaiotPistolIdle", "PrijatayaRukaWithPistol", "StoiachaAntunaettaIdle",
                        "ValeryIdle"});
        DisableAll(*this, {"CATCHER_CLICK_GUN", "CATCHER_CLICK_VALERIE"});
        PlayVertexAnimation("AntunaettaSidit", 0.0f);
        return;
    }
    HideObject("AntunaettaSidit", 0.0f, 0.0f);
    PlayVertexAnimation("StoiachaAntunaettaIdle", 0.0f);
    PlayVertexAnimation("ValeryIdle", 0.0f);
    DisableAll(*this, {"CATCHER_CLICK_COLBA", "CATCHER_CLICK_WINDOW"});
    if (pistolTaken) {
        HideAll(*this, {"RukaDaiotPistolIdle", "PrijatayaRukaWithPistol"});
        PlayVertexAnimation("RukaBezPistola", 0.0f);
        return;
    }
    // One hand at a time: the pistol kept out of sight until the talk's last line holds it out.
    HideAll(*this, {"RukaBezPistola", "PrijatayaRukaWithPistol", "RukaDaiotPistolIdle"});
    PlayVertexAnimation(GetSceneBool(kPistolHeldOut, false) ? "RukaDaiotPistolIdle" : "PrijatayaRukaWithPistol", 0.0f);
    DisableAll(*this, {"CATCHER_CLICK_ANTOINETTE", "CATCHER_CLICK_GUN"});
    EnableCatcher("CATCHER_CLICK_VALERIE");
}

void CH3_LairTolvaren::ApplyReleaseGameState()
{
    using namespace lair;
    const int gameState = MiniGameSceneBase::StoredGameState(kReleaseGame);
    // The first load after the win takes it over; the record is kept whatever the state.
    const bool firstLoadAfterWin = LogMiniGameState(kReleaseGame);
    if (gameState != MiniGameSceneBase::kSolved)
        return;
    DisableCatcher("CATCHER_CLICK_WINDOW");
    if (!GetSceneBool(kReunionMovieStarted, false) && GetGlobalInt(kSistersReunited, 0) == 0) {
        StartMonolog(kReunionMovieTalk);
        SetSceneBool(kReunionMovieStarted, true);
    }
    CompleteHint(kReleaseGameObjective);
    DisableCatcher("CATCHER_RELEASE_MG");
    if (GetGlobalInt(kSistersTalked, 0) == 1) {
        DisableAll(*this, {"CATCHER_CLICK_VALERIE", "CATCHER_CLICK_ANTOINETTE"});
        if (GetGlobalBool(kPistolTaken, false)) {
            DisableCatcher("CATCHER_CLICK_GUN");
        } else {
            EnableCatcher("CATCHER_CLICK_GUN");
            if (MotionCatcher* gun = FindMotionCatcher("CATCHER_CLICK_GUN"))
                gun->SetCursorKind(MotionCatcher::kCursorTake);
            BlockInput();
            SetGuiLayerCountLater(0, kLairTolvarenStatesInputBackDelay);
        }
    }
    if (firstLoadAfterWin && !GetSceneBool(kLoadedAfterGame, false))
        SetSceneBool(kLoadedAfterGame, true);
}

} // namespace Zuvo
