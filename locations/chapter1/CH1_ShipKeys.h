#pragma once
// The ship deck's profile keys and the key of its weight mini-game, shared by the deck's sources.
// Scene keys are stored under "CH1-Ship_" and the key.

namespace Zuvo::ship {

// Scene keys.
inline constexpr char16_t kFigurinesIn[] = u"IS_FLAG_ADDED";
inline constexpr char16_t kCargoOpen[] = u"IsCargoOpen";
inline constexpr char16_t kCargoVideoSeen[] = u"IsVideoPlayed";
inline constexpr char16_t kLadderDown[] = u"Is_Cane_App";

// The weight mini-game behind the hatch; its state log lives under the deck's prefix.
inline constexpr char16_t kWeightGame[] = u"CH1-Ship-SuspendedWeightMG";

} // namespace Zuvo::ship
