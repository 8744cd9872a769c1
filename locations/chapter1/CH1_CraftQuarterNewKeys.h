#pragma once
// The craft quarter's profile keys and the story keys of other scenes that it reads, shared by the
// craft quarter's sources. Scene keys are stored under "CH1-CraftQuarterNew_" and the key.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::craftquarter {

// The hide.
inline constexpr char16_t kSkinTorn[] = u"isSkinTorn";
inline constexpr char16_t kGlassesTaken[] = u"isGetCH1_GLASSES";
// The van.
inline constexpr char16_t kVanOpen[] = u"isTelegaOpen";
// The pottery workshop.
inline constexpr char16_t kClayUsed[] = u"IS_BOWL_CLAY_USED";
inline constexpr char16_t kBrushUsed[] = u"IS_BRUSH_USED";
inline constexpr char16_t kSilverPaintUsed[] = u"IS_SILVER_PAINT_USED";
inline constexpr char16_t kFirstClick[] = u"IS_FIRST_CLICK";
inline constexpr char16_t kSecondClick[] = u"IS_SECOND_CLICK";
inline constexpr char16_t kInteractiveBrushUsed[] = u"IS_INTERACTIVE_BRUSH_USED";
inline constexpr char16_t kBrushAnimationEnded[] = u"IS_VAO_BRUSH_END";
inline constexpr char16_t kBrushDraggableExists[] = u"one_time_load";
inline constexpr char16_t kBustTaken[] = u"BUST_TAKEN";
// The explosion.
inline constexpr char16_t kBoomShown[] = u"BOOM_MONOLOG_SHOWED";
// The mask workbench.
inline constexpr char16_t kMaskPlaced[] = u"isMaskPlaced";
inline constexpr char16_t kLensPlaced[] = u"isLensPlaced";
inline constexpr char16_t kFramePlaced[] = u"isFramePlaced";
inline constexpr char16_t kLeatherPlaced[] = u"isLeatherPlaced";
inline constexpr char16_t kMaskState[] = u"maskState";

// Global keys.
inline constexpr char16_t kKnifeUsedHere[] = u"isKnifeApply_CrQuart";
inline constexpr char16_t kKnifeUsedInStreet[] = u"isKnifeApply_Street";
inline constexpr char16_t kKnifeUsedInRoom[] = u"isKnifeApply_VRoom";
inline constexpr char16_t kVanIteration[] = u"CH1_CraftQuarter_NewHO_Iteration";
inline constexpr char16_t kVanComplete[] = u"CH1-CraftQuarter-VanHO-New_complete_no_object_name";
inline constexpr char16_t kVanListState[] = u"CH1-CraftQuarter-VanHO-New_state_no_object_name";
inline constexpr char16_t kVanHintUsed[] = u"CH1-CraftQuarter-VanHO-New_Is_Skip_This_HO___ACHIEVE";
inline constexpr char16_t kSmellCaughtHere[] = u"isCraftQuarter2NoteTaken";
inline constexpr char16_t kMiniGameState[] = u"CH1-CraftQuarter-TolvarenHouseMG_GAME_STATE";
inline constexpr char16_t kWorkshopDoorOpened[] = u"isOpenDoor";
inline constexpr char16_t kRivetsTaken[] = u"RIVETS_TAKEN";
inline constexpr char16_t kChapter2RecipeTaken[] = u"IS_CH2_RECIPE_ANTIRATS_TAKEN";
inline constexpr char16_t kMaskHintSeen[] = u"is_MASK_HINT_SEEN";

// The quarter's musk, which also opens the van's second pass.
inline constexpr LocationSmell kSmell{7, "CATHCER_SMELL", "SMEELS_PALTICLE", "Smeels/CH1-CraftQuarter2-New_Fly",
                                      4.2f, 71};

// The van's hidden-object passes: before the first, between the two, after the second.
inline constexpr int kFirstPass = 1;
inline constexpr int kSecondPass = 2;
inline constexpr int kPassesDone = 3;
// The list state that asks the hidden-object scene for its next list.
inline constexpr int kNextListDue = 2;
// The mini-game's state once solved.
inline constexpr int kMiniGameSolved = 1;

// What is on the mask ("maskState").
inline constexpr int kMaskBare = 0;
inline constexpr int kMaskBelt = 1;
inline constexpr int kMaskFrame = 2;
inline constexpr int kMaskFrameBelt = 3;
inline constexpr int kMaskFrameGlasses = 4;
inline constexpr int kMaskComplete = 5;
inline constexpr int kMaskTaken = 6;

} // namespace Zuvo::craftquarter
