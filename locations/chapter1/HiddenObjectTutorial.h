#pragma once
// The order in which the first hidden-object scene teaches its three moves.

namespace Zuvo {

// Opens the first of the hidden-object tutorial's steps 8, 9 and 10 that is not disabled; nothing
// when all three are.
void ShowNextHiddenObjectTutorialStep();

} // namespace Zuvo
