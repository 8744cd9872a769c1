#pragma once
// The moments at which a walkthrough left the player standing in a game unwon, where a player could
// walk out of it: after a step that entered a mini-game or a hidden-object scene by the game's own
// ways, and after a step that used an item in one, the game unwon both times (WinnableGame.h). The
// output folder keeps them (GamesLeftOpenFile), one a line, "<script line> entered <scene key>" or
// "<script line> item-in <scene key>"; `leave games of <script>` leaves each of them again.

#include "tests/support/SegmentList.h"

#include <set>
#include <string>
#include <vector>

namespace testsupport {

struct OpenGame {
    int line = 0;
    // The step used an item in the game, rather than entering it.
    bool itemIn = false;
    std::string key;
};

// Where a walkthrough's output folder keeps them.
std::string GamesLeftOpenFile(const std::string& outputFolder);
std::string OpenGamesText(const std::vector<OpenGame>& games);
// False with "line N: ..." for a line that is no such moment.
bool ReadOpenGames(const std::string& text, std::vector<OpenGame>& games, std::string& error);

// What keeps the sweeps from leaving every game the segments left open, one line each: a segment
// without its list, a list that does not read, and a segment with games in its list that no sweep
// names (`leave games of <segment>`). Empty when every such segment is swept.
std::vector<std::string> UnsweptOpenGames(const std::vector<SegmentList>& segments,
                                          const std::set<std::string>& swept);

} // namespace testsupport
