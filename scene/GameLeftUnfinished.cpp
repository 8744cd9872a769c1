/*
 * Finds the game's row in the scene table and asks that kind of scene for its stored state. An
 * absent key, or a first matching row of another kind, gives false.
 */
#include "scene/GameLeftUnfinished.h"

#include "app/TextTools.h"
#include "hiddenobject/HidenSceneBase.h"
#include "scene/MiniGameSceneBase.h"
#include "scene/SceneRegistrationTable.h"

namespace Zuvo {

bool StoredGameLeftUnfinished(const std::u16string& game)
{
    const std::string key = NarrowString(game);
    for (const SceneTableRow& row : SceneRegistrationTable()) {
        if (key != row.key)
            continue;
        if (row.kind == kMiniGameKind)
            return MiniGameSceneBase::StoredGameState(game) == MiniGameSceneBase::kPlaying;
        return row.kind == kHiddenObjectKind && HidenSceneBase::IsListLeftUnfinished(game);
    }
    return false;
}

} // namespace Zuvo
