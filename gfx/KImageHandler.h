#pragma once
// One image codec. KImage creates the codec of a file type for a single decode or encode and
// deletes it afterwards, so a codec may keep per-call state in its members.

#include "app/KObjectBase.h"

#include <cstddef>

class KImage;

class KImageHandler : public KObjectBase {
public:
    ~KImageHandler() override = default;
    // Fills the picture's four fields with newly allocated pixels; false leaves it untouched.
    virtual bool decode(const unsigned char* data, size_t size, KImage* image) = 0;
    // Hands out a block from the C allocator and its length.
    virtual bool encode(unsigned char** data, size_t* size, const KImage& image, int quality) = 0;
};
