#pragma once
// The toggle lock of Antoinette's house: its profile keys, start item, hint objectives, sounds,
// timings and the element ids its code names.

namespace Zuvo::antoinettelock {

// Scene key of a part's look, with the part's index.
inline constexpr char16_t kPartKey[] = u"Obj-%03d";

inline constexpr char16_t kStartItem[] = u"CH1-FIGURE";
inline constexpr char16_t kMissingItemRemark[] = u"bb_there_is_an_item_missing_here";

inline constexpr int kFigureObjective = 111;
inline constexpr int kSolvedObjective = 112;

inline constexpr char kInsertFigureSound[] = "ch1_noble_quarter/insert_rock";
inline constexpr char kMoveSound[] = "ch1_noble_quarter/mg_move";
inline constexpr char kResetSound[] = "ch1_noble_quarter/wood_button";
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients_ch1/square.ogg";
inline constexpr char16_t kPanelTitle[] = u"CH1_NobleQuarter_AntoinetteHouseMiniGame";

// A clicked part turns over in half a second, the parts linked to it a little faster.
inline constexpr float kClickFlip = 0.5f;
inline constexpr float kLinkedFlip = 0.3f;
inline constexpr int kLinear = 0;

inline constexpr char kResetPatch[] = "CH1-NobleQuarter-AntoinetteHouseMG_reset-button-patch_f";
inline constexpr char kFigurePatch[] = "CH1-NobleQuarter-AntoinetteHouseMG_figure-patch_f";
inline constexpr char kResetPushed[] = "CH1-NobleQuarter-AntoinetteHouseMG_reset-button-push_f";

} // namespace Zuvo::antoinettelock
