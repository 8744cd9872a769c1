#pragma once
// The transits between scenes that the hint path finder may use: each is open or closed in the
// profile ("HINT_GRAPH|<from>|<to>").
//
// Stand-in until the scene graph is built: the profile value only; there are no graph listeners
// yet. The interface is the graph's own.

#include <string>

namespace Zuvo {

void CloseHintGraphEdge(const std::u16string& from, const std::u16string& to);
void OpenHintGraphEdge(const std::u16string& from, const std::u16string& to);

} // namespace Zuvo
