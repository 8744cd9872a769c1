#pragma once
// The Versailles entrance's profile keys, shared by its sources. Scene keys are stored under
// "CH2-VersailleEntrance_" and the key.

namespace Zuvo::versailles {

// The diary and the horseshoe.
inline constexpr char16_t kDiaryNoted[] = u"isAddToJ";
inline constexpr char16_t kHorseshoeTaken[] = u"isTakeHORSESHOE";
// The window: the glass cut with the ring, the cloak and the sword's piece taken from behind it.
inline constexpr char16_t kGlassCut[] = u"isAppRing";
inline constexpr char16_t kCloakTaken[] = u"isTakeMUSKETEERS";
inline constexpr char16_t kSwordPieceTaken[] = u"isTakeSWORD";
// The musketeer statue: the sword given back, its hint seen and noted.
inline constexpr char16_t kSwordGiven[] = u"isAppSWORD";
inline constexpr char16_t kHintNoted[] = u"isAddHintToJournal";
// The door: its four wheels ("LockCode_Angle_0" to "_3", each 0 to 3), unlocked, the destruction
// over, the halberd taken.
inline constexpr char16_t kWheelKeyFormat[] = u"LockCode_Angle_";
inline constexpr char16_t kDoorUnlocked[] = u"isOpenDoor";
inline constexpr char16_t kDestroyed[] = u"isPlayDestroy";
inline constexpr char16_t kHalberdTaken[] = u"isTakeHALBERD";

// The door's objective: its wheels set, done with the destruction that the first step through plays.
inline constexpr int kDoorObjective = 175;

} // namespace Zuvo::versailles
