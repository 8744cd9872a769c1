#pragma once
// The cathedral's profile keys, the values they hold once their step is done, and the organ game's
// keys that the cathedral reads back. Scene keys are stored under "CH2-NotreDameCathedral_" and the
// key.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::notreDameCathedral {

// The incense, smell 19.
inline constexpr LocationSmell kIncenseSmell{19, "CATCHER_SMELL_LADAN", "SMEELS_PALTICLE",
                                             "Smeels/CH2-NotreDameCathedral_Fly", 7.2f, 177};

// Scene ints, 0 before their step and the value beside them after it.
inline constexpr char16_t kSilverPaintTaken[] = u"IS_SILVER_PAINT_TAKEN";
inline constexpr int kSilverPaintTakenValue = 1;
inline constexpr char16_t kSpatulaUsed[] = u"IS_SPATULA_USED";
inline constexpr int kSpatulaUsedValue = 2;
inline constexpr char16_t kRingReady[] = u"IS_RING_READY";
inline constexpr int kRingReadyValue = 3;
inline constexpr char16_t kRingTaken[] = u"IS_RING_TAKEN";
inline constexpr int kRingTakenValue = 4;
inline constexpr char16_t kLetterRead[] = u"IS_LETTER_READED";
inline constexpr int kLetterReadValue = 5;

// Scene bool: the first load that found the organ game won.
inline constexpr char16_t kLoadedFromGame[] = u"isSceneLoadFromGame";

// The organ game, its state (global "<game>_GAME_STATE", written by the game) and what it records.
inline constexpr char16_t kOrganGame[] = u"CH2-NotreDameCathedral-OrganMG";
inline constexpr char16_t kOrganGameState[] = u"CH2-NotreDameCathedral-OrganMG_GAME_STATE";
inline constexpr char16_t kOrganNoteRead[] = u"CH2-NotreDameCathedral-OrganMG_IS_NOTE_READED";
inline constexpr char16_t kOrganItemTaken[] = u"CH2-NotreDameCathedral-OrganMG_IS_ITEM_TAKEN";
inline constexpr char16_t kOrganButtonInserted[] = u"CH2-NotreDameCathedral-OrganMG_IS_BUTTON_INSERTED";
inline constexpr char16_t kOrganNoteInserted[] = u"CH2-NotreDameCathedral-OrganMG_IS_NOTE_INSERTED";

} // namespace Zuvo::notreDameCathedral
