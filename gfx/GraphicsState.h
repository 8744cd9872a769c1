#pragma once
// The copyable drawing state of a Graphics context, which PushState saves and PopState restores.

#include "gfx/Color.h"
#include "gfx/MatrixFunctions.h"
#include "gfx/Rect.h"

#include <cstdint>
#include <vector>

namespace Zuvo {

class ZuvoFont;
class ZuvoImage;

struct GraphicsState {
    // The image drawn into; null for the screen.
    ZuvoImage* targetImage = nullptr;
    // The image whose picture draws the untextured primitives: the target image, or an empty image
    // of the screen context's own.
    ZuvoImage* drawingImage = nullptr;
    // Added to every coordinate given to a drawing operation.
    float translateX = 0;
    float translateY = 0;
    // In target pixels, the translation at the time it was set included.
    Rect clip;
    // Handed to the window with the clip; PopState leaves it as it is. Off: the OpenGL window makes
    // a clip's viewport the clip rectangle without changing its projection, which would squeeze the
    // whole target into the clip, while the scissor box alone clips in place (the Direct3D windows
    // do not read the flag).
    bool viewportFlag = false;
    Color color{0, 0, 0, 255};
    ZuvoFont* font = nullptr;
    // 1 adds to the target; any other value blends normally.
    int32_t drawMode = 0;
    // Images, triangles and polygons are modulated by the colour.
    bool tintImages = false;
    // Text reads colour escapes.
    bool colorEscapes = false;
    // Images are drawn with linear filtering.
    bool smoothImages = true;
    // The top is the window's world matrix while this context draws.
    std::vector<Matrix4> worldMatrices;
};

} // namespace Zuvo
