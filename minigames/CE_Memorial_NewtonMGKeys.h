#pragma once
// The memorial's pairs game: the grid of forty cards with the picture of every field, the pieces'
// looks, the scene elements the win moves, the profile keys, sounds, timers and timings.

#include <array>

namespace Zuvo::pairsgame {

// ---- The grid ----
inline constexpr int kColumns = 10;
inline constexpr int kRows = 4;
inline constexpr int kFieldCount = kColumns * kRows;
inline constexpr float kFirstColumnX = 274.0f;
inline constexpr float kColumnStep = 81.0f;
inline constexpr float kFirstRowY = 95.0f;
inline constexpr float kRowStep = 108.0f;

// The picture of each field, by field index (10 x row + column); every picture lies twice.
inline constexpr std::array<int, kFieldCount> kPictures{
    19, 17, 9,  4,  7, 18, 19, 0,  10, 15, //
    2,  12, 7,  15, 16, 1, 3,  0,  10, 9,  //
    5,  2,  18, 1,  13, 6, 11, 14, 5,  17, //
    11, 16, 13, 14, 8,  4, 12, 8,  6,  3,
};

// Field states.
inline constexpr int kFaceDown = 0;
inline constexpr int kWaiting = 1;
inline constexpr int kMatched = 2;

// ---- Cards ----
inline constexpr float kCardWidth = 78.0f;
inline constexpr float kCardHeight = 112.0f;
inline constexpr int kCardLayer = 15;
// Face up and face down, formatted with the picture.
inline constexpr char kTurnUpAnimation[] = "ANIM_PICTURE_%d";
inline constexpr char kTurnDownAnimation[] = "ANIM_PICTURE_REV_%d";
// A restored card shows the last frame of its turn.
inline constexpr int kRestoredFrame = 6;
inline constexpr char kCardIdFormat[] = "PAIRS_CARD_%d";

inline constexpr char16_t kWorkCursor[] = u"ANIM_CURSOR_WORK";
inline constexpr char16_t kArrowCursor[] = u"ANIM_CURSOR_ARROW";
inline constexpr float kCursorHotX = 28.0f;
inline constexpr float kCursorHotY = 29.0f;

// ---- The reset button ----
inline constexpr float kResetX = 649.0f;
inline constexpr float kResetY = 555.0f;
inline constexpr float kResetWidth = 166.0f;
inline constexpr float kResetHeight = 116.0f;
inline constexpr float kResetTextY = 559.0f;
inline constexpr float kResetTextWidth = 78.0f;
inline constexpr float kResetTextHeight = 24.0f;
inline constexpr int kResetLayer = 0;
inline constexpr char16_t kResetImage[] = u"IMAGE_CE-Memorial-NewtonMG_reset-button-not-push_f";
inline constexpr char16_t kResetTextImage[] = u"IMAGE_CE-Memorial-NewtonMG_reset-button-not-push-text_f";
inline constexpr char kResetId[] = "PAIRS_RESET";

// ---- Scene elements the win moves or fades ----
inline constexpr char kCoverRight[] = "CE-Memorial-NewtonMG_cover-part-right-programmer-animation_f";
inline constexpr char kCoverLeft[] = "CE-Memorial-NewtonMG_cover-part-left-programmer-animation_f";
inline constexpr char kFinalRight[] = "CE-Memorial-NewtonMG_final-programmer-animatoin-right-part_f";
inline constexpr char kFinalLeft[] = "CE-Memorial-NewtonMG_final-programmer-animatoin-left-part_f";
inline constexpr char kResetBaseText[] = "CE-Memorial-NewtonMG_reset-button-base-text_f";
inline constexpr char kFinalPatch[] = "CE-Memorial-NewtonMG_final-animation-patch_f";
inline constexpr int kCoverLayer = 12;

struct Point {
    float x, y;
};
inline constexpr Point kCoverRightClosed{848.0f, 256.0f};
inline constexpr Point kCoverLeftClosed{435.0f, 256.0f};
inline constexpr Point kCoverRightOpen{968.0f, 256.0f};
inline constexpr Point kCoverLeftOpen{315.0f, 256.0f};
inline constexpr Point kFinalRightOpen{1078.0f, 384.0f};
inline constexpr Point kFinalLeftOpen{207.0f, 384.0f};
// In scene units per 1/100 s.
inline constexpr float kCoverCloseSpeed = 3.0f;
inline constexpr float kCoverOpenSpeed = 2.0f;

// ---- Texts, sounds, objective ----
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/small_city.ogg";
inline constexpr char16_t kTitleKey[] = u"CE_Memorial_NewtonMG_desc";
inline constexpr char kFirstCardSound[] = "CE_Memorial/turn_first";
inline constexpr char kSecondCardSound[] = "CE_Memorial/turn_second";
inline constexpr char kResetSound[] = "CE_Memorial/mg_reset_stone";
inline constexpr char kWinStoneSound[] = "CE_Memorial/mg_win_stone";
inline constexpr int kSolvedObjective = 420;

// ---- Profile keys (under the game's scene key) ----
inline constexpr char16_t kSavedKey[] = u"CE_Memorial_NewtonMG_SAVED";
inline constexpr char kFieldKeyFormat[] = "CE_Memorial_NewtonMG_FIELD_%d_TYPE";
inline constexpr char16_t kOneFieldOpenedKey[] = u"CE_Memorial_NewtonMG_ONEFIELDOPENED";

// ---- Timers and timings (seconds) ----
inline constexpr int kWinEndTimer = 0;
inline constexpr int kLeaveTimer = 1;
inline constexpr int kMismatchTimer = 2;
inline constexpr int kSkipTimer = 3;
inline constexpr int kClosedTimer = 4;
inline constexpr int kGridGoesTimer = 5;
inline constexpr int kCoversCloseTimer = 6;

inline constexpr float kMismatchSeconds = 0.5f;
inline constexpr float kCloseSeconds = 0.4f;
inline constexpr float kSkipSeconds = 0.25f;
inline constexpr float kWinStartSeconds = 1.0f;
inline constexpr float kCoversCloseSeconds = 2.0f;
inline constexpr float kGridGoesSeconds = 1.0f;
inline constexpr float kWinEndSeconds = 1.0f;
inline constexpr float kSolvedLeaveSeconds = 0.2f;
inline constexpr float kFadeSeconds = 0.25f;

} // namespace Zuvo::pairsgame
