#pragma once
// The chest lock of the Ardenne forest: its profile keys, hint objective, texts, sounds, timings and
// the element ids its code names.

namespace Zuvo::chestlock {

// Scene key of a ring's angle, with the ring's index.
inline constexpr char16_t kAngleKey[] = u"ObjAngle-%d";

inline constexpr int kSolvedObjective = 370;

inline constexpr char16_t kPanelTitle[] = u"CH3_ArdenneForestChest_MG";
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/small_city.ogg";

inline constexpr char kTurnSound[] = "ch3_ardenneforest/move_small_metal_detail";
inline constexpr char kResetSound[] = "ch3_ardenneforest/mg_metal_button_reset";
inline constexpr char kOpenSound[] = "ch3_ardenneforest/open_chest";

inline constexpr char kLeftRingFragment[] = "_left-";
inline constexpr char kRightRingFragment[] = "_right-";
inline constexpr char kResetButtonFragment[] = "_reset-not-push_f";
inline constexpr char kLockPicture[] = "CH3-ArdenneForest-ChestMG_lock-programmer-animation_f";
inline constexpr char kFinalPicture[] = "CH3-ArdenneForest-ChestMG_final-programmer-animation_f";

} // namespace Zuvo::chestlock
