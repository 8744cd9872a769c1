#include "platform/d3d/VertexBuffer.h"

#include "platform/d3d/Device.h"

namespace platform::d3d {

VertexBuffer::VertexBuffer(Device& device, UINT length, DWORD usage, DWORD fvf, D3DPOOL pool)
    : Resource(device, pool, length, true), bytes_(length, 0)
{
}

VertexBuffer::~VertexBuffer()
{
    device_.unbindVertexBuffer(*this);
}

HRESULT VertexBuffer::Lock(UINT offset, UINT size, void** out, DWORD)
{
    if (!out || locked_ || offset > bytes_.size())
        return D3DERR_INVALIDCALL;
    const UINT available = static_cast<UINT>(bytes_.size()) - offset;
    if (size > available)
        return D3DERR_INVALIDCALL;
    // The bytes stay in memory, so neither a discard nor a promise not to overwrite changes anything.
    *out = bytes_.data() + offset;
    locked_ = true;
    return D3D_OK;
}

HRESULT VertexBuffer::Unlock()
{
    if (!locked_)
        return D3DERR_INVALIDCALL;
    locked_ = false;
    return D3D_OK;
}

} // namespace platform::d3d
