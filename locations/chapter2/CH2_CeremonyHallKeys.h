#pragma once
// The ceremony hall's profile keys, the story keys of the scenes behind it and the smell of the
// knight's pipe, shared by the hall's sources. Scene keys are stored under "CH2-CeremonyHall_" and
// the key.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::ceremony {

// The tobacco smell of the smouldering pipe; once caught, the knight can be reached.
inline constexpr LocationSmell kTobaccoSmell{2, "CATCHER_SMELL", "SMEELS_PALTICLE", "Smeels/CH2-CeremonyHall_fly", 4.2f,
                                             322};

// The objective of the smouldering pipe, done however the pipe reaches the strip.
inline constexpr int kPipeObjective = 189;

// Scene keys.
inline constexpr char16_t kCurtainOpen[] = u"isCurtainOpened";
inline constexpr char16_t kSmellTaken[] = u"isSmellTaken";
inline constexpr char16_t kCandelabrumState[] = u"candelabrumState";
inline constexpr char16_t kKnightState[] = u"knightState";
inline constexpr char16_t kPortraitState[] = u"portraitState";
inline constexpr char16_t kDoorOpenedAfterGame[] = u"isAnimationPlayedAfterMG";

// The alcove: nothing done, the oiler taken, the candelabrum set (the hall lit).
enum CandelabrumState { kAlcoveDark = 0, kOilerTaken = 1, kCandelabrumSet = 2 };
// The knight: the helm closed, the halberd in and the helm open, the pipe taken.
enum KnightState { kHelmClosed = 0, kHelmOpen = 1, kPipeTaken = 2 };
// The portrait: nothing done, the chicken taken, the portrait clicked.
enum PortraitState { kPortraitUntouched = 0, kChickenTaken = 1, kPortraitSeen = 2 };

// The scenes behind the hall: the throne place's hidden-object scene and the kings mini-game.
inline constexpr char16_t kKingsGame[] = u"CH2-CeremonyHall-KingsMG";
inline constexpr char16_t kThronePlaceDone[] = u"CH2-CeremonyHall-ThronePlaceHO_complete_no_object_name";

} // namespace Zuvo::ceremony
