#pragma once
// Antoinette's house's profile keys, the story keys it writes for other scenes and its smell, shared
// by the house's sources. Scene keys are stored under "CH1-AntoinetteHouse_" and the key.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::antoinette {

// The room's ambient loop, before and after the first-visit video.
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";

// The fly smell, given off once the note has left the drawer.
inline constexpr LocationSmell kFlySmell{18, "CATHCER_SMELL", "SMEELS_PALTICLE", "Smeels/CH1-AntoinetteHouse_fly", 4.2f,
                                         118};

// The diary's objective, done with its last step, the rosary.
inline constexpr int kDiaryObjective = 114;

// Scene keys.
inline constexpr char16_t kFirstLoad[] = u"isFirstLoad";
inline constexpr char16_t kCandelabrumTaken[] = u"isCandelPickUp";
inline constexpr char16_t kBookmarkUsed[] = u"isBookmarkUsed";
inline constexpr char16_t kNoteTaken[] = u"isNotePickUp";
inline constexpr char16_t kPictureSeen[] = u"IsPictureClicked";
inline constexpr char16_t kPencilTaken[] = u"isPencilTaked";
inline constexpr char16_t kComicRead[] = u"isComixStart";
inline constexpr char16_t kComicReadings[] = u"comixClickCount";
inline constexpr char16_t kDiaryRead[] = u"isDiaryClicked";
inline constexpr char16_t kRosaryTaken[] = u"isRosaryPickUp";

// Global keys: the fair square empties after the first visit; the gate's mini-game shows its hint
// once the picture has been seen; the picture's record is kept in the save only.
inline constexpr char16_t kFairSquareEmptied[] = u"IS_DELETE_PERSONS_FROM_FAIR_SQUARE";
inline constexpr char16_t kGateHintSeen[] = u"IS_ANTOINETTEHOUSE_HINT_SEEN";
inline constexpr char16_t kPictureLook[] = u"IS_ANTUANETTE_HOUSE_PICTURE_LOOK";

} // namespace Zuvo::antoinette
