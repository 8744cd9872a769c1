#pragma once
// The virus board of the medical dummy and its twin: the cells with their passages, the viruses on
// the passages' midpoints, the pieces' pictures and ids, the scene elements the game names, its
// profile keys, timers and timings.

#include <array>
#include <vector>

namespace Zuvo::virusboard {

inline constexpr int kCellCount = 9;
inline constexpr int kVirusCount = 12;
inline constexpr int kStartCell = 0;
// The bottom cell: reached with viruses left, the board fails.
inline constexpr int kEndCell = 8;
// A list entry of a passage already travelled.
inline constexpr int kClosedPassage = -1;

struct CellSpec {
    float x, y;
    // The cells this one can be reached from, in the order that numbers the saved list slots. Cell
    // 7 does not list 8: the step from 7 to 8 is cell 8's, and nothing ever leaves cell 8.
    std::vector<int> neighbours;
};

inline const std::array<CellSpec, kCellCount>& CellSpecs()
{
    static const std::array<CellSpec, kCellCount> cells{{
        {519.0f, 95.0f, {1}},
        {519.0f, 253.0f, {0, 2, 3, 4}},
        {519.0f, 411.0f, {1, 4}},
        {654.0f, 174.0f, {1, 4}},
        {654.0f, 332.0f, {1, 3, 5, 2, 6, 7}},
        {654.0f, 490.0f, {4, 7}},
        {790.0f, 252.0f, {4, 7}},
        {790.0f, 410.0f, {6, 4, 5}},
        {790.0f, 568.0f, {7}},
    }};
    return cells;
}

struct VirusSpec {
    float x, y;
};

// Each on the midpoint of its passage: 0-1, 1-2, 1-3, 1-4, 2-4, 3-4, 4-5, 4-6, 4-7, 5-7, 6-7, 7-8.
inline constexpr std::array<VirusSpec, kVirusCount> kViruses{{
    {519.0f, 174.0f},
    {519.0f, 332.0f},
    {586.0f, 215.0f},
    {586.0f, 294.0f},
    {586.0f, 373.0f},
    {654.0f, 255.0f},
    {654.0f, 413.0f},
    {723.0f, 292.0f},
    {723.0f, 371.0f},
    {723.0f, 450.0f},
    {790.0f, 331.0f},
    {790.0f, 489.0f},
}};

// ---- Pieces ----
inline constexpr float kBoardX = 640.0f;
inline constexpr float kBoardY = 384.0f;
inline constexpr float kBoardWidth = 1280.0f;
inline constexpr float kBoardHeight = 768.0f;
inline constexpr int kBoardLayer = 20;

// A piece's picture, size and layer.
struct PieceLook {
    const char* image;
    float width, height;
    int layer;
};
inline constexpr PieceLook kCellLook{"IMAGE_CE-MedicalTent-MedicalDummyMG_clear_f", 96.0f, 84.0f, 16};
inline constexpr PieceLook kVirusLook{"IMAGE_CE-MedicalTent-MedicalDummyMG_microb_f", 88.0f, 76.0f, 16};
inline constexpr PieceLook kPillLook{"IMAGE_CE-MedicalTent-MedicalDummyMG_pilula_f", 88.0f, 76.0f, 15};
inline constexpr PieceLook kResetLook{"IMAGE_CE-MedicalTent-MedicalDummyMG_reset-on_f", 136.0f, 52.0f, 15};
inline constexpr char kResetSelectImage[] = "IMAGE_CE-MedicalTent-MedicalDummyMG_reset-select_f";
inline constexpr float kResetX = 251.0f;
inline constexpr float kResetY = 119.0f;

// The ids the pieces built in code answer to.
inline constexpr char kBoardId[] = "VIRUS_BOARD";
inline constexpr char kCellIdFormat[] = "VIRUS_CELL_%d";
inline constexpr char kVirusIdFormat[] = "VIRUS_%d";
inline constexpr char kPillId[] = "VIRUS_PILL";
inline constexpr char kResetId[] = "VIRUS_RESET";

// ---- Scene elements ----
// The description's own copies of the pieces' pictures, hidden at load: the pieces are built in code.
inline constexpr std::array<const char*, 7> kHiddenElements{
    "CE-MedicalTent-MedicalDummyMG_microb_f",     "CE-MedicalTent-MedicalDummyMG_pilula_f",
    "CE-MedicalTent-MedicalDummyMG_clear_f",      "CE-MedicalTent-MedicalDummyMG_reset-off_f",
    "CE-MedicalTent-MedicalDummyMG_reset-on_f",   "CE-MedicalTent-MedicalDummyMG_reset-select_f",
    "CH1-CityOutscirts-MermaidMG_backBlack_f",
};
// The reward, beneath the board until the chest is open.
inline constexpr char kSnake[] = "CE-SNAKE";
// The closed chest.
inline constexpr char kStartPatch[] = "CE-MedicalTent-MedicalDummy_start-patch_f";
inline constexpr char kCoverUp[] = "CE-MedicalTent-MedicalDummy_cover-up_f";
inline constexpr char kCoverDown[] = "CE-MedicalTent-MedicalDummy_cover-down_f";

inline constexpr char16_t kTitleKey[] = u"BB_CE-MedicalTent-MedicalDummyMG";
inline constexpr char16_t kStartItem[] = u"CE-HEART";
inline constexpr char16_t kEmptyHandText[] = u"bb_there_is_an_item_missing_here";

// ---- Sounds and hint objectives (the medical tent's game only) ----
inline constexpr char kMoveSound[] = "CE_MedicalTent/mg_tablet";
inline constexpr char kResetSound[] = "CE_MedicalTent/button_reset";
inline constexpr int kHeartGivenObjective = 389;
inline constexpr int kCuredObjective = 390;
inline constexpr int kSnakeTakenObjective = 391;

// ---- Profile keys (under the game's scene key) ----
inline constexpr char16_t kPillCellKey[] = u"TabPos";
inline constexpr char16_t kDestroyedCountKey[] = u"hiddenVirusCount";
inline constexpr char16_t kVirusDestroyedKeyFormat[] = u"%dVirusIsHidden";
inline constexpr char16_t kPassageKeyFormat[] = u"%dCell%dAccedd";
inline constexpr char16_t kArrivalReleasesKey[] = u"isMovetoCallbackNeed";
inline constexpr char16_t kCureFromSweepPendingKey[] = u"isCallFirst";
inline constexpr char16_t kCureReleasePendingKey[] = u"isSendFirst";

// ---- Timers ----
// Scene timers.
inline constexpr int kLeaveTimer = 0;
inline constexpr int kReleaseTimer = 5;
// Board timers.
inline constexpr int kSweepTimer = 0;
inline constexpr int kResetTimer = 2;
inline constexpr int kCoverTimer = 3;
// The reset button's.
inline constexpr int kButtonUpTimer = 0;

// ---- Timings (seconds) and movement ----
inline constexpr float kSweepSeconds = 0.1f;
inline constexpr float kFadeSeconds = 0.5f;
inline constexpr float kRefusedHoldSeconds = 0.25f;
inline constexpr float kFailHoldSeconds = 1.0f;
inline constexpr float kStartHoldSeconds = 0.5f;
inline constexpr float kCureHoldSeconds = 2.0f;
inline constexpr float kCoverDelaySeconds = 1.0f;
inline constexpr float kButtonUpSeconds = 0.5f;
inline constexpr float kFinishLeaveSeconds = 3.0f;
inline constexpr float kSolvedLeaveSeconds = 0.2f;
inline constexpr float kBlinkStepSeconds = 0.05f;
inline constexpr int kBlinkSteps = 5;
// In scene units per 1/100 s.
inline constexpr float kPillSpeed = 3.0f;
inline constexpr float kCoverSpeed = 3.0f;
inline constexpr float kCoverRise = 250.0f;
// A virus closer than this to the pill's centre is destroyed.
inline constexpr float kVirusReach = 30.0f;

} // namespace Zuvo::virusboard
