#pragma once
// The caves' profile keys, shared by their sources. Scene keys are stored under "CH3-Caves_" and the
// key; the labyrinth's state is its mini-game's global key.

namespace Zuvo::caves {

// The stranger's run, seen on the first visit.
inline constexpr char16_t kStrangerSeen[] = u"IS_STRANGERS_MOVIE_END";
// Valery: her idle started in this visit, clicked, talk started and over, the coin held out, the
// coins asked for and received.
inline constexpr char16_t kValeryIdleStarted[] = u"first_time_start_valery";
inline constexpr char16_t kValeryClicked[] = u"ON_VALERY_CLICK";
inline constexpr char16_t kValeryTalkStarted[] = u"first_time_start_vao";
inline constexpr char16_t kValeryTalkOver[] = u"IS_VALERY_MOVIE_END";
inline constexpr char16_t kCoinHeldOut[] = u"READY_TO_GIVE_COIN";
inline constexpr char16_t kCoinsAsked[] = u"READY_TO_TAKE_COINS";
inline constexpr char16_t kCoinsTaken[] = u"IS_COINS_TAKEN";
// The notes: the letter read, the torch and the bomb taken.
inline constexpr char16_t kLetterRead[] = u"IS_NOTE_READED";
inline constexpr char16_t kTorchTaken[] = u"IS_TORCH_TAKEN";
inline constexpr char16_t kBombTaken[] = u"IS_BOMB_TAKEN";
// The door: the bomb placed, the fuse lit and burnt, the explosion seen, the burning torch used at
// the labyrinth's mouth, and the labyrinth entered by itself after that.
inline constexpr char16_t kBombPlaced[] = u"IS_BOMB_USED";
inline constexpr char16_t kFuseLit[] = u"IS_TORCH_FIRE_USED";
inline constexpr char16_t kFuseBurnt[] = u"IS_VAO_END";
inline constexpr char16_t kDoorBlown[] = u"IS_EXPLOSION_MOVIE_END";
inline constexpr char16_t kTorchAtMouth[] = u"IS_TORCH_FIRE_SECOND_USED";
inline constexpr char16_t kLabyrinthEntered[] = u"one_more_time_loaded";

// The labyrinth's mini-game.
inline constexpr char16_t kLabyrinthGame[] = u"CH3-Caves-LabyrinthMG";

} // namespace Zuvo::caves
