#pragma once
// Jacomo's workshop's profile keys, shared by its sources. Scene keys are stored under
// "CH1-JacomoWorkshop_" and the key; the "IsJacomoWorkshopTaken..." keys are global story keys.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::workshop {

// The spirit's smell, caught in the workshop for the first time in the game.
inline constexpr LocationSmell kJacomoSmell{4, "CATCHER_SMELL_SPIRT", "SMEELS_PALTICLE", "Smeels/CH1-JacomoWorkshop_Fly",
                                            4.2f, 97};

// Scene keys.
inline constexpr char16_t kJacomoState[] = u"jacomoState";
inline constexpr char16_t kCasketState[] = u"casketState";
inline constexpr char16_t kHookState[] = u"hookState";
inline constexpr char16_t kNotesState[] = u"notesState";
inline constexpr char16_t kFirstTalkHeard[] = u"isTalkJacomoAboutPerfumeBox";
inline constexpr char16_t kSecondTalkHeard[] = u"isTalkJacomoAboutUsingPerfumeBox";
// The scene bool records that the tutorial's smell steps were enabled; the global bool of the same
// name that the first talk has started.
inline constexpr char16_t kFirstVisit[] = u"IsFirstVisit";

// Global keys.
inline constexpr char16_t kBoxTaken[] = u"IsJacomoWorkshopTakenTolvarenBox";
inline constexpr char16_t kSmellTaken[] = u"IsJacomoWorkshopTakenSmell";
inline constexpr char16_t kHookTaken[] = u"IsJacomoWorkshopTakenHook";
inline constexpr char16_t kAnchorTaken[] = u"IsJacomoWorkshopTakenAnchor";
inline constexpr char16_t kGlassTaken[] = u"IsJacomoWorkshopTakenGlass";

// Jacomo: before the hand-over, after it, after the second talk (and once the smell is caught).
inline constexpr int kJacomoFirst = 0;
inline constexpr int kJacomoSecond = 2;
inline constexpr int kJacomoLast = 1;
// The box on the table, or handed over.
inline constexpr int kBoxOnTable = 0;
inline constexpr int kBoxHandedOver = 1;
// The hook: without its rope, rope tied, taken.
inline constexpr int kHookBare = 0;
inline constexpr int kRopeTied = 1;
inline constexpr int kHookTakenState = 2;
// The notes: recipe inside, recipe taken, anchor taken (papers open), first paper moved, all read.
inline constexpr int kRecipeInside = 0;
inline constexpr int kRecipeTaken = 1;
inline constexpr int kPapersOpen = 2;
inline constexpr int kFirstPaperMoved = 3;
inline constexpr int kPapersRead = 4;

} // namespace Zuvo::workshop
