#pragma once
// The captain's cabin's profile keys, each stored under "CE-CaptainRoom_" and the key: the captain's
// two trades, the monkey, and what lies on the table.

namespace Zuvo::captainroom {

// The captain: her first speech offers the gold, her second (once the monkey is well) the mermaid.
inline constexpr char16_t kGoldOffered[] = u"CAPTAIN_GIVES_GOLD";
inline constexpr char16_t kGoldTaken[] = u"IS_GOLD_TAKEN";
inline constexpr char16_t kMermaidOffered[] = u"CAPTAIN_GIVES_RUSALKA";
inline constexpr char16_t kMermaidTaken[] = u"IS_RUSALKA_TAKEN";

// The monkey: fed from the fruit basket, it eats and is well again.
inline constexpr char16_t kFruitsGiven[] = u"IS_FRUITS_SET";
inline constexpr char16_t kMonkeyHappy[] = u"IS_MONKEY_HAPPY";

// The table: the letter, the box that the Neptune statue opens, and what lies in and beside it.
inline constexpr char16_t kLetterRead[] = u"IS_LETTER_READ";
inline constexpr char16_t kNeptunePut[] = u"IS_NEPTUNE_PUT";
inline constexpr char16_t kBoxOpened[] = u"IS_BOX_OPENED";
inline constexpr char16_t kRecipeTaken[] = u"IS_RECEIPT_TAKEN";
inline constexpr char16_t kEmblemPartTaken[] = u"IS_PART_EMBLEM_TAKEN";
inline constexpr char16_t kBrushTaken[] = u"IS_BRUSH_TAKEN";
inline constexpr char16_t kTableCleared[] = u"IS_BOX_INV_TAKEN";
inline constexpr char16_t kHarpoonTaken[] = u"IS_HARPOON_TAKEN";

inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";

} // namespace Zuvo::captainroom
