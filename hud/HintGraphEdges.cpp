/*
 * Stores each transit's state as a global profile int, 1 for open and 0 for closed. The key joins
 * both scene names, so a transit from A to B uses "HINT_GRAPH|A|B".
 */
#include "hud/HintGraphEdges.h"

#include "app/ProfileVariables.h"

namespace Zuvo {
namespace {

std::u16string EdgeKey(const std::u16string& from, const std::u16string& to)
{
    return u"HINT_GRAPH|" + from + u"|" + to;
}

} // namespace

void CloseHintGraphEdge(const std::u16string& from, const std::u16string& to)
{
    SetGlobalInt(EdgeKey(from, to), 0);
}

void OpenHintGraphEdge(const std::u16string& from, const std::u16string& to)
{
    SetGlobalInt(EdgeKey(from, to), 1);
}

} // namespace Zuvo
