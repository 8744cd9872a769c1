#pragma once
// Truevision TGA: reads uncompressed and run-length pictures of 8 (colour-mapped), 15, 16, 24 and 32
// bits per pixel; writes uncompressed 24- or 32-bit pictures.

#include "gfx/KImageHandler.h"

class KImageHandlerTga : public KImageHandler {
public:
    bool decode(const unsigned char* data, size_t size, KImage* image) override;
    bool encode(unsigned char** data, size_t* size, const KImage& image, int quality) override;
};
