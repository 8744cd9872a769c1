#pragma once
// The table of the story's hint objectives as the game data keeps it: one line per objective,
// fields separated by tabs (id, scene, point "x,y", done by default 1/0, required item,
// prerequisites "a,b,c", close-up points "closeUp=x,y;...", objects "object;closeUp=object;...",
// key, and optionally the game the objective leads back into), "-" for none. The story's objectives
// are 0..544 and lead back into no game; the rows from 545 on each lead back into a game (its scene
// key) that the story must win, from the way in that the row describes, and exist only for that.
// The objects are the ids, in the scene's description and in each close-up's, of
// what the player acts on for the objective; a point given as "?" (also "closeUp=?") is the centre
// of that object as the description places it, and the screen centre only for a row naming none.
// The required item and the prerequisites are never unknown: a "?" there is a malformed line, as an
// objective taken to need nothing would be offered before the game lets the player take it.
// Lines starting with "#" and empty lines are comments. The table's text is ASCII; any other byte
// is taken as Latin-1.

#include "gfx/FPoint.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zuvo {

struct HintObjectiveRow {
    int id = 0;
    std::u16string scene;
    FPoint point;
    bool doneByDefault = false;
    std::u16string requiredItem;
    std::vector<int> prerequisites;
    std::vector<std::pair<std::string, FPoint>> closeUpPoints;
    // The scene's object for the objective (empty for none) and the object in each close-up.
    std::string object;
    std::vector<std::pair<std::string, std::string>> closeUpObjects;
    std::u16string key;
    // The game whose way in the row is; empty for the story's objectives.
    std::u16string gameLedBackInto;
    // The point is the centre of the scene's object ("?").
    bool pointIsPlaceholder = false;
    // Close-ups whose point is the centre of the row's object there ("closeUp=?").
    std::vector<std::string> closeUpsWithPlaceholderPoint;
};

class HintObjectiveTable {
public:
    // The story's objectives, 0..544; the ways back into games follow them.
    static constexpr int kObjectiveCount = 545;
    static constexpr FPoint kPlaceholderPoint = {640.0f, 384.0f};

    // Keeps every well-formed row; each malformed line, id out of range (a story objective beyond
    // 0..544, a way back into a game below 545) and repeated id is listed in the problems (with its
    // line number) and left out. True when there was no problem.
    bool Parse(std::string_view text);
    const std::vector<HintObjectiveRow>& GetRows() const { return rows_; }
    const std::vector<std::string>& GetProblems() const { return problems_; }

    // Prerequisites that are no row of the table, rows that are their own prerequisite, and the rows
    // of every prerequisite cycle.
    std::vector<std::string> CheckPrerequisites() const;

private:
    std::vector<HintObjectiveRow> rows_;
    std::vector<std::string> problems_;
};

} // namespace Zuvo
