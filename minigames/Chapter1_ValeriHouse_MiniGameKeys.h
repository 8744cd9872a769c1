#pragma once
// The coat-of-arms jigsaw of Valerie's house: its profile keys, the story key
// of the hall that it reads, its hint objectives, sounds, shared timings and
// the element ids its code names.

namespace Zuvo::valerijigsaw {

// Scene keys.
inline constexpr char16_t kArmsGiven[] = u"IsObjectPlaced-";
inline constexpr const char16_t* kPlacedKeys[] = {
    u"mPlacedObjs[0]-", u"mPlacedObjs[1]-", u"mPlacedObjs[2]-", u"mPlacedObjs[3]-"};
// Global key: the hall's letter has been read; the game starts only with it.
inline constexpr char16_t kClue[] = u"IsClue-";

inline constexpr char16_t kStartItem[] = u"CH1-BLAZON";

inline constexpr int kArmsObjective = 87;
inline constexpr int kSolvedObjective = 88;

inline constexpr char kInsertArmsSound[] = "ch1_valery_hause/insert_metal";
inline constexpr char kPieceSetSound[] = "ch1_valery_hause/detail_insert";
inline constexpr char kLatchSound[] = "ch1_valery_hause/win_open_latch";
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients_ch1/hall.ogg";
inline constexpr char16_t kPanelTitle[] = u"BB_C1_VALERIE_HAUSE_MG_TUTORIAL";

inline constexpr char16_t kMissingItemRemark[] = u"bb_there_is_an_item_missing_here";
inline constexpr char16_t kNoClueRemark[] = u"bb_I_can't_starting_without_a_clue";

// A piece fades in or out, and flies home, linearly.
inline constexpr float kPieceFade = 0.3f;
inline constexpr float kPieceFlight = 0.4f;
inline constexpr int kLinear = 0;

inline constexpr char kGivenArms[] = "Ch1-Valeri-house-mg_lily_f";
inline constexpr char kFinishedArms[] = "Ch1-Valeri-house-mg_gerb-final_f";
inline constexpr char kOpenLatch[] = "Ch1-Valeri-house-mg_minigame-finish_f";

} // namespace Zuvo::valerijigsaw
