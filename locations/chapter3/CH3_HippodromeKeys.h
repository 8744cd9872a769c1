#pragma once
// The hippodrome's profile keys and the stable game it leads into, shared by the hippodrome's
// sources. Scene keys are stored under "CH3-Hippodrome_" and the key.

#include "app/ProfileVariables.h"

namespace Zuvo::hippodrome {

// Most steps are scene ints written with one value of their own and read as "done" only when they
// hold exactly that value (saved games carry these numbers).
struct StepMark {
    const char16_t* key;
    int value;
};

inline bool IsMarked(const StepMark& mark)
{
    return GetSceneInt(mark.key, 0) == mark.value;
}

inline void Mark(const StepMark& mark)
{
    SetSceneInt(mark.key, mark.value);
}

// The door ring: the glue poured (the key's name is the saved one) and the ring taken.
inline constexpr StepMark kGluePoured{u"IS_CANE_USED", 1};
inline constexpr StepMark kRingTaken{u"IS_RING_TAKEN", 2};
// The midden: each thing clicked, then moved aside, then found moved on a later opening.
inline constexpr StepMark kStickClicked{u"IS_STICK", 3};
inline constexpr StepMark kStickMoved{u"IS_STICK_TAKEN", 4};
inline constexpr StepMark kStickSeenMoved{u"IS_STICK_USE_SECOND_TIME", 5};
inline constexpr StepMark kWheelClicked{u"IS_WHEEL_FIRST", 6};
inline constexpr StepMark kWheelMoved{u"IS_WHEEL_FIRST_TAKEN", 7};
inline constexpr StepMark kWheelSeenMoved{u"IS_WHEEL_FIRST_USE_SECOND_TIME", 8};
inline constexpr StepMark kHorseFree{u"IS_HORSE_FREE", 12};
inline constexpr StepMark kHorseTaken{u"IS_HORSE_TAKEN", 13};
// The things lying about.
inline constexpr StepMark kCaneTaken{u"IS_CANE_TAKEN", 14};
inline constexpr StepMark kProngTaken{u"IS_PRONG_TAKEN", 15};

// A thing lying in the hippodrome that a click takes: its record, picture, catcher, item and hint
// objective.
struct LyingThing {
    StepMark taken;
    const char* picture;
    const char* catcher;
    const char16_t* item;
    int objective;
};
inline constexpr LyingThing kLyingThings[] = {
    {kCaneTaken, "inv_CH3-CANE_o", "CATCHER_CLICK_CANE", u"CH3-CANE", 244},
    {kProngTaken, "inv_CH3-PRONG_o", "CATCHER_CLICK_PRONG", u"CH3-PRONG", 245},
};

// Scene bools of the door ring: the half ring on the wood, the glue's animation run, the ring whole.
inline constexpr char16_t kHalfRingOnWood[] = u"IS_PIECE_USED";
inline constexpr char16_t kGlueSet[] = u"RING_SET";
inline constexpr char16_t kRingWhole[] = u"isYouCanTakeRing";
// The stable door has swung open once, with its sound.
inline constexpr char16_t kStableDoorOpened[] = u"IS_VAO_PLAYED";

// The stable's mini-game's state (global "<game>_GAME_STATE", written by the game).
inline constexpr char16_t kStableGameState[] = u"CH3-Hippodrome-StableMG_GAME_STATE";

} // namespace Zuvo::hippodrome
