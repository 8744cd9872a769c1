#pragma once
// The library's profile keys and the named steps of its glass case and its model of Versailles,
// shared by the library's sources. Scene keys are stored under "CH2-Library_" and the key.

namespace Zuvo::library {

// The book of Molière: opened, its bookmark taken, its note's comic seen and the note read.
inline constexpr char16_t kBookOpened[] = u"isBookOpened";
inline constexpr char16_t kBookmarkTaken[] = u"isItemInBookTaken";
inline constexpr char16_t kComicShown[] = u"isNoteInBookComixPlayed";
inline constexpr char16_t kNoteRead[] = u"isNoteInBookReaded";
// The glass case with the history of Paris and the letter E.
inline constexpr char16_t kCaseState[] = u"parisState";
enum CaseState { kCaseClosed = 0, kCaseOpen = 1, kLetterTaken = 2 };
// The model of Versailles, waiting for its two towers.
inline constexpr char16_t kModelState[] = u"modelState";
enum ModelState { kTowersMissing = 0, kTowersIn = 1, kOpenerTaken = 2 };

// The book mini-game behind the shelves, whose state the mini-game frame keeps under
// "<game>_GAME_STATE".
inline constexpr char16_t kBookGame[] = u"CH2-Library-BookMG";

} // namespace Zuvo::library
