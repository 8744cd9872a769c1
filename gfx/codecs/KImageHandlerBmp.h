#pragma once
// Windows bitmap (BMP): reads the OS/2 and Windows headers, uncompressed, run-length and bit-field
// pictures; writes uncompressed 24- or 32-bit pictures.

#include "gfx/KImageHandler.h"

class KImageHandlerBmp : public KImageHandler {
public:
    bool decode(const unsigned char* data, size_t size, KImage* image) override;
    bool encode(unsigned char** data, size_t* size, const KImage& image, int quality) override;
};
