#pragma once
// Whether a chain of walkthroughs enters every scene the game registers by play: the list of scenes
// that each segment's game entered (EnteredScenesFile) against the keys the game registers, less the
// keys that no player can enter, each named with the reason.

#include "tests/support/SegmentList.h"

#include <span>
#include <string>
#include <vector>

namespace testsupport {

// A registered key that no player enters by the game's own ways, and why; a key ending in '*'
// stands for every key that starts with what comes before it.
struct UnplayableScene {
    const char* key;
    const char* reason;
};

// The keys of the game and of the test program's data that no player enters.
std::span<const UnplayableScene> ScenesNoPlayerEnters();

// Every key the game registers when it runs on the program folder: the rows of the registration
// table, and the scene folders below its Res/Scenes/ (the scene manager builds a folder without a
// row as the empty location). Ascending, each once.
std::vector<std::string> RegisteredSceneKeys(const std::string& programFolder);

// What keeps the segments from covering the registered keys, one line each: a segment without its
// list, a line of a list that is no entry, a registered key that no segment entered by play (with
// its kind, and the segments that went there by `go` only), the fallback scene entered, and a key
// of the unplayable list that a segment entered all the same or that matches no registered key.
// Empty when every registered key but the unplayable ones was entered by play.
std::vector<std::string> SceneCoverageFaults(const std::vector<std::string>& registered,
                                             const std::vector<SegmentList>& segments,
                                             std::span<const UnplayableScene> unplayable);

} // namespace testsupport
