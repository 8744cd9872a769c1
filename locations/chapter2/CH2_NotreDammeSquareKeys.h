#pragma once
// The Notre-Dame square's profile keys, the hidden-object scene's completion it reads and the smell
// that the rosary releases at the statue, shared by the square's sources. Scene keys are stored under
// "CH2-NotreDammeSquare_" and the key.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::notredammesquare {

// The smell that rises from the statue once the rosary lies on it.
inline constexpr LocationSmell kStatueSmell{1, "CATHCER_SMELL", "SMEELS_PALTICLE", "Smeels/CH2-NotreDammeSquare_fly", 5.2f,
                                            294};

// Scene keys: the doctor's bag.
inline constexpr char16_t kBagOpened[] = u"isCaduceusUsed";
inline constexpr char16_t kTrumpetTaken[] = u"isTrumpetPickUp";
// The book, a step every visit counts as done.
inline constexpr char16_t kBookDone[] = u"isBookUsed";
// The statue.
inline constexpr char16_t kRosaryLaid[] = u"isRosaryUsed";
inline constexpr char16_t kPaperBurnt[] = u"isTimerStatueEnd";
// The grimoire.
inline constexpr char16_t kChickenGiven[] = u"PUT_CHICKEN";
inline constexpr char16_t kTowersTaken[] = u"TAKE_TOWER";

// Global key: the hidden-object scene's completion.
inline constexpr char16_t kHiddenObjectDone[] = u"CH2-NotreDammeSquare-SolventHO_complete_no_object_name";

} // namespace Zuvo::notredammesquare
