#include "tests/support/WinnableGame.h"

#include "app/TextTools.h"
#include "hiddenobject/HidenSceneBase.h"
#include "scene/MiniGameSceneBase.h"

namespace testsupport {

GameKind GameKindOf(const Zuvo::HoGameScene& scene)
{
    if (dynamic_cast<const Zuvo::MiniGameSceneBase*>(&scene))
        return GameKind::MiniGame;
    if (dynamic_cast<const Zuvo::HidenSceneBase*>(&scene))
        return GameKind::HiddenObject;
    return GameKind::NoGame;
}

bool IsGameWon(const std::string& key, GameKind kind)
{
    using Zuvo::MiniGameSceneBase;
    const std::u16string scene = Zuvo::WidenString(key);
    if (kind == GameKind::HiddenObject)
        return Zuvo::HidenSceneBase::IsCompleted(scene);
    const int state = MiniGameSceneBase::StoredGameState(scene);
    return state == MiniGameSceneBase::kSolved || state == MiniGameSceneBase::kSkippedOpen ||
           state == MiniGameSceneBase::kFinishedOpen;
}

} // namespace testsupport
