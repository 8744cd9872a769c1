#pragma once
// What the engine's built-in software cursor needs of the renderer: a picture made from the
// cursor's PNG bytes and its blended blit. KInput makes it whenever it is initialised for a window,
// as a picture of the window's renderer (app/RendererCursorPicture.h) unless a test installs a maker
// of its own.

#include <cstddef>
#include <cstdint>
#include <memory>

class KInputCursorPicture {
public:
    virtual ~KInputCursorPicture() = default;
    virtual float getWidth() = 0;
    virtual float getHeight() = 0;
    // Draws the source rectangle blended with its top-left at (destX, destY).
    virtual void blitAlphaRect(float sx1, float sy1, float sx2, float sy2, int32_t destX, int32_t destY,
                               bool flipX, bool flipY) = 0;
};

// Makes the cursor picture for the current renderer from PNG bytes; null when it cannot.
using KInputCursorPictureMaker = std::unique_ptr<KInputCursorPicture> (*)(const uint8_t* png, size_t size);
