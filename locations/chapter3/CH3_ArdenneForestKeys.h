#pragma once
// The forest's profile keys, the chest mini-game it leads into and its two smells, shared by the
// forest's sources. Scene keys are stored under "CH3-ArdenneForest_" and the key.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::ardenneforest {

// The smells of the fallen leaves and of the pine needles.
inline constexpr LocationSmell kLeavesSmell{12, "CATCHER_SMELL1", "SMEELS_PALTICLE_LEAVES",
                                            "Smeels/CH3-ArdenneForest_leaves_fly", 4.2f, 315};
inline constexpr LocationSmell kNeedlesSmell{17, "CATCHER_SMELL2", "SMEELS_PALTICLE_NEEDLES",
                                             "Smeels/CH3-ArdenneForest_needles_fly", 4.2f, 316};

// Scene keys: the boar.
inline constexpr char16_t kAcornsUsed[] = u"IS_ACORNS_USED";
inline constexpr char16_t kBoarGone[] = u"MOV_BOAR_END";
// The bow, its three parts and the sounds of the string and the arrow, each heard once.
inline constexpr char16_t kCordUsed[] = u"IS_CORD_USED";
inline constexpr char16_t kArrowPieceUsed[] = u"IS_ARROW_PIECE_USED";
inline constexpr char16_t kArrowUsed[] = u"IS_ARROW_USED";
inline constexpr char16_t kBowTaken[] = u"IS_BOW_TAKEN";
inline constexpr char16_t kStringSoundPlayed[] = u"Play_0";
inline constexpr char16_t kArrowSoundPlayed[] = u"Play_1";
// The resin tree.
inline constexpr char16_t kTorchUsed[] = u"IS_TORCH_USED";
inline constexpr char16_t kTorchBurnt[] = u"VAO_TORCH_END";
inline constexpr char16_t kTorchSoundPlayed[] = u"Play_2";
inline constexpr char16_t kResinGiven[] = u"CH3-TORCH-RESIN_ADD_TO_INV";
// The hive.
inline constexpr char16_t kPotionUsed[] = u"IS_SMELL_USED";
inline constexpr char16_t kBeesGone[] = u"IS_VAO_BEES_END";
inline constexpr char16_t kBeesLeaving[] = u"play_only_one_time";
inline constexpr char16_t kAltarKeyTaken[] = u"IS_KEY_TAKEN";
// The chest.
inline constexpr char16_t kPlateUsed[] = u"IS_CHEST_PLATE_USED";
inline constexpr char16_t kChestShownOpen[] = u"ON_CHEST_CLICK";
inline constexpr char16_t kCrownTaken[] = u"IS_CROWN_TAKEN";
// The smells.
inline constexpr char16_t kLeavesSmellTaken[] = u"SMELL_LEAVES_TAKEN";
inline constexpr char16_t kNeedlesSmellTaken[] = u"SMELL_NEEDLES_TAKEN";

// The chest's mini-game and its state (global "<game>_GAME_STATE", written by the game).
inline constexpr char kChestGame[] = "CH3-ArdenneForest-ChestMG";
inline constexpr char16_t kChestGameKey[] = u"CH3-ArdenneForest-ChestMG";
inline constexpr char16_t kChestGameState[] = u"CH3-ArdenneForest-ChestMG_GAME_STATE";

} // namespace Zuvo::ardenneforest
