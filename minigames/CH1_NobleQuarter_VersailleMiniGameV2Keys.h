#pragma once
// The bone-chain figures at the Versailles gate: the story key that lets the game start, its hint
// objective, sounds, texts, timings and the element ids its code names.

namespace Zuvo::versaillebones {

// Global key: the clue to the figures has been seen in Antoinette's house.
inline constexpr char16_t kClueSeen[] = u"IS_ANTOINETTEHOUSE_HINT_SEEN";
// Scene key of a bone's angle, with the figure's and the bone's index.
inline constexpr char16_t kBoneKeyFormat[] = u"Obj-%03d-%03d";

inline constexpr int kSolvedObjective = 125;

inline constexpr char kBoneSound[] = "ch1_noble_quarter/move_small_metal_detail";
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients_ch1/square.ogg";
inline constexpr char16_t kPanelTitle[] = u"CH1_NobleQuarter_VersailleMiniGame";
inline constexpr char16_t kNoClueRemark[] = u"bb_I_can't_start_game_without_clue";

// The clue page: its vertex animation and the two zones that open and close it.
inline constexpr char16_t kCluePage[] = u"MgHint";
inline constexpr char kCluePageId[] = "MgHint";
inline constexpr char kOpenClue[] = "CATHCER_HINT";
inline constexpr char kCloseClue[] = "CATHCER_HINT_CLOSE";
inline constexpr int kCluePageAlpha = 225;

// A bone turns in this long; the bone that hangs on it follows a little slower.
inline constexpr float kTurnSeconds = 0.2f;
inline constexpr float kChildTurnSeconds = 0.3f;
inline constexpr float kSettleDelay = 0.3f;
inline constexpr float kSkipSeconds = 0.7f;
inline constexpr float kLeaveDelay = 2.0f;
inline constexpr float kLeaveAtOnceDelay = 0.2f;
inline constexpr int kLinear = 0;

} // namespace Zuvo::versaillebones
