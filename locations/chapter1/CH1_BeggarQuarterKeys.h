#pragma once
// The beggars' quarter's profile keys and the keys of its twice-played hidden-object scene, shared by
// the quarter's sources. Scene keys are stored under "CH1-BeggarQuarter_" and the key.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::beggar {

// Scene keys.
inline constexpr char16_t kHandAnglesWritten[] = u"Arrow_Settings";
// Followed by the hand's id ("H_Arrow_angle_%s"): its saved angle in degrees.
inline constexpr char16_t kHandAnglePrefix[] = u"H_Arrow_angle_";
inline constexpr char16_t kWinderInserted[] = u"isInsArr";
inline constexpr char16_t kClockState[] = u"clockState";
inline constexpr char16_t kShipTaken[] = u"isGetSHIP";
inline constexpr char16_t kClayTaken[] = u"isGetBOWLCLAY";
inline constexpr char16_t kLockDissolved[] = u"isUseCorrosionPotion";
inline constexpr char16_t kPortVideoSeen[] = u"IsPlayPOKUSH_MOVIE";

// The hidden-object scene's pass counter (1 first pass, 2 second, 3 both done), the clock's
// permission for the second pass, its completion and its list generation.
inline constexpr char16_t kHiddenObjectPass[] = u"CH1_BeggarQuarterHO_Iteration";
inline constexpr char16_t kSecondPassActive[] = u"CH1_BeggarQuarterHO_Is_secongIter_Active";
inline constexpr char16_t kHiddenObjectComplete[] = u"CH1-BeggarQuarter-HOdouble_complete_no_object_name";
inline constexpr char16_t kHiddenObjectGeneration[] = u"CH1-BeggarQuarter-HOdouble_state_no_object_name";

// The quarter's ambient loop, back after the stranger's video.
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients_ch1/town_left.ogg";

// Values.
inline constexpr int kClockSolved = 1;
inline constexpr int kFirstPass = 1;
inline constexpr int kSecondPass = 2;
inline constexpr int kPassesDone = 3;
// The generation that makes the hidden-object scene draw its second list at the next load.
inline constexpr int kSecondListDue = 2;

// The clock hands of the close-up and their first angles.
inline constexpr char kSmallHand[] = "CH1-BeggarQuarter-ClockCU_arrow-small_f";
inline constexpr char kBigHand[] = "CH1-BeggarQuarter-ClockCU_arrow-big_a";
inline constexpr float kSmallHandFirstAngle = -90.0f;
inline constexpr float kBigHandFirstAngle = -10.0f;
// The solution: twelve o'clock for the small hand, four for the big one.
inline constexpr float kSmallHandTarget = 0.0f;
inline constexpr float kBigHandTarget = 120.0f;

// The fly smell over the beggars' stalls.
inline constexpr LocationSmell kFlySmell{6, "CATHCER_SMELL", "SMEELS_PALTICLE", "Smeels/CH1-BeggarQuarter_Fly", 4.2f,
                                         52};

} // namespace Zuvo::beggar
