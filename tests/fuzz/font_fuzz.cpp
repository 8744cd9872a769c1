// Bitmap-font descriptions: metrics, planes and the glyph table, then the face made from them.
#include "gfx/ZuvoFont.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzFile file("xml");
    file.write(data, size);
    Zuvo::ZuvoFont font;
    if (font.Load(file.widePath())) {
        font.GetLineAdvance();
        font.GetHeight();
    }
    return 0;
}
