#pragma once
// The knife of chapter 1 cuts in three places: the street's vine, the lamp's rope in Valerie's room
// and in the craft quarter. Each place records its cut in a global key; the knife returns to the
// strip after each cut until the last of the three has been made, which uses it up.

namespace Zuvo {

class InventoryPanel;

namespace knife {

inline constexpr char16_t kUsedInStreet[] = u"isKnifeApply_Street";
inline constexpr char16_t kUsedInRoom[] = u"isKnifeApply_VRoom";
inline constexpr char16_t kUsedInCraftQuarter[] = u"isKnifeApply_CrQuart";

} // namespace knife

// Records the cut of this place (one of the keys above) and then uses the knife in hand up or
// hands it back.
void FinishKnifeCut(InventoryPanel& inventory, const char16_t* usedHereKey);

} // namespace Zuvo
