#pragma once
// The second craft street's profile keys, shared by its sources. All are scene bools stored under
// "CH1-CraftQuarter2-New_" and the key; each is set once, when its step is done.

namespace Zuvo::craftstreet2 {

inline constexpr char16_t kNotePosted[] = u"isPutLetter";
inline constexpr char16_t kLetterTaken[] = u"isTakeLetter";
inline constexpr char16_t kDoorUnlocked[] = u"isDoorUnlock";
inline constexpr char16_t kMouldsIn[] = u"isInsertForm";
inline constexpr char16_t kGlassIn[] = u"isInsertGlass";
inline constexpr char16_t kFigurinesTaken[] = u"isTakeFlask";
inline constexpr char16_t kFrameTaken[] = u"isTakeFrame";
inline constexpr char16_t kRatsGone[] = u"isRatsRun";

} // namespace Zuvo::craftstreet2
