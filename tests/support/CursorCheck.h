#pragma once
// What a player sees of the cursor where the pointer rests (`expect cursor`): a system cursor as the
// X server shows it ("arrow", "hand"), or one of the game's cursor pictures, which the frame draws
// at the pointer while the X server shows no system cursor.

#include <string>

namespace testsupport {

class GameHarness;

// Empty when the cursor shown at the pointer is the shape: "arrow" or "hand" for the system's own
// cursors, else the id of the picture (IMAGE_...) drawn at the pointer; otherwise what is shown.
std::string CursorMisses(GameHarness& harness, const std::string& shape);

} // namespace testsupport
