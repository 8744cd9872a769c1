#pragma once
// The lair's colour mixing game: its profile keys, start item, hint objectives, texts, sounds and
// the element and animation ids its code names.

namespace Zuvo::colourmix {

// Scene keys: a bottle's level by its index, a target made by its index.
inline constexpr char16_t kBottleLevelKey[] = u"Obj-%d";
inline constexpr char16_t kTargetDoneKey[] = u"LevelComplete-%d";

inline constexpr char16_t kWeightItem[] = u"CH3-WEIGHT";
inline constexpr int kWeightObjective = 374;
inline constexpr int kSolvedObjective = 375;

inline constexpr char16_t kPanelTitle[] = u"CH3_LairTolvaren_MG2";
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
inline constexpr char16_t kNeedWeightRemark[] = u"BB_CH3_LAIR_TOLVAREN_NEED_ITEM";
inline constexpr char16_t kWrongMixRemark[] = u"CH3_LairTolvaren_MG2_wrong_mix";

inline constexpr char kWeightSound[] = "CH3_LairTolvaren/insert_weight";
inline constexpr char kClothSound[] = "CH3_LairTolvaren/put_cloth_02";
inline constexpr char kPourSound[] = "CH3_LairTolvaren/insert_liquid";
inline constexpr char kResetSound[] = "CH3_LairTolvaren/mg_reset";
inline constexpr char kWrongMixSound[] = "CH3_LairTolvaren/error";
inline constexpr char kRightMixSound[] = "CH3_LairTolvaren/accept";

// Found in element ids by substring.
inline constexpr char kResetButtonFragment[] = "reset-button-not-push_f";
inline constexpr char kMixButtonFragment[] = "mix-button-not-push_f";

inline constexpr char kResetLabel[] = "CH3-LairTolvaren-MG_reset-button-not-push-text_f";
inline constexpr char kCover[] = "CH3-LairTolvaren-MG_mg-not-active-patch_f";
inline constexpr char kMixturePicture[] = "CH3-LairTolvaren-MG_color-from-three-bottle_f";
inline constexpr char kRedLiquid[] = "CH3-LairTolvaren-MG_255-0-0_f";
inline constexpr char kGreenLiquid[] = "CH3-LairTolvaren-MG_0-255-0_f";
inline constexpr char kBlueLiquid[] = "CH3-LairTolvaren-MG_0-0-255_f";

inline constexpr char16_t kCurtainAnimation[] = u"OpenCurtain";
inline constexpr char16_t kLeftTargetAnimation[] = u"JitkostLeft";
inline constexpr char16_t kMiddleTargetAnimation[] = u"JitkostMiddle";
inline constexpr char16_t kRightTargetAnimation[] = u"JitkostRight";

} // namespace Zuvo::colourmix
