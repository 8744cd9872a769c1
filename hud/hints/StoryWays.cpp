/*
 * Holds the game's table of story ways and sets each one open or shut in the hint graph, except
 * the ways out of the current scene.
 */
#include "hud/hints/StoryWays.h"

#include "app/SceneKeyScope.h"
#include "hud/hints/HintGraph.h"

namespace Zuvo {
namespace {

std::span<const StoryWay> table;

} // namespace

void SetStoryWays(std::span<const StoryWay> ways)
{
    table = ways;
}

void HoldStoryWays(const std::u16string& currentScene)
{
    for (const StoryWay& way : table) {
        if (way.from == currentScene)
            continue;
        // The scope lets open() read the keys of the way's own scene.
        const SceneKeyScope scope(way.from);
        SetHintGraphEdgeOpen(way.from, way.to, way.open());
    }
}

} // namespace Zuvo
