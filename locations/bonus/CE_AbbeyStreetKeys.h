#pragma once
// The abbey street's profile keys, each stored under "CE-AbbeyStreet_" and the key, with the named
// values of its state keys, and the smell its censer gives off once lit.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::abbeystreet {

// The Gaston video has been seen to its end or skipped.
inline constexpr char16_t kGastonSeen[] = u"PlayGastoneMovie";

// The censer: empty, with the myrrh laid in, lit.
inline constexpr char16_t kCenserState[] = u"censerState";
inline constexpr int kCenserEmpty = 0;
inline constexpr int kCenserFilled = 1;
inline constexpr int kCenserLit = 2;

// The donation box: closed, open with the figurine and the globe in it, the globe taken.
inline constexpr char16_t kDonationState[] = u"donatatioState";
inline constexpr int kBoxClosed = 0;
inline constexpr int kBoxOpen = 1;
inline constexpr int kGlobeTaken = 2;

// The left lion takes its crown and the part of its coat of arms in either order; it is complete
// (1) with both. The right lion is complete (1) with its paw.
inline constexpr char16_t kLionCrownUsed[] = u"lionCrownUsed";
inline constexpr char16_t kLionGerbUsed[] = u"lionGerbUsed";
inline constexpr char16_t kLionLeftState[] = u"lionLeftState";
inline constexpr char16_t kLionRightState[] = u"lionRightState";
inline constexpr int kLionComplete = 1;

inline constexpr char16_t kCloverTaken[] = u"cloverTaken";

// The raven on its stand lights the column (1); the lens taken from the column puts it out (1).
inline constexpr char16_t kRavenState[] = u"ravenState";
inline constexpr int kRavenPlaced = 1;
inline constexpr char16_t kColumnState[] = u"columnState";
inline constexpr int kLensTaken = 1;

inline constexpr char16_t kStreetAmbient[] = u"Res/Sounds/Music/ambients/sick_town_amb.ogg";
inline constexpr char16_t kGastonMusic[] = u"Res/Sounds/Music/Arbalet.ogg";

// Smell 1, given off by the lit censer around the catcher "CATCHER_SMELL".
inline constexpr LocationSmell kIncenseSmell{1, "CATCHER_SMELL", "SMEELS_PALTICLE", "Smeels/CE-AbbeyStreet_fly", 4.2f,
                                             417};

} // namespace Zuvo::abbeystreet
