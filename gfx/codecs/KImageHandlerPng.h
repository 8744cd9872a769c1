#pragma once
// PNG over libpng, including the CgBI variant (raw-deflate image data, blue-green-red order,
// premultiplied alpha), which a stock libpng cannot read.

#include "gfx/KImageHandler.h"

#include <cstdint>
#include <vector>

struct png_struct_def;
struct png_info_def;

class KImageHandlerPng : public KImageHandler {
public:
    ~KImageHandlerPng() override;
    bool decode(const unsigned char* data, size_t size, KImage* image) override;
    bool encode(unsigned char** data, size_t* size, const KImage& image, int quality) override;

private:
    bool prepareInput(const unsigned char* data, size_t size);
    bool rewriteCgbi(const unsigned char* data, size_t size);
    void release();
    static void readData(png_struct_def* png, unsigned char* out, size_t length);
    static void writeData(png_struct_def* png, unsigned char* in, size_t length);

    // Library state of the one decode or encode; released on every way out, also by a library
    // error, which longjmps back into decode or encode.
    png_struct_def* png_ = nullptr;
    png_info_def* info_ = nullptr;
    bool writing_ = false;
    // Decode input cursor.
    const unsigned char* input_ = nullptr;
    size_t inputSize_ = 0;
    size_t inputOffset_ = 0;
    // Encode output.
    unsigned char* output_ = nullptr;
    size_t outputCapacity_ = 0;
    size_t outputWritten_ = 0;
    unsigned char** rowPointers_ = nullptr;
    unsigned char* rowBlock_ = nullptr;
    uint32_t* pixels_ = nullptr;
    // Set when the data carried a CgBI chunk; the data was then rewritten as standard PNG.
    bool cgbi_ = false;
    std::vector<unsigned char> rewritten_;
};
