#pragma once
// The medical tent's profile keys: its own, each stored under "CE-MedicalTent_" and the key; the results
// of the dummy mini-game and of the hidden-object scene it opens; and the mint smell it gives off.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::medicaltent {

inline constexpr char16_t kMedalUsed[] = u"isUseStar";
inline constexpr char16_t kPistolTaken[] = u"isTakePistoli";
inline constexpr char16_t kNoteRead[] = u"isTakeNote";
inline constexpr char16_t kRecipeTaken[] = u"isTakeRechept";
inline constexpr char16_t kLemonTaken[] = u"isTakeLemon";
inline constexpr char16_t kMermaidTaken[] = u"isTakeMedian";

// Global: written by the dummy mini-game and by the hidden-object scene.
inline constexpr char16_t kDummyGameState[] = u"CE-MedicalTent-MedicalDummyMG_GAME_STATE";
inline constexpr char16_t kHiddenObjectsComplete[] = u"CE-MedicalTent-TentHO_complete_no_object_name";

inline constexpr char16_t kTentAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";

// The medical reports on the table, as a journal note, and the healing elixir's recipe beside them.
inline constexpr int kReportsNote = 62;
inline constexpr int kElixirRecipe = 7;

// Smell 5, the mint in the tent; caught, its cloud clears at once.
inline constexpr LocationSmell kMintSmell{5, "CATHCER_SMELL", "CE_MEDICAL_TENT_SMELL_MINT",
                                          "Smeels/CE-MedicalTent_Smell_Mint_Fly", 4.2f, 504,
                                          CaughtSmellParticles::VanishAtOnce};

} // namespace Zuvo::medicaltent
