// Bitmap-font descriptions: metrics, planes and the glyph table, then the face made from them. A
// description that does not load says why, and a font without a face draws no character.
#include "gfx/ZuvoFont.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzFile file("xml");
    file.write(data, size);
    Zuvo::ZuvoFont font;
    const bool loaded = font.Load(file.widePath());
    if (loaded != font.GetLoadProblem().empty())
        std::abort();
    if (loaded) {
        font.GetLineAdvance();
        font.GetHeight();
    }
    if (!font.GetFace() && font.CanDraw(u'A'))
        std::abort();
    return 0;
}
