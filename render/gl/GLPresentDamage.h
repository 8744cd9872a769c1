#pragma once
// Hands the boxes a frame was drawn again in to the window layer, so that the next swap of the
// window brings only those to the screen.

#include "platform/win32/Win32Types.h"
#include "render/PixelMapping.h"

#include <vector>

// Boxes of a surface `surfaceHeight` rows high, rows counted from the bottom as GL counts them.
// Boxes close together go as one.
void SetPresentDamage(HDC deviceContext, int surfaceHeight, std::vector<PixelBox> boxes);
