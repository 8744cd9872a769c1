#include "platform/d3d/Query.h"

#include "platform/d3d/Device.h"
#include "platform/d3d/Simulation.h"

namespace platform::d3d {

// A query lives with the driver rather than in video memory, so a reset does not wait for it.
Query::Query(Device& device) : Resource(device, D3DPOOL_SYSTEMMEM, 0, true) {}

Query::~Query()
{
    if (!fence_)
        return;
    device_.makeCurrent();
    device_.gl().deleteSync(fence_);
}

HRESULT Query::Issue(DWORD flags)
{
    if (!(flags & D3DISSUE_END))
        return D3DERR_INVALIDCALL;
    device_.makeCurrent();
    if (fence_)
        device_.gl().deleteSync(fence_);
    fence_ = device_.gl().fenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    ++Simulation::counters().queriesIssued;
    return D3D_OK;
}

HRESULT Query::GetData(void*, DWORD, DWORD flags)
{
    if (!fence_)
        return S_OK;
    device_.makeCurrent();
    const GLenum status =
        device_.gl().clientWaitSync(fence_, (flags & D3DGETDATA_FLUSH) ? GL_SYNC_FLUSH_COMMANDS_BIT : 0, 0);
    return status == GL_TIMEOUT_EXPIRED ? S_FALSE : S_OK;
}

} // namespace platform::d3d
