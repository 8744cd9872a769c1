#pragma once
// The fair square's profile keys, the story keys of other scenes that it reads or writes, and the
// named values of its state keys. Scene keys are stored under "CH1-FairSquareNew_" and the key.

namespace Zuvo::fairsquare {

// Scene keys.
inline constexpr char16_t kAdsState[] = u"adsState";
inline constexpr char16_t kLeafletState[] = u"leafletState";
inline constexpr char16_t kLetterRead[] = u"isGetLetter";
inline constexpr char16_t kDoctorOpen[] = u"isDoctorOpen";
inline constexpr char16_t kMusketeerState[] = u"MushketeerLogic";
inline constexpr char16_t kAbductionSeen[] = u"IsPlayABDUCTION_MOVIE";
inline constexpr char16_t kStrangerSeen[] = u"PlayGastoneMovie";

// Global keys.
inline constexpr char16_t kMaskHintSeen[] = u"is_MASK_HINT_SEEN";
inline constexpr char16_t kMaskUsed[] = u"Mask_Use_On_Hause";
inline constexpr char16_t kDeathMovieSeen[] = u"IsDeathMoviePlaied";
inline constexpr char16_t kPersonsGone[] = u"IS_DELETE_PERSONS_FROM_FAIR_SQUARE";

// The advertisement board.
inline constexpr int kAdsUntouched = 0;
inline constexpr int kCaneTaken = 1;
inline constexpr int kPosterTorn = 2;
// The leaflet board.
inline constexpr int kGlassesTaken = 1;
// The musketeer at the barrier.
inline constexpr int kBarrierUnguarded = 0;
inline constexpr int kBarrierGuarded = 1;
inline constexpr int kBarrierPassed = 2;

} // namespace Zuvo::fairsquare
