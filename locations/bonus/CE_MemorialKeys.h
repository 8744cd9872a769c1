#pragma once
// The memorial's profile keys: its own, each stored under "CE-Memorial_" and the key, the results of
// the pairs game and of the two hidden-object scenes it opens, and the smell that hangs over it.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::memorial {

// One int per statue, moving 0, 1, 2 in order (Newton stops at 1).
inline constexpr char16_t kVanDyckState[] = u"vanDyckState";
inline constexpr char16_t kGalileoState[] = u"galileoState";
inline constexpr char16_t kNetState[] = u"netState";
inline constexpr char16_t kNewtonState[] = u"newtonState";
inline constexpr char16_t kShakespeareState[] = u"shakespeareState";
// Nothing placed yet; the statue's item placed (the net cut); its reward taken.
inline constexpr int kUntouched = 0;
inline constexpr int kItemPlaced = 1;
inline constexpr int kRewardTaken = 2;

// Each of the plates' two animations plays once: after the apple, and after the pairs game.
inline constexpr char16_t kPlatesOpenedOnce[] = u"animBeforeMgIsPlayed";
inline constexpr char16_t kPlatesClearedOnce[] = u"animAfterMgIsPlayed";

// Global: written by the pairs game and by the two hidden-object scenes.
inline constexpr char16_t kPairsGameState[] = u"CE-Memorial-NewtonMG_GAME_STATE";
inline constexpr char16_t kNewtonHiddenObjectsComplete[] = u"CE-Memorial-NewtonHO_complete_no_object_name";
inline constexpr char16_t kMemorialHiddenObjectsComplete[] = u"CE-Memorial-MemorialHO_complete_no_object_name";

inline constexpr char16_t kMemorialAmbient[] = u"Res/Sounds/Music/ambients/small_city.ogg";

// Smell 0, over the memorial.
inline constexpr LocationSmell kMemorialSmell{0, "CATCHER_SMELL", "SMEELS_PALTICLE", "Smeels/CE-Memorial_fly", 4.2f, 404};

} // namespace Zuvo::memorial
