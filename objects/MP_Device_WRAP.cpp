/*
 * Creating the device only records that it was made; each new atlas is bound to this device.
 */
#include "objects/MP_Device_WRAP.h"

#include "objects/MP_Atlas_WRAP.h"

bool MP_Device_WRAP::Create()
{
    created_ = true;
    return true;
}

MP_Atlas* MP_Device_WRAP::NewAtlas(const std::string& file, int width, int height)
{
    return new MP_Atlas_WRAP(this, width, height, file);
}
