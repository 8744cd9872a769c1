#pragma once
// GIF: decodes the first image of a file onto a canvas of its logical screen, with its own LZW
// decompressor; transparency and animation are ignored, and it cannot encode.

#include "gfx/KImageHandler.h"

#include <cstdint>

class KImageHandlerGif : public KImageHandler {
public:
    bool decode(const unsigned char* data, size_t size, KImage* image) override;
    bool encode(unsigned char** data, size_t* size, const KImage& image, int quality) override;

    static constexpr int kMaxCodeBits = 12;
    static constexpr int kTableSize = 1 << kMaxCodeBits;

private:
    struct Canvas;
    bool decodeImage(const unsigned char* descriptor, uint32_t* palette, int screenWidth, int screenHeight, int background, KImage* image);
    void decodeLzw(const Canvas& canvas, const uint32_t* palette);
    int readCode();

    // LZW state of one decode.
    bool error_ = false;
    int initialCodeSize_ = 0;
    int clearCode_ = 0;
    int bitCount_ = 0;
    uint32_t bitBuffer_ = 0;
    int codeSize_ = 0;
    int maxCode_ = 0;
    int subBlockLeft_ = 0;
    const unsigned char* cursor_ = nullptr;
    const unsigned char* end_ = nullptr;
    int32_t prefix_[kTableSize] = {};
    uint8_t suffix_[kTableSize] = {};
};
