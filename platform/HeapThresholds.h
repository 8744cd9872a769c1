#pragma once
// The C heap's bounds for taking blocks from the system and giving memory back, fixed for the
// program's life.

namespace platform {

// Fixes the bounds (again, at a later call: the same values). The allocator's own start
// maps every block over 128 KB from the system and unmaps it when freed, raising that bound only
// once it has seen such a block freed, and gives the heap's top back past 128 KB free: the
// rasterizer's buffers for a draw, a little over that size, were then mapped, faulted in page by
// page and given back at every draw for as long as no larger block had happened to go first. The
// same scene frame measured 0.6 or 3.2 screen fills from one run of the game to the next. Fixed,
// such blocks stay in the heap; only a picture's block of many megabytes is mapped on its own, and
// the heap's top is given back once tens of megabytes of it are free.
void FixHeapThresholds();

} // namespace platform
