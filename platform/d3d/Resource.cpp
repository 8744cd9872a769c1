/*
 * Registers standalone resources with their device and deletes any resource when its count reaches
 * zero.
 */
#include "platform/d3d/Resource.h"

#include "platform/d3d/Device.h"

namespace platform::d3d {

Resource::Resource(Device& device, D3DPOOL pool, uint64_t bytes, bool standalone)
    : device_(device), pool_(pool), bytes_(bytes), standalone_(standalone)
{
    if (!standalone_)
        return;
    // The device reference is taken before registering and dropped after unregistering, so the
    // device is alive for both calls.
    device_.AddRef();
    device_.resourceCreated(*this);
}

Resource::~Resource()
{
    if (!standalone_)
        return;
    device_.resourceDestroyed(*this);
    device_.Release();
}

ULONG Resource::AddRef()
{
    return ++references_;
}

ULONG Resource::Release()
{
    const ULONG left = --references_;
    if (left == 0)
        delete this;
    return left;
}

} // namespace platform::d3d
