/*
 * Maps the mini-game's stored state through kRows to one scene flag per state and sets it once.
 * Only a first-time win makes LogMiniGameState return true, and IsWinToLog predicts that without
 * writing.
 */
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

// The scene flag that logs the game in the state; empty for a state without one.
std::u16string LogKey(const std::u16string& game, int state)
{
    // A state with no row gives an empty key, which LogMiniGameState treats as nothing to log.
    for (const LogRow& row : kRows)
        if (row.state == state)
            return game + row.suffix;
    return {};
}

} // namespace

bool LogMiniGameState(const std::u16string& game)
{
    const int state = MiniGameSceneBase::StoredGameState(game);
    const std::u16string key = LogKey(game, state);
    // For example, the first load after a win sets "<game>_log_GAME_WIN" and returns true; a later
    // load finds the flag set and returns false.
    if (key.empty() || GetSceneBool(key, false))
        return false;
    SetSceneBool(key, true);
    return state == MiniGameSceneBase::kSolved;
}

bool IsWinToLog(const std::u16string& game)
{
    // Checks the same two conditions as LogMiniGameState's win path, without setting the flag.
    return MiniGameSceneBase::StoredGameState(game) == MiniGameSceneBase::kSolved &&
           !GetSceneBool(LogKey(game, MiniGameSceneBase::kSolved), false);
}

} // namespace Zuvo
