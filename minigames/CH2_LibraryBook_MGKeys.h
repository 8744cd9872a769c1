/*
 * Holds constants only, each inline constexpr so that the scene's two source files share one
 * definition. The char16_t ones go to text, profile, inventory, ambient and particle calls; the
 * char ones are element ids and sound names.
 */
#pragma once
// The library book game: its profile keys, hint objectives, sounds, texts and the element ids its
// code names.

namespace Zuvo::librarybook {

// Scene keys: each piece's state by its number, and the page torn out.
inline constexpr char16_t kPieceStateFormat[] = u"PAZZLE_STATE_%d";
// A scene bool set once the tear animation ends; at load it decides which of the two page catchers
// is live.
inline constexpr char16_t kPageTorn[] = u"IsPlayAnim";

// The held item the drop area accepts; giving it starts the game.
inline constexpr char16_t kStartItem[] = u"CH2-PIECE-PAPER";
// Added to the inventory by the take click, which then finishes the game.
inline constexpr char16_t kReward[] = u"CH2-DECODER";

// Completed in turn: when the start item is given, when all eight pieces are placed, and when the
// reward is taken.
inline constexpr int kPieceGivenObjective = 149;
inline constexpr int kAssembledObjective = 150;
inline constexpr int kDecoderObjective = 151;

inline constexpr char kPaperSound[] = "CH2_Library/insert_paper_02";
inline constexpr char kTearSound[] = "CH2_Library/tear_paper";
inline constexpr char kResetSound[] = "CH2_Library/mg_button_reset_paper";
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
inline constexpr char16_t kPanelTitle[] = u"CH2_LIBRARY_BOOK_MG_HINT";
inline constexpr char16_t kMissingItemRemark[] = u"bb_there_is_an_item_missing_here";
inline constexpr char16_t kDust[] = u"StandartDust";

// Element ids.
inline constexpr char kPieceFragment[] = "Big";
// Filled with a place number from the piece table, so place 53 is looked up as Mini_53.
inline constexpr char kPlaceFormat[] = "Mini_%d";
inline constexpr char kResetButton[] = "CH2-Library-BookMG_reset-button-not-push_f";
inline constexpr char kResetLight[] = "CH2-Library-BookMG_reset-button-light_lm2";
inline constexpr char kResetText[] = "CH2-Library-BookMG_reset-button-not-push-text_f";
inline constexpr char kInactiveCover[] = "CH2-Library-BookMG_mg-not-active_f";
inline constexpr char kFinalPatch[] = "CH2-Library-BookMG_final-patch_f";
// Faded in over the seams: Mini_41 while pieces 23 and 13 are placed, Mini_51 while 12 and 33 are.
inline constexpr char kLowerJoint[] = "Mini_41";
inline constexpr char kUpperJoint[] = "Mini_51";
inline constexpr char kPage[] = "BookPaper";
inline constexpr char kPagePatch[] = "BookPaperPatch";
inline constexpr char kTearCatcher[] = "CATHCER_CLICK_PLAY_ANIM";
inline constexpr char kTakeCatcher[] = "CATHCER_CLICK_TAKE";

} // namespace Zuvo::librarybook
