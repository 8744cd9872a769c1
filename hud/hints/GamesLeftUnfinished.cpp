/*
 * Keeps the application's test in one file-wide pointer; while none is set, every game answers
 * false.
 */
#include "hud/hints/GamesLeftUnfinished.h"

namespace Zuvo {
namespace {

GameLeftUnfinishedTest leftUnfinished = nullptr;

} // namespace

void SetGameLeftUnfinishedTest(GameLeftUnfinishedTest test)
{
    leftUnfinished = test;
}

bool IsGameLeftUnfinished(const std::u16string& game)
{
    return leftUnfinished && leftUnfinished(game);
}

} // namespace Zuvo
