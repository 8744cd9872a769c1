#pragma once
// The stable's profile keys, shared by the stable's sources. Scene keys are stored under
// "CH3-Stable_" and the key; each is a bool set once, when its step is done.

namespace Zuvo::stable {

// The cart: its wheel, the linchpin in the wheel, the cart rolled away from the door.
inline constexpr char16_t kWheelOn[] = u"isWheelUsed";
inline constexpr char16_t kLinchpinIn[] = u"isChopUsed";
inline constexpr char16_t kCartMoved[] = u"isTelegaMoved";
inline constexpr char16_t kDoorClicked[] = u"isStableDoorClicked";
// The hay cleared with the prong.
inline constexpr char16_t kHayCleared[] = u"isVilaUsed";
// The horse: measured, saddled (the saddle fades in only the first time it shows), bridled.
inline constexpr char16_t kHorseMeasured[] = u"isMeasureUsed";
inline constexpr char16_t kSaddleOn[] = u"isSaddleUsed";
inline constexpr char16_t kSaddleNotYetShown[] = u"isSaddleFirstUsed";
inline constexpr char16_t kBridleOn[] = u"isBriddleUsed";
// The lady: her chalk taken, her letter read.
inline constexpr char16_t kChalkTaken[] = u"isChalkPickUp";
inline constexpr char16_t kLetterRead[] = u"isLetterReaded";

// Global: the hidden-object scene in the hay completed (non-zero).
inline constexpr char16_t kHiddenObjectDone[] = u"CH3-Stable-CapHO_complete_no_object_name";

} // namespace Zuvo::stable
