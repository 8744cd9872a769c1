#pragma once
// The port's profile keys and the story keys of other scenes that it reads, shared by the port's
// sources. Scene keys are stored under "CH1-Port_" and the key.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::port {

// Scene keys.
// Followed by the ring's index 0..4 and "State" ("LockPart-%dState"): the symbol 1..5 it shows.
inline constexpr char16_t kLockPartStateFormat[] = u"LockPart-%dState";
inline constexpr char16_t kDoorOpen[] = u"IS_DORE_OPEN";
inline constexpr char16_t kHookUsed[] = u"IS_HOOK_USED";
inline constexpr char16_t kCorpseNoteRead[] = u"IS_NOTE_TAKEN";
inline constexpr char16_t kChestNoteRead[] = u"IS_HINT_READED";
inline constexpr char16_t kRawGlassTaken[] = u"IS_RAW-GLASS_TAKEN";
inline constexpr char16_t kBarrelTaken[] = u"isBarrelTaken";
inline constexpr char16_t kBoxState[] = u"boxState";
inline constexpr char16_t kDeathVideoSeen[] = u"IsDeathVideoPlaied";

// Global keys.
inline constexpr char16_t kDeathMovieSeen[] = u"IsDeathMoviePlaied";
inline constexpr char16_t kRoomNoteRead[] = u"IS_VALERY_ROOM_NOTE_READ";
// The five things taken in Jacomo's workshop; all five bring the death video.
inline constexpr const char16_t* kWorkshopTakings[] = {
    u"IsJacomoWorkshopTakenSmell", u"IsJacomoWorkshopTakenHook", u"IsJacomoWorkshopTakenTolvarenBox",
    u"IsJacomoWorkshopTakenGlass", u"IsJacomoWorkshopTakenAnchor"};
// The box mini-game, whose win opens the chest.
inline constexpr char16_t kBoxGame[] = u"CH1-Port-BoxMG";

// Values.
inline constexpr int kBoxOpen = 1;
// The clue of Valerie's room has been read.
inline constexpr int kClueRead = 1;

// The flies over the dead man.
inline constexpr LocationSmell kCorpseSmell{3, "CATHCER_CORPSE_SMEL", "SMEELS_PALTICLE", "Smeels/CH1-Port_Fly", 4.5f, 39};

} // namespace Zuvo::port
