#pragma once
// The nobles' quarter's profile keys and the story keys of its two mini-games, shared by the quarter's
// sources. Scene keys are stored under "CH1-NobleQuarter_" and the key.

namespace Zuvo::noble {

// Scene keys.
inline constexpr char16_t kStatueState[] = u"statueState";
inline constexpr char16_t kNoteRead[] = u"isReadNote";
inline constexpr char16_t kSwordState[] = u"swordState";
inline constexpr char16_t kFigureTaken[] = u"IS_FIGURE_TAKEN";
inline constexpr char16_t kVideoPlayed[] = u"IS_VIDEO_PLAYED";
inline constexpr char16_t kDoorOpen[] = u"IS_DOOR_OPEN";
inline constexpr char16_t kGateOpen[] = u"IS_GATE_OPEN";
inline constexpr char16_t kHouseGameWon[] = u"IS_MG_ANTOINETTEHOUSE_WIN";
inline constexpr char16_t kGateGameWon[] = u"IS_MG_VERSAILLEENTRANCE_WIN";

// The two mini-games played from the quarter.
inline constexpr char16_t kHouseGame[] = u"CH1-NobleQuarter-AntoinetteHouseMG";
inline constexpr char16_t kGateGame[] = u"CH1-NobleQuarter-VersailleEntranceMG";
// The house mini-game's state, which chooses the look of the house door.
inline constexpr char16_t kHouseGameState[] = u"CH1-NobleQuarter-AntoinetteHouseMG_GAME_STATE";

// Statue states.
inline constexpr int kHorseshoeMissing = 0;
inline constexpr int kHorseshoeOn = 1;
inline constexpr int kLidOpen = 2;
inline constexpr int kWinderTaken = 3;
// Sword states.
inline constexpr int kNoCloak = 0;
inline constexpr int kCloakOn = 1;
inline constexpr int kSwordTaken = 2;

} // namespace Zuvo::noble
