/*
 * Keeps the hint graph in the profile's global keys: one key per edge and three per transition,
 * each named by a prefix, the from scene, "|" and the to scene. Absent keys read as a closed edge,
 * point (0, 0) and cursor 0. FindHintPath searches the registry's scene keys breadth-first over
 * the open edges and answers with the stored transition of the first step.
 */
#include "hud/hints/HintGraph.h"

#include "app/KMiscTools.h"
#include "app/ProfileVariables.h"
#include "hud/hints/HintSceneRegistry.h"

#include <algorithm>
#include <vector>

namespace Zuvo {
namespace {

std::u16string PairKey(const char16_t* prefix, const std::u16string& from, const std::u16string& to)
{
    // For example, an edge from A to B is stored under HINT_GRAPH|A|B.
    return prefix + from + u"|" + to;
}

std::u16string EdgeKey(const std::u16string& from, const std::u16string& to)
{
    return PairKey(u"HINT_GRAPH|", from, to);
}

} // namespace

void OpenHintGraphEdge(const std::u16string& from, const std::u16string& to)
{
    SetGlobalInt(EdgeKey(from, to), 1);
}

void CloseHintGraphEdge(const std::u16string& from, const std::u16string& to)
{
    SetGlobalInt(EdgeKey(from, to), 0);
}

void OpenHintGraphEdgeBothWays(const std::u16string& a, const std::u16string& b)
{
    OpenHintGraphEdge(a, b);
    OpenHintGraphEdge(b, a);
}

void SetHintGraphEdgeOpen(const std::u16string& from, const std::u16string& to, bool open)
{
    if (open)
        OpenHintGraphEdge(from, to);
    else
        CloseHintGraphEdge(from, to);
}

bool IsHintGraphEdgeOpen(const std::u16string& from, const std::u16string& to)
{
    // Closed edges and edges never set both read as closed.
    return GetGlobalInt(EdgeKey(from, to), 0) != 0;
}

void SetHintGraphTransition(const std::u16string& from, const std::u16string& to, int cursor, float x, float y)
{
    SetGlobalFloat(PairKey(u"HINT_GRAPH_TRANSITION_X|", from, to), x);
    SetGlobalFloat(PairKey(u"HINT_GRAPH_TRANSITION_Y|", from, to), y);
    SetGlobalInt(PairKey(u"HINT_GRAPH_TRANSITION_CURSOR|", from, to), cursor);
}

// Takes x, y and then cursor, while SetHintGraphTransition takes cursor, x and y.
void SetHintGraphTransitionBothWays(const std::u16string& from, const std::u16string& to, float x, float y,
                                    int cursor)
{
    SetHintGraphTransition(from, to, cursor, x, y);
    // Overwrites any transition already stored from to back to from.
    SetHintGraphTransition(to, from, kHintGraphWayBackCursor, kHintGraphWayBackPoint.x, kHintGraphWayBackPoint.y);
}

FPoint GetHintGraphTransitionPoint(const std::u16string& from, const std::u16string& to)
{
    return {GetGlobalFloat(PairKey(u"HINT_GRAPH_TRANSITION_X|", from, to), 0.0f),
            GetGlobalFloat(PairKey(u"HINT_GRAPH_TRANSITION_Y|", from, to), 0.0f)};
}

int GetHintGraphTransitionCursor(const std::u16string& from, const std::u16string& to)
{
    return GetGlobalInt(PairKey(u"HINT_GRAPH_TRANSITION_CURSOR|", from, to), 0);
}

bool FindHintPath(const std::u16string& from, const std::u16string& to, FPoint& point, int& cursor)
{
    const std::vector<std::u16string>& nodes = GetHintSceneRegistry().GetSceneKeys();
    // The start is its own parent, which marks the root for the walk back and keeps the start from
    // being queued again.
    std::vector<HintPathStep> queue{{from, from}};
    const auto queued = [&queue](const std::u16string& scene) {
        return std::any_of(queue.begin(), queue.end(), [&scene](const HintPathStep& step) { return step.node == scene; });
    };
    bool reached = false;
    // Stops expanding as soon as the target is queued; each scene enters the queue at most once.
    for (size_t i = 0; i < queue.size() && !reached; ++i) {
        const std::u16string node = queue[i].node;
        for (const std::u16string& candidate : nodes) {
            if (!IsHintGraphEdgeOpen(node, candidate) || queued(candidate))
                continue;
            queue.push_back({node, candidate});
            if (candidate == to) {
                reached = true;
                break;
            }
        }
    }
    // When the target was never queued, the last entry is some other scene.
    if (queue.back().node != to)
        return false;
    if (queue.size() == 1) {
        // Only a search from a scene to itself with no open way out ends here.
        KMiscTools::messageBox("error", "bug in hint system graph path finder");
        return false;
    }
    // Walk back from the target to the entry reached straight from the start.
    size_t current = queue.size() - 1;
    // Example: from A, with A to B and B to C open, towards C, the queue is (A,A), (A,B), (B,C).
    // The parent of C is B, entry 1, and the parent of B is A, entry 0, so the first step is B and
    // the transition A to B answers.
    for (;;) {
        const auto parent = std::find_if(queue.begin(), queue.end(), [&](const HintPathStep& step) {
            return step.node == queue[current].parent;
        });
        if (parent == queue.begin())
            break;
        current = static_cast<size_t>(parent - queue.begin());
    }
    const std::u16string& firstStep = queue[current].node;
    point = GetHintGraphTransitionPoint(from, firstStep);
    cursor = GetHintGraphTransitionCursor(from, firstStep);
    return true;
}

} // namespace Zuvo
