#include "locations/chapter1/MiniGameStateLog.h"

#include "app/ProfileVariables.h"
#include "scene/MiniGameSceneBase.h"

namespace Zuvo {
namespace {

struct LogRow {
    int state;
    const char16_t* suffix;
};

constexpr LogRow kRows[] = {
    {MiniGameSceneBase::kNotStarted, u"_log_GAME_NOT_STARTED"},
    {MiniGameSceneBase::kPlaying, u"_log_GAME_IN_PROCESS"},
    {MiniGameSceneBase::kSkippedOpen, u"_log_GAME_WIN_NOT_COMPLETE_WITHOUT_INVENTORY"},
    {MiniGameSceneBase::kFinishedOpen, u"_log_GAME_WIN_NOT_COMPLETE_WITH_INVENTORY"},
    {MiniGameSceneBase::kSolved, u"_log_GAME_WIN"},
};

} // namespace

bool LogMiniGameState(const std::u16string& game)
{
    const int state = MiniGameSceneBase::StoredState(game + u"_GAME_STATE");
    for (const LogRow& row : kRows) {
        if (row.state != state)
            continue;
        const std::u16string key = game + row.suffix;
        if (GetSceneBool(key, false))
            return false;
        SetSceneBool(key, true);
        return state == MiniGameSceneBase::kSolved;
    }
    return false;
}

} // namespace Zuvo
