#pragma once
// The basement's profile keys, the story keys it writes for other scenes and the smell of the body,
// shared by the basement's sources. Scene keys are stored under "CH2-Basement_" and the key.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::basement {

// The smell of the body under the cloth.
inline constexpr LocationSmell kBodySmell{5, "CATHCER_CORPSE_SMEL", "SMEELS_PALTICLE", "Smeels/CH2-Basement", 4.5f, 241};

// Scene keys: the visit.
inline constexpr char16_t kMapLocked[] = u"IS_FIRST_ENTER";
inline constexpr char16_t kActionMusicStarted[] = u"startActionMusic";
inline constexpr char16_t kArrivalTold[] = u"IS_CH2_BASEMENT_FIRST_ENTER";
// The body.
inline constexpr char16_t kRopeCut[] = u"IS_ROPE_CUTTED";
inline constexpr char16_t kBodyUncovered[] = u"IS_CORPSE_OPEN";
// The drain.
inline constexpr char16_t kStickInDrain[] = u"IS_WOOD_STICK_ADDED";
inline constexpr char16_t kFunnelInDrain[] = u"IS_CH2_FUNNEL_ADDED";
inline constexpr char16_t kCleanerPoured[] = u"IS_CH2_PIPE_CLEANER_ADDED";
inline constexpr char16_t kWaterDrained[] = u"IS_CH2_WATER_CU_COMLETE";
// The door and its key.
inline constexpr char16_t kKeyTaken[] = u"IS_CH2_DOOR_KEY_TAKEN";
inline constexpr char16_t kKeyInLock[] = u"IS_CH2_DOOR_KEY_ADDED";
inline constexpr char16_t kKeyTurned[] = u"IS_CH2_DOOR_KEY_CLICKED";
// The old broom.
inline constexpr char16_t kFunnelTaken[] = u"IsFunnelTaken";
inline constexpr char16_t kStickSawn[] = u"IS_CH2_SAW_ADDED";
inline constexpr char16_t kStickTaken[] = u"IS_CH2_WOOD_STICK_TAKEN";
// The notes and the two recipes.
inline constexpr char16_t kPaperTaken[] = u"IsPiecePaperTaken";
inline constexpr char16_t kDecoderLaid[] = u"IS_CH2_DECODER_ADDED";
inline constexpr char16_t kBookRecipeTaken[] = u"IsReceptTaken";
inline constexpr char16_t kBottleRecipeTaken[] = u"IS_CH2_RECIPE_TAKEN";

// Global keys: the map lock the workshop above releases, the recipe the craft quarter reads, and the
// hidden-object scene's completion.
inline constexpr char16_t kBasementMapLocked[] = u"IS_BASMENT_MAP";
inline constexpr char16_t kAntiRatsRecipeTaken[] = u"IS_CH2_RECIPE_ANTIRATS_TAKEN";
inline constexpr char16_t kHiddenObjectDone[] = u"CH2-BasementHO_complete_no_object_name";

} // namespace Zuvo::basement
