/*
 * Runs the shared decoder checks as JPEG, which skips the re-encoding round trip.
 */
#include "tests/fuzz/FuzzDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzDecoder(K_IMAGE_JPG, data, size);
}
