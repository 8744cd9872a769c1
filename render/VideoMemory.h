#pragma once
// The video-memory measurement that the Direct3D windows make before they create their device.

#include <cstdint>

// Total video memory in bytes, capped at the largest 32-bit value; 0 when it cannot be measured.
uint32_t getAvailableVideoMemory();
