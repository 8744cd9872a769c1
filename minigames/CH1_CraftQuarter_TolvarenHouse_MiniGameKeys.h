#pragma once
// The scene keys, hint objectives and scene-description ids of the perfume maker's house game.

#include <string>

namespace Zuvo::crafthouse {

// Stage 1, the letter board.
inline constexpr char16_t kStageOneOver[] = u"FIRST_CAME_FINISHED";
inline constexpr char16_t kLetterMGiven[] = u"isLetterMAdd";
inline constexpr char16_t kLetterLGiven[] = u"isLetterLAdd";
inline constexpr char16_t kLetterEGiven[] = u"isLetterEAdd";
// True until the letter board's win has run once.
inline constexpr char16_t kBoardWinPending[] = u"isFirstLoad";
// One per cell, n = 8 row + column.
inline constexpr char16_t kCellValueFormat[] = u"%dAnim";

// Stage 2, the flasks.
inline constexpr char kFlaskLevelFormat[] = "MG2_LEVEL_KOLBA_%d";
inline constexpr char16_t kTubeCount[] = u"MG2_LEVEL_PROBIRKA";
inline constexpr char16_t kFlaskBoardSaved[] = u"MG2_SAVE_KOLBY";

// The scene's timers: the change of stage (0, 3, 6, 4), the flask stage's reset (5) and the end of
// the game (1, 2).
inline constexpr int kStageOneOverTimer = 0;
inline constexpr int kSmokeTimer = 3;
inline constexpr int kChangeStageTimer = 6;
inline constexpr int kStageTwoOpenTimer = 4;
inline constexpr int kFlaskResetTimer = 5;
inline constexpr int kWinTimer = 1;
inline constexpr int kLeaveTimer = 2;

// Hint objectives.
inline constexpr int kLetterMObjective = 155;
inline constexpr int kLetterLObjective = 154;
inline constexpr int kLetterEObjective = 153;
inline constexpr int kGameObjective = 156;

// The start items.
inline constexpr char16_t kLetterM[] = u"CH2-LETTER-M";
inline constexpr char16_t kLetterL[] = u"CH2-LETTER-L";
inline constexpr char16_t kLetterE[] = u"CH2-LETTER-E";

// Elements of the scene description.
inline constexpr char kPrefix[] = "CH1-CraftQuarter-TolvarenHouseMG_";
// The id of a part of the scene description: the prefix and the part's own name.
inline std::string ElementId(const std::string& part)
{
    return std::string(kPrefix) + part;
}
inline constexpr char kFinalPicture[] = "CH1-CraftQuarter-TolvarenHouseMG_final-picture_f";
inline constexpr char kResetPlate[] = "CH1-CraftQuarter-TolvarenHouseMG_reset-button-not-push_f";
inline constexpr char kResetLabel[] = "CH1-CraftQuarter-TolvarenHouseMG_reset-button-not-push-text_f";
inline constexpr char kResetLight[] = "CH1-CraftQuarter-TolvarenHouseMG_reset-button-light_f";
inline constexpr char kResetPressedLabel[] = "CH1-CraftQuarter-TolvarenHouseMG_reset-button-base-text_f";
inline constexpr char kBoardBackground[] = "CH1-CraftQuarter-TolvarenHouseMG_background_f";
inline constexpr char kFlaskBackground[] = "CH1-CraftQuarter-TolvarenHouseMG_background_f2";
inline constexpr char kTopPatch[] = "CH1-CraftQuarter-TolvarenHouseMG_top-patch_f";
inline constexpr char kSmoke[] = "SMOKE";
// The lever pictures of the layout, "button-01" to "button-09" and "button-14".
inline constexpr const char* kLeverPictures[] = {"button-01_f", "button-02_f", "button-03_f", "button-04_f",
                                                 "button-05_f", "button-06_f", "button-07_f", "button-08_f",
                                                 "button-09_f", "button-14_f"};

} // namespace Zuvo::crafthouse
