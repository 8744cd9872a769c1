#include "objects/MP_Device_WRAP.h"

bool MP_Device_WRAP::Create()
{
    created_ = true;
    return true;
}
