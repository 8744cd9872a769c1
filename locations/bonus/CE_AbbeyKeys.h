#pragma once
// The abbey's profile keys, each stored under "CE-Abbey_" and the key, with the named values of its
// state keys, and the smell caught in its nave.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::abbey {

// The telescope: 1 once the lens is in.
inline constexpr char16_t kTelescopeState[] = u"telescopeState";
inline constexpr int kLensIn = 1;

// The alchemist's hiding place: its letter, and the catching device put together in it.
inline constexpr char16_t kNoteRead[] = u"noteIsReaded";
inline constexpr char16_t kAlchemistState[] = u"alchemistState";
inline constexpr int kHidingEmpty = 0;
inline constexpr int kFlaskIn = 1;
inline constexpr int kDeviceIn = 2;
inline constexpr int kDeviceTaken = 3;

// The box of church accessories.
inline constexpr char16_t kBoxState[] = u"churchAccessoriesState";
inline constexpr int kBoxClosed = 0;
inline constexpr int kOpenerIn = 1;
inline constexpr int kBoxOpen = 2;
inline constexpr int kMyrrhTaken = 3;

// The door to the roof.
inline constexpr char16_t kRoofDoorState[] = u"doorRoofState";
inline constexpr int kRoofDoorLocked = 0;
inline constexpr int kRoofKeyIn = 1;
inline constexpr int kRoofDoorOpen = 2;

// The door to Newton's tomb with its rune stones; each stone's slot and places are saved under these
// formats with the stone's number.
inline constexpr char16_t kTombDoorState[] = u"doorNewtonsTombState";
inline constexpr int kPlateMissing = 0;
inline constexpr int kPlateIn = 1;
inline constexpr int kTombDoorOpen = 2;
inline constexpr char16_t kRunesShuffled[] = u"doorMGtarted";
inline constexpr char16_t kRuneSlot[] = u"Obj-%d";
inline constexpr char16_t kRuneX[] = u"ObjPosX-%d";
inline constexpr char16_t kRuneY[] = u"ObjPosY-%d";
inline constexpr char16_t kRuneSymbolX[] = u"ObjPosSceneX-%d";
inline constexpr char16_t kRuneSymbolY[] = u"ObjPosSceneY-%d";

// The monk, wounded until bandaged, then cured with the elixir, done once he has given the figurine
// and the recipe. A monk never seen is wounded.
inline constexpr char16_t kMonkState[] = u"monkState";
inline constexpr int kMonkBandaged = 0;
inline constexpr int kMonkWounded = 1;
inline constexpr int kMonkCured = 2;
inline constexpr int kMonkDone = 3;
inline constexpr char16_t kMonkFirstTalk[] = u"isMonkFirstTalk";
inline constexpr char16_t kMonkSecondTalk[] = u"isMonkSecondTalk";
inline constexpr char16_t kFigureTaken[] = u"isFigureTaken";

inline constexpr char16_t kAbbeyAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";

// Smell 8, around the catcher "CATCHER_SMELL"; it waits for the smell catcher, which the repaired
// device in the hiding place turns on.
inline constexpr LocationSmell kAbbeySmell{8, "CATCHER_SMELL", "SMEELS_PALTICLE", "Smeels/CE-Abbey_fly", 4.2f, 523};

} // namespace Zuvo::abbey
