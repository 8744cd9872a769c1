#pragma once
// Matrices and a viewport for the tests of where drawing positions land on pixels.

namespace pixelmatrices {

// Sizes whose halves invert exactly, so that far positions come out as exactly as near ones.
inline constexpr int kViewport[4] = {0, 0, 128, 64};
inline constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// Drawing positions straight onto the viewport's pixels: x from 0 to 128, y from 0 to 64.
inline constexpr float kOntoPixels[16] = {2.0f / 128, 0, 0, 0, 0, 2.0f / 64, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};

} // namespace pixelmatrices
