#pragma once
// The London entrance's profile keys and the smell it holds, shared by the entrance's sources. Scene
// keys are stored under "CE-EntranceLondon_" and the key; every flag below starts false.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::london {

// A story flag of the entrance: its scene key, the hint objective that setting it completes, and the
// sound that goes with it (null for none).
struct StoryFlag {
    const char16_t* key;
    int objective;
    const char* sound;
};

// The suitcase: reachable once the walking stick is taken, opened with the lock part.
inline constexpr StoryFlag kStickTaken{u"TAKE_STICK", 452, nullptr};
inline constexpr StoryFlag kLockPartInserted{u"IS_INSERT_LOCK_PALRT", 431, nullptr};
// Written when the key is taken; it has no setter of its own, so its objective is completed there.
inline constexpr char16_t kKeyTakenFromSuitcase[] = u"isTakeKey__";
inline constexpr int kKeyTakenObjective = 453;
// The roadway.
inline constexpr StoryFlag kRoadwayWiped{u"IS_INSERT_WRAP", 432, "CE-EntranceLondon/clear_mud"};
inline constexpr StoryFlag kLockPartTaken{u"IS_LOCK_PART_TAKEN", 433, nullptr};
// The medicine chest.
inline constexpr StoryFlag kCrossPlaced{u"IS_CROSS_PLACED", 434, "CE-EntranceLondon/open_medic_box"};
inline constexpr StoryFlag kScalpelTaken{u"IS_SCALPEL_TAKEN", 435, nullptr};
inline constexpr StoryFlag kTourniquetTaken{u"IS_TOURNIQUET_TAKEN", 436, nullptr};
// The coach: its lock, its drawer and the five things in it.
inline constexpr StoryFlag kKeyPlaced{u"IS_KEY_PLACED", 440, "CE-EntranceLondon/key_small_insert"};
inline constexpr StoryFlag kKeyTurned{u"IS_KEY_CLICK", 441, "CE-EntranceLondon/open_drawer"};
inline constexpr StoryFlag kGlovesTaken{u"IS_GLOVES_TAKEN", 437, nullptr};
inline constexpr StoryFlag kWhiteRoseTaken{u"IS_WHITE_ROSE_TAKEN", 438, nullptr};
inline constexpr StoryFlag kShawlTaken{u"IS_SHAWL_TAKEN", 439, nullptr};
inline constexpr StoryFlag kMaskTaken{u"IS_MASK_TAKEN", 442, nullptr};
inline constexpr StoryFlag kScentCatcherTaken{u"SCENT_CATCHER_TAKEN", 443, nullptr};
// The medical dummy: the grapes; the screws, the chest and the heart; the snake, the lever and the
// sledgehammer.
inline constexpr StoryFlag kGrapesCut{u"IS_USE_SEKATOR", 444, nullptr};
inline constexpr StoryFlag kScrewsOut{u"IS_USE_WRENCH", 448, "CE-EntranceLondon/open_bolts"};
inline constexpr StoryFlag kChestOpened{u"IS_CLICK_WRENCH", 449, "CE-EntranceLondon/open_wooden_doll"};
inline constexpr StoryFlag kHeartTaken{u"IS_TAKE_HEART", 450, nullptr};
inline constexpr StoryFlag kSnakeSet{u"IS_USE_SNAKE", 445, "CE-EntranceLondon/insert_metal"};
inline constexpr StoryFlag kLeverPulled{u"IS_CLICK_SNAKE", 446, "CE-EntranceLondon/move_lever"};
inline constexpr StoryFlag kHammerTaken{u"IS_TAKE_HAMMER", 447, nullptr};
// The way on: open once the mask is worn.
inline constexpr StoryFlag kMaskWorn{u"USE_MASK", 451, nullptr};
// Smell 7 caught here; nothing in the entrance reads it.
inline constexpr char16_t kSmellCaughtHere[] = u"USE_SMELL";

// The newspaper page in front: 1 or 2.
inline constexpr char16_t kCurrentPage[] = u"currentPage";
inline constexpr int kFirstPage = 1;
inline constexpr int kPageCount = 2;

// The street's ambient stream of a town struck by sickness.
inline constexpr char16_t kStreetAmbient[] = u"Res/Sounds/Music/ambients/sick_town_amb.ogg";

// Smell 7, given off around the catcher "CATCHER_SMELL", whose visible source is "SMELL".
inline constexpr LocationSmell kStreetSmell{7, "CATCHER_SMELL", "SMELL", "Smeels/partFly", 4.2f, 454};

} // namespace Zuvo::london
