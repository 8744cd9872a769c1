/*
 * Sorts a scene into a game kind by its class and answers from stored state whether a game was
 * begun or won. Hidden-object scenes are read through HidenSceneBase, and every other kind through
 * MiniGameSceneBase's stored state.
 */
#include "tests/support/WinnableGame.h"

#include "app/SceneKeyScope.h"
#include "app/TextTools.h"
#include "hiddenobject/HidenSceneBase.h"
#include "scene/MiniGameSceneBase.h"

namespace testsupport {

GameKind GameKindOf(const Zuvo::HoGameScene& scene)
{
    // Tested first, so a scene of both classes counts as a mini-game.
    if (dynamic_cast<const Zuvo::MiniGameSceneBase*>(&scene))
        return GameKind::MiniGame;
    if (dynamic_cast<const Zuvo::HidenSceneBase*>(&scene))
        return GameKind::HiddenObject;
    return GameKind::NotAGame;
}

bool IsGameWon(const std::string& key, GameKind kind)
{
    using Zuvo::MiniGameSceneBase;
    const std::u16string scene = Zuvo::WidenString(key);
    if (kind == GameKind::HiddenObject)
        return Zuvo::HidenSceneBase::IsCompleted(scene);
    // Any kind but HiddenObject, NotAGame included, is read as a mini-game state.
    const int state = MiniGameSceneBase::StoredGameState(scene);
    return state == MiniGameSceneBase::kSolved || state == MiniGameSceneBase::kSkippedOpen ||
           state == MiniGameSceneBase::kFinishedOpen;
}

bool IsGameBegun(const std::string& key, GameKind kind)
{
    const std::u16string scene = Zuvo::WidenString(key);
    if (kind == GameKind::HiddenObject) {
        // Lists are drawn in odd generations.
        const Zuvo::SceneKeyScope scope(scene);
        return Zuvo::HidenSceneBase::GetGeneration() % 2 == 1;
    }
    return Zuvo::MiniGameSceneBase::StoredGameState(scene) != Zuvo::MiniGameSceneBase::kNotStarted;
}

} // namespace testsupport
