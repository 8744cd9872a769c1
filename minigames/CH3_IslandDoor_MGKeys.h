#pragma once
// The island door's match-stick locks: their profile keys, start item, hint objectives, texts,
// sounds and the element ids its code names.

namespace Zuvo::islanddoor {

// Scene keys: the level reached (0..2 the three locks, 3 the open door), and a match taken away by
// its direction (1 horizontal, 0 vertical) and its index.
inline constexpr char16_t kLevelKey[] = u"LEVEL_STATE_ID";
inline constexpr char16_t kMatchRemovedKey[] = u"MATCH_STATE_%d_%d";

inline constexpr char16_t kGunItem[] = u"CH3-GUN";
inline constexpr int kGunObjective = 543;
inline constexpr int kDoorOpenObjective = 544;

inline constexpr char16_t kLevelTitles[][26] = {
    u"CH3_ISLAND_DOOR_MG_HINT_1",
    u"CH3_ISLAND_DOOR_MG_HINT_2",
    u"CH3_ISLAND_DOOR_MG_HINT_3",
};
inline constexpr char16_t kLimitRemark[] = u"CH3_ISLAND_DOOR_MG_LOCK";
inline constexpr char16_t kEmptyHandRemark[] = u"BB_C3_ISLAND_GUN_SHOOT";
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/small_city.ogg";

inline constexpr char kShotSound[] = "ch3-island/pistol_fire";
inline constexpr char kRopeSound[] = "ch3-island/click_rope";
inline constexpr char kWoodSound[] = "ch3-island/click_wood_04";

// Every match's element id holds this, followed by "h" or "v" and its two-digit index.
inline constexpr char kMatchFragment[] = "Match";
inline constexpr char kLockId[] = "CH3-Island-DoorMG_close-lock-%02d_f";
inline constexpr char kOpenDoorId[] = "CH3-Island-DoorMG_open-door_f";
inline constexpr char kGateId[] = "CH3-Island-DoorMG_gate_a";
inline constexpr char kResetButtonId[] = "CH3-Island-DoorMG_reset-button-not-push_f";
inline constexpr char kResetLabelId[] = "CH3-Island-DoorMG_reset-button-not-push-text_f";
inline constexpr char kGunShotId[] = "GunShot";
inline constexpr char kShotRopeId[] = "ShotRope";
inline constexpr char kShotEffectId[] = "LockGunShot";

} // namespace Zuvo::islanddoor
