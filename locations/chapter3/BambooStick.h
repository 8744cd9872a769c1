#pragma once
// The bamboo stick serves twice in the third chapter, on the island's raft and on the girls' house
// stretcher, and is used up by whichever use comes last.

namespace Zuvo {

class InventoryPanelBase;

// One use of the held stick, once that use's own flag is set: the stick is used up after the last
// use, otherwise it goes back into the strip. The uses are counted from the two places' flags; the
// stored counter, taken at its word, would let a damaged number use the stick up early, before its
// second place, or never.
void CountBambooStickUse(InventoryPanelBase& inventory);

} // namespace Zuvo
