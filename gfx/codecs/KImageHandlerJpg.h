#pragma once
// JPEG over libjpeg, reading from and writing to memory through our own source and destination
// managers; library errors come back as a false result, never as the end of the process.

#include "gfx/KImageHandler.h"

class KImageHandlerJpg : public KImageHandler {
public:
    bool decode(const unsigned char* data, size_t size, KImage* image) override;
    bool encode(unsigned char** data, size_t* size, const KImage& image, int quality) override;
};
