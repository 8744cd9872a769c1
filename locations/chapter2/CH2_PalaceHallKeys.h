#pragma once
// The palace hall's profile keys, shared by the hall's sources and its safe dial. Scene keys are
// stored under "CH2-PalaceHall_" and the key.

namespace Zuvo::palace {

// The blue picture over the safe, slid aside in two clicks.
inline constexpr char16_t kPictureMovedOnce[] = u"IsPictureFirstClick";
inline constexpr char16_t kPictureMovedTwice[] = u"IsPictureSecondClick";
// The safe: the ear trumpet, the latches the dial opened (0 to 3), the open door and what lay inside.
inline constexpr char16_t kTrumpetOnSafe[] = u"IS_CH2_TRUMPET_ADDED";
inline constexpr char16_t kLatchesOpen[] = u"IsFirstLock";
inline constexpr char16_t kSafeOpen[] = u"IS_4_PART_PLAIED";
inline constexpr char16_t kCoinsTaken[] = u"IsCoinsTaken";
inline constexpr char16_t kLetterTaken[] = u"IsLetterTaken";
inline constexpr char16_t kFuseTaken[] = u"IsFuseTaken";
// The cannon and the shot that breaks the library door.
inline constexpr char16_t kCannonOiled[] = u"IS_CH2_OILER_ADDED";
inline constexpr char16_t kCannonTurned[] = u"IS_CH2_CANNON_TURNED";
inline constexpr char16_t kFuseInCannon[] = u"IS_CH2_FUSE_ADDED";
inline constexpr char16_t kGunpowderInCannon[] = u"IS_CH2_GUNPOWDER_ADDED";
inline constexpr char16_t kHeadInCannon[] = u"IS_CH2_HEADSTATUE_ADDED";
inline constexpr char16_t kCannonLit[] = u"IS_CH2_SMOLDERINGPIPE_ADDED";
inline constexpr char16_t kShotSeen[] = u"IS_CH2_CANNON_MOVIE_PLAIED";
// The royal edict.
inline constexpr char16_t kEdictInJournal[] = u"IS_NOTE_ADDED";
inline constexpr char16_t kNoteTaken[] = u"IsNoteTaken";

} // namespace Zuvo::palace
