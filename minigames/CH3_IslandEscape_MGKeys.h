#pragma once
// The escape raft game's river, its obstacle layout, and the keys under which the game keeps the
// river and the raft.

#include <array>

namespace Zuvo::IslandEscape {

constexpr int kRows = 8;
constexpr int kColumns = 10;

// Where the river's cells lie on the screen.
constexpr float kFirstCellX = 215.71f;
constexpr float kCellStepX = 94.8f;
constexpr float kFirstCellY = 105.0f;
constexpr float kCellStepY = 64.0f;

// Columns each row drifts after every move of the raft; positive towards higher columns.
constexpr std::array<int, kRows> kRowShifts{0, -3, 1, 2, 1, -2, 1, 0};

// A move of the raft and the drift after it take this long.
constexpr float kMoveSeconds = 1.5f;

constexpr int kStartRow = 7;
constexpr int kStartColumn = 4;
constexpr int kGoalRow = 0;
constexpr int kGoalColumns[] = {4, 5};

// The cells that hold an obstacle when the river starts, row by row from the left; their kinds are
// dealt in this order from the mini-game generator seeded with kLayoutSeed.
struct ObstacleCell {
    int row;
    int column;
};
constexpr ObstacleCell kObstacleCells[] = {
    {1, 1}, {1, 6},                                  //
    {2, 0}, {2, 2}, {2, 4}, {2, 6}, {2, 8},          //
    {3, 0}, {3, 4}, {3, 8}, {3, 9},                  //
    {4, 0}, {4, 2}, {4, 4}, {4, 6}, {4, 8},          //
    {5, 0}, {5, 3}, {5, 6}, {5, 9},                  //
    {6, 0}, {6, 3}, {6, 4}, {6, 6}, {6, 7},          //
};
constexpr unsigned kLayoutSeed = 10;

// Profile keys of the scene.
constexpr char16_t kCellTypeKey[] = u"Cell_type_%d";
constexpr char16_t kRaftColumnKey[] = u"Raft_cell_x";
constexpr char16_t kRaftRowKey[] = u"Raft_cell_y";
// Global: the main story is won (the extras read it).
constexpr char16_t kStoryWonKey[] = u"IS_GAME_WIN_113";

// Scene-description elements.
constexpr char kResetButton[] = "CH3-Island-EscapeMG_reset-button-not-push_f";
constexpr char kResetLabel[] = "CH3-Island-EscapeMG_reset-button-not-push-text_f";
constexpr char kResetLight[] = "CH3-Island-EscapeMG_reset-button-light_f";
constexpr char kResetLightLabel[] = "CH3-Island-EscapeMG_reset-button-light-text_f";
constexpr char kFinalMovie[] = "Fin_Se_2";

constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/small_city.ogg";
constexpr char16_t kFinalLine1[] = u"CH3_ISLAND_ESCAPE_MG_FINAL_MOVIE_1";
constexpr char16_t kFinalLine2[] = u"CH3_ISLAND_ESCAPE_MG_FINAL_MOVIE_2";
// The second line stands until the movie's end finishes it.
constexpr float kLastLineSeconds = 10000.0f;

} // namespace Zuvo::IslandEscape
