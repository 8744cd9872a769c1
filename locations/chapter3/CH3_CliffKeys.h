#pragma once
// The cliff's profile keys, the scenes it leads into and the smell of its fire, shared by the
// cliff's sources. Scene keys are stored under "CH3-Cliff_" and the key.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::cliff {

// The smoke of the fire; once caught, the fireplace can be looked into.
inline constexpr LocationSmell kSmokeSmell{10, "CATHCER_SMELL", "CLIFF", "Smeels/CH3-Cliff_SmellSmok", 4.2f, 254};

// Scene keys: the cave that the altar's game opens.
inline constexpr char16_t kCaveOpened[] = u"isPlayVao";
// The fireplace where the resin torch is lit.
inline constexpr char16_t kTorchLit[] = u"isUseFakel";
// The lute: its two pegs, its cord, the recipe and the acorns beside it.
inline constexpr char16_t kTopPegTurned[] = u"isOpenKilkiTop";
inline constexpr char16_t kBottomPegTurned[] = u"isOpenKilkiBootom";
inline constexpr char16_t kCordTaken[] = u"isTakeCord";
inline constexpr char16_t kRecipeTaken[] = u"isTakeRecipeFire";
inline constexpr char16_t kAcornsTaken[] = u"isTakeAcors";
// The rope ladder down to the caves.
inline constexpr char16_t kLadderHung[] = u"isUsePopeLandder";

// The altar's mini-game and the ruin's hidden-object scene behind the cave.
inline constexpr char16_t kAltarGame[] = u"CH3-Cliff-AltarMG2";
inline constexpr char16_t kRuinDone[] = u"CH3-Cliff-RuinHO_complete_no_object_name";

} // namespace Zuvo::cliff
