/*
 * Names shared by the wardrobe costumes game's files: the profile keys for the parts, the reset
 * and the once-only flags; the postcard and suit items with their hint objectives; the sounds and
 * text keys; and the element ids and id formats the code looks up.
 */
#pragma once
// The wardrobe costumes game: its profile keys, hint objectives, sounds, texts and the element ids
// its code names.

namespace Zuvo::costumes {

// CostumePartKey fills this in. For example, the worn jacket (category 2, number 13) gives
// "COSTUME_PART_2_13". Rack and figure parts get separate keys, but only the rack keys are read
// back.
inline constexpr char16_t kPartKeyFormat[] = u"COSTUME_PART_%d_%d"; // category, number
inline constexpr char16_t kResetPendingKey[] = u"mResetState";
// Written on every save. RestorePartsState counts the worn parts again instead of reading this.
inline constexpr char16_t kActiveCountKey[] = u"mActiveCount";
// These three are FirstTimeSeen flags, and each is set the first time the game is found in its
// state.
inline constexpr char16_t kNotStartedSeenKey[] = u"GAME_NOT_STARTED_first_start";
inline constexpr char16_t kPlayingSeenKey[] = u"GAME_IN_PROCESS_first_start";
inline constexpr char16_t kWonSeenKey[] = u"GAME_WIN_first_start";

// The postcard opens the game through ApplyObj, and GiveSuitOnce hands over the suit.
inline constexpr char16_t kStartItem[] = u"CH2-POSTCARD";
inline constexpr char16_t kReward[] = u"CH2-NOBLE-SUIT";
// StartGame completes the postcard objective, and kWinTimer completes the suit objective.
inline constexpr int kPostcardObjective = 137;
inline constexpr int kSuitObjective = 138;

inline constexpr char kHatSound[] = "ch2_wardrobe/insert_hat.ogg";
inline constexpr char kClothSound[] = "ch2_wardrobe/insert_cloth.ogg";
inline constexpr char kShoeSound[] = "ch2_wardrobe/insert_shoe.ogg";
inline constexpr char kTakeOffSound[] = "ch2_wardrobe/click_cloth.ogg";
inline constexpr char kPostcardSound[] = "ch2_wardrobe/insert_paper.ogg";
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
inline constexpr char16_t kDust[] = u"StandartDust";

inline constexpr char16_t kPanelTitle[] = u"BB_CH2_Wardrobe_CostumesMG_ABOUT_GAME";
inline constexpr char16_t kWrongCostumeRemark[] = u"BB_CH2_Wardrobe_CostumesMG_WRONG_COSTUME";
inline constexpr char16_t kNeedPostcardRemark[] = u"BB_CH2_WARDROBE_COSTUMESMG_NEED_HINT";

// PartId builds each part id from this prefix, the kind, "-0", the number and "_a" or "_f".
inline constexpr char kIdPrefix[] = "CH2-Wardrobe-CostumesMG_";
inline constexpr char kInactiveOverlay[] = "CH2-Wardrobe-CostumesMG_mg-not-active-without-postcard_f";
// CreateObject matches this as a substring of an element id.
inline constexpr char kResetButton[] = "CH2-Wardrobe-CostumesMG_reset-button-not-push_f";
inline constexpr char kResetButtonText[] = "CH2-Wardrobe-CostumesMG_reset-button-not-push-text_f";
inline constexpr char kResetButtonLight[] = "CH2-Wardrobe-CostumesMG_reset-button-lightt_lm2";
inline constexpr const char* kResetButtonGroup[] = {
    kResetButton,
    kResetButtonText,
    kResetButtonLight,
    "CH2-Wardrobe-CostumesMG_reset-button-base-text_f",
    "CH2-Wardrobe-CostumesMG_reset-button-base_f",
};
inline constexpr char kPostcardCatcher[] = "CATCHER_POSTCARD";
inline constexpr char kCloseUpCatcher[] = "CU_CATCHER";

// Pictures that go with a rack part, with its rack number.
inline constexpr char kHatCompanion[] = "CH2-Wardrobe-CostumesMG_hat-0%d_s";
inline constexpr char kJacketCompanion[] = "CH2-Wardrobe-CostumesMG_jacket-0%d_s";
inline constexpr char kPantsCompanion[] = "CH2-Wardrobe-CostumesMG_pants-0%d_s";
// SetRackCompanion shows the neck and shoes pictures when a rack part of that kind is taken. A
// reset hides the neck picture, while the shoes picture is only ever shown there.
inline constexpr char kWornNeck[] = "CH2-Wardrobe-CostumesMG_neck-0%d_f";
inline constexpr char kWornShoes[] = "CH2-Wardrobe-CostumesMG_shoes-0%d_f";

} // namespace Zuvo::costumes
