/*
 * The device constructed last is the current one. A destructor clears that slot only while its own
 * device is still current, so deleting an older device leaves a newer one in place.
 */
#include "particlekit/MP_Device.h"

#include "particlekit/MP_Atlas.h"

namespace {

MP_Device* currentDevice = nullptr;

} // namespace

MP_Device::MP_Device()
{
    currentDevice = this;
}

MP_Device::~MP_Device()
{
    if (currentDevice == this)
        currentDevice = nullptr;
}

MP_Device* MP_Device::GetCurrent()
{
    return currentDevice;
}

void MP_Device::BeginScene()
{
    blendAtlas_ = nullptr;
}

void MP_Device::UseBlending(MP_Atlas* atlas, bool additive)
{
    if (atlas == blendAtlas_ && additive == blendAdditive_)
        return;
    blendAtlas_ = atlas;
    blendAdditive_ = additive;
    atlas->SetIntense(additive);
}
