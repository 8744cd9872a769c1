#pragma once
// The hurdy-gurdy cylinder game of the street: its profile keys, hint objectives, sounds, media,
// timings and the element ids its code names.

namespace Zuvo::hurdygurdy {

// Scene key format of a disk's turning position, with the disk's index.
inline constexpr char16_t kDiskKeyFormat[] = u"Obj-%03d";
// Global: the cylinder stands in the instrument (the extras' replay writes it too).
inline constexpr char16_t kCylinderPlaced[] = u"IS_DISK_IN_STREET_MG_PLACED";

inline constexpr char16_t kStartItem[] = u"CH1-CYLINDER";
inline constexpr char16_t kReward[] = u"CH1-TREBLE-CLEF";

inline constexpr int kCylinderObjective = 84;
inline constexpr int kClefObjective = 85;
inline constexpr int kFinishedObjective = 86;

inline constexpr char kDiskClickSound[] = "ch1_street/cylinder_click";
inline constexpr char kResetSound[] = "ch1_street/button_reset";
inline constexpr char kInsertSound[] = "ch1_street/cylinder_insert";
inline constexpr char kWinSound[] = "ch1_street/cylinder_win";
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients_ch1/home.ogg";
inline constexpr char16_t kWinMovie[] = u"Res/video/Mgsharmanka.ogv";
inline constexpr char16_t kPanelTitle[] = u"CH1-Street-HurdyGyrdy-minigame";
inline constexpr char16_t kMissingItemRemark[] = u"bb_there_is_an_item_missing_here";

// Animations of a disk: the turn into each position, and the still pictures.
inline constexpr const char* kTurnAnimations[] = {"ANIM_DISK1", "ANIM_DISK2", "ANIM_DISK3", "ANIM_DISK4"};
inline constexpr char kStillAnimation[] = "ANIM_DISKFULL";

inline constexpr char kButtonNormal[] = "button-normal_f";
inline constexpr char kButtonPressed[] = "button-pressed_f";
inline constexpr char kRewardFragment[] = "_TREBLExCLEF_o";
inline constexpr char kClosedLid[] = "CH1-Street-HurdyGyrdyMG_top-box-close_f";
inline constexpr char kOpenLid[] = "CH1-Street-HurdyGyrdyMG_top-box-open_f";
inline constexpr char kDiskShadow[] = "CH1-Street-HurdyGyrdyMG_shadow-disk_f";
// The id of a disk's click area, with the disk's index.
inline constexpr char kDiskIdFormat[] = "CH1-Street-HurdyGyrdyMG_disk-%d";

inline constexpr float kTurnSeconds = 0.5f;
inline constexpr float kHighlightSeconds = 0.4f;
inline constexpr int kLinear = 0;

} // namespace Zuvo::hurdygurdy
