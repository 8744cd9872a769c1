#pragma once
// The pixel mapping of the current OpenGL model-view and projection matrices and viewport, rows
// counted upwards as OpenGL does.

#include "render/PixelMapping.h"

class GLPixelMapping : public PixelMapping {
public:
    using PixelMapping::PixelMapping;
    // The mapping the device uses for the next draw.
    static GLPixelMapping current();
};
