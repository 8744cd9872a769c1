#pragma once
// The Newton tomb's profile keys: its own, each stored under "CE-NewtonTomb_" and the key, the global
// ones it shares with a chapter 3 location and with its hidden-object scene; the values its steps
// write; and the smell of inventions that the opened tube gives off.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::newtontomb {

// Each step of the sarcophagus, the station and the tube writes its own key with its own value.
inline constexpr char16_t kElixirPoured[] = u"IS_TAKE_NOTE";
inline constexpr int kElixirPouredValue = 1;
inline constexpr char16_t kLidOpened[] = u"IS_TAKE_COVER";
inline constexpr int kLidOpenedValue = 2;
inline constexpr char16_t kRoofKeyTaken[] = u"IS_TAKE_KEY";
inline constexpr int kRoofKeyTakenValue = 3;
inline constexpr char16_t kBookTaken[] = u"IS_TAKE_BOOK";
inline constexpr int kBookTakenValue = 4;
inline constexpr char16_t kKeyPieceIn[] = u"IS_PIECE_KEY";
inline constexpr int kKeyPieceInValue = 5;
inline constexpr char16_t kLatchUsed[] = u"IS_LATCH_USE";
inline constexpr int kLatchUsedValue = 6;
inline constexpr char16_t kCrystalIn[] = u"IS_CRYSTALL_USE";
inline constexpr int kCrystalInValue = 7;
inline constexpr char16_t kGlovesUsed[] = u"IS_GLOVES_USE";
inline constexpr int kGlovesUsedValue = 8;
inline constexpr char16_t kStoneGiven[] = u"IS_CRYSTALL_TAKEN";
inline constexpr int kStoneGivenValue = 9;

inline constexpr char16_t kAppleTaken[] = u"IS_APPLE";
inline constexpr char16_t kCrystalTaken[] = u"IS_CRYSTAL";
inline constexpr char16_t kSarcophagusClosed[] = u"IS_SARCOPHAG_CLOSE";
// The one-time showings: the lid opening, the key appearing, the crystals lighting, the tube opening.
inline constexpr char16_t kLidShown[] = u"IS_SECOND_TIME2";
inline constexpr char16_t kKeyShown[] = u"IS_SECOND_TIME3";
inline constexpr char16_t kCrystalsShown[] = u"IS_SECOND_TIME_CRYSTAL1";
inline constexpr char16_t kTubeShown[] = u"IS_SECOND_TIME_LATCH1";
inline constexpr char16_t kStoneTaken[] = u"isStoneTaken";
inline constexpr char16_t kHiddenPlaceOpen[] = u"isHOOpen";
inline constexpr char16_t kCutSceneStarted[] = u"VIDEO_MOVIE_PLAY";

// Global: set at the end of the first visit's cut-scene.
inline constexpr char16_t kVideoPlayed[] = u"Is_Video_Played";
// Global: written by the flint hidden-object scene once it is complete.
inline constexpr char16_t kHiddenObjectsComplete[] = u"CE-NewtonTomb-FlintHO_complete_no_object_name";

inline constexpr char16_t kTombAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";

// Smell 6, the smell of inventions from the opened tube; caught, it leaves the tube clear at once.
inline constexpr LocationSmell kInventionsSmell{6, "CATCHER_SMELL_INVENTIONS", "SMEELS_PALTICLE",
                                                "Smeels/CE_NEWTON_TOMB_SMELL_INSPIRE_FLY", 7.2f, 465,
                                                CaughtSmellParticles::VanishAtOnce};

} // namespace Zuvo::newtontomb
