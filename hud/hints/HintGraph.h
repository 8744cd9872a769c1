#pragma once
// The scene graph that leads a hint out of the current scene: which scene the player can walk to
// from which (edges, open or closed), and for each way the click point in the scene it leaves and
// the walking direction shown there. Everything lives in the current save slot of the profile, as
// global keys; the scene keys of the registry are the nodes.

#include "gfx/FPoint.h"

#include <string>

namespace Zuvo {

// One entry of the path search's queue: the scene reached and the scene it was reached from.
struct HintPathStep {
    std::u16string parent;
    std::u16string node;
};

void OpenHintGraphEdge(const std::u16string& from, const std::u16string& to);
void CloseHintGraphEdge(const std::u16string& from, const std::u16string& to);
void OpenHintGraphEdgeBothWays(const std::u16string& a, const std::u16string& b);
// For a way that a scene's own state opens rather than an exit zone it enables: open while the
// player can take it, closed otherwise.
void SetHintGraphEdgeOpen(const std::u16string& from, const std::u16string& to, bool open);
bool IsHintGraphEdgeOpen(const std::u16string& from, const std::u16string& to);

// The way back of a two-way transition is clicked at the bottom centre with the downward cursor.
constexpr FPoint kHintGraphWayBackPoint = {750.0f, 670.0f};
constexpr int kHintGraphWayBackCursor = 2;

void SetHintGraphTransition(const std::u16string& from, const std::u16string& to, int cursor, float x, float y);
// The transition, and the way back from "to" at the bottom centre.
void SetHintGraphTransitionBothWays(const std::u16string& from, const std::u16string& to, float x, float y,
                                    int cursor);
// (0, 0) and cursor 0 for a way that has no transition.
FPoint GetHintGraphTransitionPoint(const std::u16string& from, const std::u16string& to);
int GetHintGraphTransitionCursor(const std::u16string& from, const std::u16string& to);

// Breadth-first over the open edges, candidates in the registry's key order: true with the click
// point and cursor of the first step of a shortest way; false, point and cursor untouched, when no
// way leads there.
bool FindHintPath(const std::u16string& from, const std::u16string& to, FPoint& point, int& cursor);

// Every game-scene construction writes all transitions, then opens every base edge.
void BuildHintGraphTransitions();
void BuildHintGraphEdges();

} // namespace Zuvo
