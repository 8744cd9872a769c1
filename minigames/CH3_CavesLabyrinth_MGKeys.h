#pragma once
// The cave labyrinth: its maze, where its levers lie, which cells its gates cover and which lever
// drives them, the keys under which it keeps the board, and the element ids, texts and sounds its
// code names.

#include <array>

namespace Zuvo::labyrinth {

inline constexpr char kSceneKey[] = "CH3-Caves-LabyrinthMG";
inline constexpr char kParentKey[] = "CH3-Caves";
// Where the way out of the maze leads, and how long the scene lingers before it changes.
inline constexpr char kNextScene[] = "CH3-Grass";
inline constexpr float kNextSceneDelay = 0.35f;

// One text per row, row 0 (the top of the screen) first: "@" a wall, "W" the exit, "S" the chip's
// start, a blank a corridor.
inline constexpr unsigned kColumns = 19;
inline constexpr unsigned kRows = 16;
inline constexpr std::array<const char*, kRows> kMazeRows = {
    "@@@@@@@@@@@@@@@W@@@", //
    "@@@@@@@@@@@@@@@ @@@", //
    "@   @             @", //
    "@ @ @ @@@@@ @@@@@@@", //
    "@ @   @   @       @", //
    "@ @@@@@ @ @@@ @ @ @", //
    "@     @ @     @ @ @", //
    "@@@@@ @ @@@@@@@ @@@", //
    "@     @       @   @", //
    "@ @@@ @@@@@@@ @ @ @", //
    "@ @             @ @", //
    "@ @ @ @ @@@@@@@@@ @", //
    "@   @ @           @", //
    "@@@@@@@ @@@@@@@@@@@", //
    "@@@@@@@S@@@@@@@@@@@", //
    "@@@@@@@@@@@@@@@@@@@", //
};
// The centre of cell (0, 0) on the screen, and the step from one cell to the next.
inline constexpr float kOriginX = 242.0f;
inline constexpr float kOriginY = -10.0f;
inline constexpr float kCellWidth = 44.5f;
inline constexpr float kCellHeight = 42.0f;

struct LeverCell {
    int lever;
    int column;
    int row;
};
inline constexpr std::array<LeverCell, 6> kLeverCells = {{
    {1, 1, 12},
    {2, 5, 12},
    {3, 17, 12},
    {4, 15, 10},
    {5, 17, 6},
    {6, 2, 2},
}};

// A cell a gate covers: free while the gate is open unless `freeWhenClosed`, blocked otherwise.
struct GateCell {
    int column;
    int row;
    bool freeWhenClosed;
};
// A gate slides by its offset from where the description puts it (closed) to where it stands open;
// an inverted gate stands open while its lever is off.
struct GateSetup {
    int gate;
    std::array<GateCell, 2> cells;
    int cellCount;
    float openX;
    float openY;
    bool inverted;
};
inline constexpr std::array<GateSetup, 14> kGateSetups = {{
    {51, {{{1, 3, false}, {3, 3, true}}}, 2, 50.0f, 0.0f, true},
    {11, {{{2, 8, false}}}, 1, 0.0f, 50.0f, false},
    {43, {{{4, 4, true}, {4, 6, false}}}, 2, 0.0f, -50.0f, true},
    {31, {{{3, 11, true}, {5, 11, false}}}, 2, -50.0f, 0.0f, true},
    {33, {{{7, 5, false}}}, 1, -50.0f, 0.0f, false},
    {44, {{{8, 2, true}, {8, 4, false}}}, 2, 0.0f, -50.0f, true},
    {52, {{{10, 6, false}}}, 1, 0.0f, -50.0f, false},
    {61, {{{12, 2, true}, {12, 4, false}}}, 2, 0.0f, -50.0f, true},
    {32, {{{16, 4, false}}}, 1, 0.0f, 50.0f, false},
    {42, {{{15, 7, false}}}, 1, -50.0f, 0.0f, false},
    {12, {{{16, 8, false}}}, 1, 0.0f, 50.0f, false},
    {21, {{{11, 8, true}, {11, 10, false}}}, 2, 0.0f, -50.0f, true},
    {22, {{{14, 10, false}, {14, 12, true}}}, 2, 0.0f, 50.0f, true},
    {41, {{{8, 10, true}, {8, 12, false}}}, 2, 0.0f, -50.0f, true},
}};

// The gates each lever drives, in order; 0 ends a shorter list. A gate's first digit is its lever.
struct LeverLinks {
    int lever;
    std::array<int, 4> gates;
};
inline constexpr std::array<LeverLinks, 6> kLeverLinks = {{
    {1, {11, 12, 0, 0}},
    {2, {21, 22, 0, 0}},
    {3, {31, 32, 33, 0}},
    {4, {41, 42, 43, 44}},
    {5, {51, 52, 0, 0}},
    {6, {61, 0, 0, 0}},
}};

// A step of the chip, a lever's throw, and the reset's two halves.
inline constexpr float kStepSeconds = 0.25f;
inline constexpr float kLeverSeconds = 0.25f;
inline constexpr float kResetLeverSeconds = 0.5f;
inline constexpr float kResetFadeSeconds = 0.25f;
inline constexpr float kArrowPressSeconds = 0.1f;
inline constexpr float kLabelBlinkSeconds = 0.5f;
// A solved labyrinth entered again shows its maze this long before it leaves; a finished one waits
// this long for the scene change before it presses its own way back.
inline constexpr float kShowSolvedSeconds = 0.2f;
inline constexpr float kLeaveFallbackSeconds = 1.5f;

// Scene keys.
inline constexpr char16_t kGateKey[] = u"gate_data_%d";
inline constexpr char16_t kLeverKey[] = u"lever_data_%d";
inline constexpr char16_t kChipColumnKey[] = u"character_data_x";
inline constexpr char16_t kChipRowKey[] = u"character_data_y";
inline constexpr char16_t kChipRotationKey[] = u"character_data_rotation_angle";

inline constexpr int kSolvedObjective = 386;
// The caves' own objective for the labyrinth: its way out leads on to Grasse, not back to the caves,
// so the win marks it too; a hint in Grasse would otherwise send the player back down.
inline constexpr int kCavesObjective = 333;

// Element ids: the fragments of the gates and levers, the arrows, the reset button and its label,
// the chip's light.
inline constexpr char kGateFragment[] = "Gate_";
inline constexpr char kLeverFragment[] = "Lever_";
inline constexpr char kUpButton[] = "CH3-Caves-LabyrinthMG_button-top_f";
inline constexpr char kDownButton[] = "CH3-Caves-LabyrinthMG_button-down_f";
inline constexpr char kLeftButton[] = "CH3-Caves-LabyrinthMG_button-left_f";
inline constexpr char kRightButton[] = "CH3-Caves-LabyrinthMG_button-right_f";
inline constexpr char kResetButton[] = "CH3-Caves-LabyrinthMG_reset-button-not-pust_f";
inline constexpr char kResetLabel[] = "CH3-Caves-LabyrinthMG_reset-button-not-pust-text_f";
inline constexpr char kChipLight[] = "CH3-Caves-LabyrinthMG_chip-light_lm2";

// The chip is made in code; walkthroughs name it by this id.
inline constexpr char kChipId[] = "CH3-Caves-LabyrinthMG_chip";
inline constexpr char16_t kChipImage[] = u"IMAGE_CH3-Caves-LabyrinthMG_chip_f";
inline constexpr float kChipWidth = 60.0f;
inline constexpr float kChipHeight = 58.0f;
inline constexpr int kChipLayer = 9;

inline constexpr char16_t kPanelTitle[] = u"CH3_CAVES_LABYRINTH_MG_HINT";
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/cave_ambience.ogg";
inline constexpr char kStepSound[] = "ch3_caves/click_rocky";
inline constexpr char kLeverSound[] = "ch3_caves/lever_in";

} // namespace Zuvo::labyrinth
